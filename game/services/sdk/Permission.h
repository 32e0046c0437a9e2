#pragma once

#include "engine/fields/Fields.h"

#include <string>
#include <vector>

namespace Oru
{

/// One permission of a permission answer.
struct PermissionItem
{
    /// The permission's name.
    std::string permission = "";
    /// Whether it was granted (0) or not.
    int grantResult = -1;

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("permission", permission);
        v("grantResult", grantResult);
    }
};

/// The host's answer to a permission request.
struct Permission
{
    /// The request's code.
    int requestCode = 0;
    /// 0 when every permission was granted.
    int status = -1;
    /// The permissions asked for.
    std::vector<PermissionItem> list;

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("requestCode", requestCode);
        v("status", status);
        v("list", list);
    }
};

} // namespace Oru
