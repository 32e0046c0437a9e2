/*
 * Maps names to component types; it stores pointers, so a registered type must outlive its use
 * here.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/log/Log.h"

#include <map>

namespace engine
{

namespace
{
std::map<std::string, const ComponentType*, std::less<>>& Types()
{
    // Built on first call, so static registrations in other source files work in whichever order
    // they run.
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}
} // namespace

void ComponentRegistry::Register(const ComponentType& type)
{
    // An existing name keeps its first type; registering the same type again passes silently.
    auto [it, added] = Types().emplace(type.name, &type);
    if (!added && it->second != &type)
        Log::Error("Two component classes are registered as '" + type.name + "'; the second is ignored");
}

const ComponentType* ComponentRegistry::Find(std::string_view name)
{
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::All()
{
    std::vector<const ComponentType*> all;
    for (auto& [name, type] : Types())
        all.push_back(type);
    return all;
}

} // namespace engine
