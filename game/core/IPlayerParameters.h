#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/scene/ReferenceFields.h"

#include <cstdint>
#include <string>

/// What the world reads of the player's spider's tuning without depending on the player's code: the army's
/// capacity book, and the civilians that judge how close the player may come before they turn to fight.
/// The player's model asset implements it; a field of this type names that asset by resource path.
class IPlayerParameters
{
public:
    virtual ~IPlayerParameters() = default;
    /// The player's level.
    virtual int32_t Level() const = 0;
    /// The player's sight (its reach toward its prey).
    virtual float DetectionRadius() const = 0;
    /// The value of the army-size parameter (the army's slots before places are added).
    virtual int32_t ArmySizeParameter() const = 0;
};

namespace engine
{

/// A field naming an asset that provides the player's parameters.
template <> struct FieldIO<IPlayerParameters*>
{
    static void Read(const Json& json, IPlayerParameters*& value, ReadContext& context)
    {
        if (json.is_null())
        {
            value = nullptr;
            return;
        }
        if (!json.is_string()) context.Fail("expected a resource path");
        auto* content = dynamic_cast<ContentReadContext*>(&context);
        if (!content) context.Fail("asset references can only be read from content");
        SettingsAsset* asset = content->ResolveAsset(json.get<std::string>());
        value = dynamic_cast<IPlayerParameters*>(asset);
        if (!value)
            context.Fail("'" + json.get<std::string>() + "' does not provide the player's parameters");
    }
    static Json Write(IPlayerParameters* const& value, WriteContext&)
    {
        const auto* asset = dynamic_cast<const SettingsAsset*>(value);
        return asset ? Json(asset->ResourcePath()) : Json(nullptr);
    }
    static void Copy(IPlayerParameters* const& src, IPlayerParameters*& dst, CopyContext&) { dst = src; }
};

} // namespace engine
