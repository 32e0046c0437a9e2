#pragma once

#include "engine/fields/Fields.h"
#include "engine/object/Object.h"
#include "engine/object/TypeName.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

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

/// What the engine knows about a settings asset class.
struct AssetType
{
    /// The registered name, as asset files give it in "type".
    std::string name;
    /// The C++ class.
    const std::type_info* info = nullptr;
    /// Makes an instance with default values.
    std::unique_ptr<SettingsAsset> (*create)() = nullptr;
    /// The declared fields.
    FieldOps fields;
    /// Whether the class declares fields.
    bool hasFields = false;
};

/// The settings asset classes known by name.
class AssetRegistry
{
public:
    /// Makes a type findable by name.
    static void Register(const AssetType& type);
    /// A type by name, or null.
    static const AssetType* Find(std::string_view name);
};

/// The asset type of class T, made once.
template <class T>
const AssetType& AssetTypeOf()
{
    static const AssetType type = []
    {
        AssetType t;
        t.name = T::TYPE_NAME;
        t.info = &typeid(T);
        t.create = []() -> std::unique_ptr<SettingsAsset> { return std::make_unique<T>(); };
        if constexpr (FieldRecord<T>)
        {
            t.hasFields = true;
            t.fields = MakeFieldOps<T>();
        }
        return t;
    }();
    return type;
}

/// Registers a settings asset class by name (put in the class's .cpp, at namespace scope).
#define SILK_REGISTER_ASSET(Type)                                                                                     \
    static const bool silkRegisteredAsset##Type = (::engine::AssetRegistry::Register(::engine::AssetTypeOf<Type>()), true)

} // namespace engine

// Reference field types (asset pointers, handles), so that asset classes can declare them.
#include "engine/scene/ReferenceFields.h"
