#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/fields/Fields.h"
#include "engine/scene/ReferenceFields.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

// The settings asset classes by name and what the engine knows of each. Kept apart from SettingsAsset.h:
// describing a class reads its declared fields (reference fields included), which costs the field and JSON
// machinery that an asset's own header does not need.

namespace engine
{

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
template <class T> const AssetType& AssetTypeOf()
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
#define SILK_REGISTER_ASSET(Type)                                                                            \
    static const bool silkRegisteredAsset##Type =                                                            \
        (::engine::AssetRegistry::Register(::engine::AssetTypeOf<Type>()), true)

} // namespace engine
