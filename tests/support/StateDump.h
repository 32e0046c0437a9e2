#pragma once

#include "engine/json/Json.h"

#include <functional>
#include <string>

namespace silk::test
{

/// The first non-null answer of `match` over every object of a state dump's scenes, depth first, or null.
inline const engine::Json* FindInObjects(const engine::Json& scenes,
                                         const std::function<const engine::Json*(const engine::Json&)>& match)
{
    std::function<const engine::Json*(const engine::Json&)> inObject = [&](const engine::Json& object)
    {
        if (const engine::Json* found = match(object)) return found;
        for (const engine::Json& child : object["children"])
            if (const engine::Json* found = inObject(child)) return found;
        return static_cast<const engine::Json*>(nullptr);
    };
    for (const engine::Json& scene : scenes)
        for (const engine::Json& object : scene["objects"])
            if (const engine::Json* found = inObject(object)) return found;
    return nullptr;
}

/// The dumped component of that type on a dumped object, or null.
inline const engine::Json* Component(const engine::Json& object, const std::string& type)
{
    for (const engine::Json& component : object["components"])
        if (component["type"] == type) return &component;
    return nullptr;
}

/// The first object of that name anywhere in the scenes of a state dump, or null.
inline const engine::Json* FindObject(const engine::Json& scenes, const std::string& name)
{
    return FindInObjects(scenes, [&](const engine::Json& object)
                         { return object["name"] == name ? &object : nullptr; });
}

/// The first component of that type anywhere in the scenes of a state dump, or null.
inline const engine::Json* FindComponent(const engine::Json& scenes, const std::string& type)
{
    return FindInObjects(scenes, [&](const engine::Json& object) { return Component(object, type); });
}

} // namespace silk::test
