#pragma once

#include "engine/scene/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace silk::test
{

/// A shared list of "<label>.<handler>" entries that recording components append to.
using CallLog = std::vector<std::string>;

/// A component that records every handler it receives into a shared log, and can run an action in one.
class Recorder : public engine::Component
{
    SILK_TYPE(Recorder)

    CallLog* log = nullptr;
    std::string label = "R";
    /// Runs inside the named handler, if set.
    std::string actionIn;
    std::function<void(Recorder&)> action;
    /// Fixed steps depend on frame lengths; most tests leave them out.
    bool recordFixed = false;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override
    {
        if (recordFixed)
            Note("FixedUpdate");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const char* handler)
    {
        if (log)
            log->push_back(label + "." + handler);
        if (action && actionIn == handler)
            action(*this);
    }
};

/// A global log for recorders made by content (they cannot be handed one).
inline CallLog& SharedLog()
{
    static CallLog log;
    return log;
}

} // namespace silk::test
