#pragma once

#include "engine/object/Object.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine
{

class GameObject;

/// A loaded scene: its name, its place in the build list and its root objects in order.
class Scene : public Object
{
public:
    /// A scene named so, with its build index (-1 for scenes made at run time and the kept scene).
    Scene(std::string sceneName, int index) : name(std::move(sceneName)), buildIndex(index) {}

    /// The scene's name ("Main").
    const std::string& Name() const { return name; }
    /// The index in the build list, or -1.
    int BuildIndex() const { return buildIndex; }
    /// Whether the scene's objects exist (false while a load is held back or after an unload).
    bool IsLoaded() const { return loaded; }
    /// The root objects in order.
    const std::vector<GameObject*>& RootObjects() const
    {
        if (rootHoles != 0) CompactRoots();
        return roots;
    }
    /// Whether this is the pseudo-scene of objects kept across loads.
    bool IsKeptScene() const { return kept; }

private:
    friend class World;
    friend class SceneManager;

    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    bool kept = false;
    bool unloading = false;
    // Closes the gaps removed roots left, in one pass, keeping the order.
    void CompactRoots() const;

    // A removed root leaves a null gap (closed on the next read), so that removing many roots costs each
    // one the same whatever the scene's size.
    mutable std::vector<GameObject*> roots;
    mutable size_t rootHoles = 0;
};

} // namespace engine
