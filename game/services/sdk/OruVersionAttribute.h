#pragma once

#include <string_view>

namespace Oru
{

/// The lowest versions the SDK layer runs on. Nothing reads them at run time.
struct OruVersionAttribute
{
    /// The lowest host SDK version.
    std::string_view MinPEMAndroidVersion;
    /// The lowest phone OS version.
    double MinAndroidOSVersion = 0;
    /// The web build's call method.
    std::string_view WebGLMethod;
    /// Whether a web build is supported.
    bool IsSupportWebGL = false;
};

/// The SDK layer's own version marks.
inline constexpr OruVersionAttribute SDK_VERSION{"3.0.0", 5.0, "", false};

} // namespace Oru
