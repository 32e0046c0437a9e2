/*
 * Implements the host interface on top of hooks that a derived host supplies, and fits each
 * method's answer to the requested type before returning it.
 */
#include "engine/host/StandInHost.h"

#include "engine/host/HostError.h"

namespace engine
{

void StandInHost::Attach(HostSite& newSite)
{
    // Set before OnAttached, where ScriptedHost sends its held answers; without a site they would
    // only be held again.
    site = &newSite;
    OnAttached();
}

HostClassRef StandInHost::FindClass(std::string_view name)
{
    // Runs first, so a hook that throws can also block the player class, which is otherwise found
    // without being offered.
    BeforeClassLookup(name);
    if (name == HOST_PLAYER_CLASS) return {std::string(name)};
    for (const std::string& offered : OfferedClasses())
        if (offered == name) return {offered};
    throw HostClassNotFound(std::string(name));
}

std::optional<HostObjectRef> StandInHost::GetStaticObject(const HostClassRef& owner, std::string_view field)
{
    if (owner.name == HOST_PLAYER_CLASS && field == CURRENT_ACTIVITY_FIELD && HasActivity())
        return HostObjectRef{std::string(activityClass), "activity"};
    return std::nullopt;
}

HostValue StandInHost::CallStatic(const HostClassRef& owner, std::string_view method, const HostArgs& args,
                                  HostType returns)
{
    return FitHostResult(Answer({false, owner.name, method, args}, returns), method, returns);
}

HostValue StandInHost::CallMethod(const HostObjectRef& target, std::string_view method, const HostArgs& args,
                                  HostType returns)
{
    return FitHostResult(Answer({true, target.className, method, args}, returns), method, returns);
}

} // namespace engine
