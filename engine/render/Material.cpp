/*
 * Holds shader values in one table per type, and reads and writes material references in content.
 * Colours and vectors share their ids: setting one removes the other, and reading either falls
 * back to the other's table. Setters advance version even when the value stays the same.
 */
#include "engine/render/Material.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/scene/ReferenceFields.h"

namespace engine
{

SILK_REGISTER_ASSET(Material);

namespace
{
// GetTexture returns a reference, so an unset texture needs a string that outlives the call.
const std::string EMPTY;
}

void Material::SetShaderName(std::string value)
{
    shader = std::move(value);
    ++version;
}

bool Material::HasProperty(int id) const
{
    return floats.Find(id) || colors.Find(id) || vectors.Find(id) || textures.Find(id);
}

float Material::GetFloat(int id) const
{
    const float* found = floats.Find(id);
    return found ? *found : 0.0f;
}

void Material::SetFloat(int id, float value)
{
    floats.Set(id, value);
    ++version;
}

Color Material::GetColor(int id) const
{
    if (const Color* found = colors.Find(id)) return *found;
    if (const Vector4* found = vectors.Find(id)) return Color(*found);
    // An untinted material shows its texture as it is.
    return id == Shader::MAIN_COLOR ? Color(1.0f, 1.0f, 1.0f, 1.0f) : Color(0.0f, 0.0f, 0.0f, 0.0f);
}

void Material::SetColor(int id, const Color& value)
{
    // GetVector looks in vectors first, so an old entry left here would hide the new colour from
    // it.
    vectors.Remove(id);
    colors.Set(id, value);
    ++version;
}

Vector4 Material::GetVector(int id) const
{
    if (const Vector4* found = vectors.Find(id)) return *found;
    if (const Color* found = colors.Find(id)) return Vector4(*found);
    return Vector4::Zero;
}

void Material::SetVector(int id, const Vector4& value)
{
    colors.Remove(id);
    vectors.Set(id, value);
    ++version;
}

const std::string& Material::GetTexture(int id) const
{
    const std::string* found = textures.Find(id);
    return found ? *found : EMPTY;
}

void Material::SetTexture(int id, std::string textureName)
{
    textures.Set(id, std::move(textureName));
    ++version;
}

void Material::CopyPropertiesFrom(const Material& other)
{
    if (&other == this) return;
    // Only the look is taken: isCopy, copyName and source stay, so a copy remains a copy of its
    // own source.
    shader = other.shader;
    floats = other.floats;
    colors = other.colors;
    vectors = other.vectors;
    textures = other.textures;
    ++version;
}

void FieldIO<Handle<Material>, void>::Read(const Json& json, Handle<Material>& value, ReadContext& context)
{
    if (json.is_null())
    {
        value.Reset();
        return;
    }
    if (!json.is_string()) context.Fail("expected a material's resource path");
    // Turning a path into an asset needs ResolveAsset, which is reached through
    // ContentReadContext. The code after each Fail relies on it not returning, as content is
    // dereferenced next.
    auto* content = dynamic_cast<ContentReadContext*>(&context);
    if (!content) context.Fail("material references can only be read from content");
    const std::string& path = json.get_ref<const std::string&>();
    SettingsAsset* asset = content->ResolveAsset(path);
    // The cast gives null both for a missing asset and for one of another type; the message below
    // tells them apart.
    auto* material = dynamic_cast<Material*>(asset);
    if (!material)
        context.Fail("'" + path + "' is a " + (asset ? asset->TypeName() : "missing asset") +
                     ", not a Material");
    value = Handle<Material>(material);
}

Json FieldIO<Handle<Material>, void>::Write(const Handle<Material>& value, WriteContext&)
{
    const Material* material = value.Get();
    if (!material) return Json(nullptr);
    if (!material->IsCopy()) return Json(material->ResourcePath());
    const Material* origin = material;
    // Walks copies of copies back to the authored asset: a copy of a copy of
    // "Data/Materials/Floor" writes {"copyOf": "Data/Materials/Floor"}. If a source along the way
    // is gone, the walk stops at a copy and copyOf is null.
    while (origin->IsCopy() && origin->Source())
        origin = origin->Source();
    Json out = Json::object();
    out["copyOf"] = origin->IsCopy() ? Json(nullptr) : Json(origin->ResourcePath());
    return out;
}

} // namespace engine
