#pragma once

#include "engine/host/HostValue.h"

#include <string>

namespace Oru
{

/// The platform interface of the social facade (logins, profiles, sharing). The game never makes the
/// facade; the base does nothing.
class SocialBase
{
public:
    virtual ~SocialBase() = default;
    /// Prepares the implementation.
    virtual void init() {}
    /// Logs in with a login kind.
    virtual void Login(int /*type*/) {}
    /// Asks for the profile of a login kind.
    virtual void GetUserInfo(int /*type*/) {}
    /// Shares with attributes.
    virtual void Share(const engine::HostMap& /*attributes*/) {}
    /// Opens the customer service chat.
    virtual void OpenWxCustomer(const std::string& /*companyId*/, const std::string& /*costumerUrl*/) {}
};

} // namespace Oru
