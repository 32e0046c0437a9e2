#pragma once

#include <string_view>

namespace engine
{
class Transform;
}

namespace Oru::Extend
{

/// Scene helpers of the SDK layer.
class Sys
{
public:
    /// The direct child path of that name, else the first match searching each child in order, depth first;
    /// null when there is none.
    static engine::Transform* FindChild(engine::Transform& trans, std::string_view goName);
};

} // namespace Oru::Extend
