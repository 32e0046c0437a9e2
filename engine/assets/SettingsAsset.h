#pragma once

#include "engine/object/Object.h"
#include "engine/object/TypeName.h"

#include <string>

namespace engine
{

/// A data object loaded from an asset file (content/assets/<resource path>.json) and shared by everyone who
/// loads the same path. It lives as long as its world; scene changes do not reset it, so owners reset any
/// run-time state themselves.
class SettingsAsset : public Object
{
public:
    /// The asset's name: the last part of its resource path ("BalanceSettings").
    const std::string& Name() const { return name; }
    /// The resource path ("Data/Settings/BalanceSettings").
    const std::string& ResourcePath() const { return resourcePath; }
    /// The registered type name.
    virtual const char* TypeName() const { return "SettingsAsset"; }
    /// Runs once after the asset's fields were read.
    virtual void OnLoaded() {}

private:
    friend class AssetStore;
    std::string name;
    std::string resourcePath;
};

} // namespace engine
