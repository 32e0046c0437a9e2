#pragma once

#include <functional>

namespace engine
{

/// Something that finishes in a later frame: a scene load or unload, a request. A routine can wait on
/// it with `co_yield operation`.
class AsyncOperation
{
public:
    virtual ~AsyncOperation() = default;

    /// Whether the operation has finished.
    bool IsDone() const { return done; }
    /// Progress from 0 to 1. A scene load held back from activation stops at 0.9.
    float Progress() const { return progress; }
    /// Whether a loaded scene may activate as soon as it is ready (true by default).
    bool AllowSceneActivation() const { return allowSceneActivation; }
    /// Holds a loaded scene back (false) or lets it activate (true).
    void SetAllowSceneActivation(bool allow) { allowSceneActivation = allow; }
    /// Called once when the operation finishes (in the frame it does).
    std::function<void(AsyncOperation&)> completed;

    /// Marks the operation done (for the engine's own operations and tests).
    void Finish()
    {
        if (done)
            return;
        done = true;
        progress = 1.0f;
        if (completed)
            completed(*this);
    }
    /// Sets the progress value.
    void SetProgress(float value) { progress = value; }

private:
    bool done = false;
    float progress = 0;
    bool allowSceneActivation = true;
};

} // namespace engine
