#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/object/Handle.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderValueTable.h"
#include "engine/scene/ReferenceFields.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{

/// A surface look: a shader name and the values it is given (floats, colours, vectors and texture names,
/// by property id). Authored materials are settings assets ({"type": "Material", ...}) shared by every
/// renderer that names them; per-object changes go to copies made by the world's MaterialStore, so the
/// shared one never changes under other objects. Headless a material is just its property bag.
class Material : public SettingsAsset
{
    SILK_TYPE(Material)

    Material() = default;

    /// The shader's name.
    const std::string& ShaderName() const { return shader; }
    /// Sets the shader's name.
    void SetShaderName(std::string value);

    /// Whether any value of this property is set.
    bool HasProperty(int id) const;
    /// Whether any value of this property is set, by name.
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    /// A float property (0 when not set).
    float GetFloat(int id) const;
    /// A float property by name.
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    /// Sets a float property.
    void SetFloat(int id, float value);
    /// Sets a float property by name.
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }

    /// A colour property, or the vector of the same id as a colour; when neither is set, white for the
    /// main colour and clear (0, 0, 0, 0) for any other.
    Color GetColor(int id) const;
    /// A colour property by name.
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    /// Sets a colour property (a vector of the same id is replaced).
    void SetColor(int id, const Color& value);
    /// Sets a colour property by name.
    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }

    /// A vector property, or the colour of the same id as a vector; zero when neither is set.
    Vector4 GetVector(int id) const;
    /// A vector property by name.
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    /// Sets a vector property (a colour of the same id is replaced).
    void SetVector(int id, const Vector4& value);
    /// Sets a vector property by name.
    void SetVector(std::string_view name, const Vector4& value)
    {
        SetVector(Shader::PropertyToID(name), value);
    }

    /// A texture property's texture name ("" when not set).
    const std::string& GetTexture(int id) const;
    /// A texture property by name.
    const std::string& GetTexture(std::string_view name) const
    {
        return GetTexture(Shader::PropertyToID(name));
    }
    /// Sets a texture property to a texture name.
    void SetTexture(int id, std::string textureName);
    /// Sets a texture property by name.
    void SetTexture(std::string_view name, std::string textureName)
    {
        SetTexture(Shader::PropertyToID(name), std::move(textureName));
    }

    /// The main colour ("_Color"), alpha included.
    Color MainColor() const { return GetColor(Shader::MAIN_COLOR); }
    /// Sets the main colour.
    void SetMainColor(const Color& value) { SetColor(Shader::MAIN_COLOR, value); }
    /// The main texture's name ("_MainTex").
    const std::string& MainTexture() const { return GetTexture(Shader::MAIN_TEXTURE); }
    /// Sets the main texture.
    void SetMainTexture(std::string textureName) { SetTexture(Shader::MAIN_TEXTURE, std::move(textureName)); }

    /// Takes the shader and every value of another material (this one's own values are dropped).
    void CopyPropertiesFrom(const Material& other);

    /// Whether this is a run-time copy (made by a MaterialStore) rather than an authored asset.
    bool IsCopy() const { return isCopy; }
    /// The material it was copied from, while that one exists.
    Material* Source() const { return source.Get(); }
    /// The name to show: the asset's name, or "<source name> (Instance)" for a copy.
    const std::string& DisplayName() const { return isCopy ? copyName : Name(); }
    /// Moves on with every change, so a reader (the front-end) can tell whether anything changed.
    uint64_t Version() const { return version; }

    /// The floats.
    const ShaderValueTable<float>& Floats() const { return floats; }
    /// The colours.
    const ShaderValueTable<Color>& Colors() const { return colors; }
    /// The vectors.
    const ShaderValueTable<Vector4>& Vectors() const { return vectors; }
    /// The textures.
    const ShaderValueTable<std::string>& Textures() const { return textures; }

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("shader", shader);
        v("floats", floats);
        v("colors", colors);
        v("vectors", vectors);
        v("textures", textures);
    }

private:
    friend class MaterialStore;

    std::string shader = "Standard";
    ShaderValueTable<float> floats;
    ShaderValueTable<Color> colors;
    ShaderValueTable<Vector4> vectors;
    ShaderValueTable<std::string> textures;

    bool isCopy = false;
    std::string copyName;
    Handle<Material> source;
    uint64_t version = 0;
};

/// Material references in content are resource paths ("Data/Materials/Floor"), checked at load, and kept
/// as handles: a copy that is freed reads as no material instead of dangling.
template <> struct FieldIO<Handle<Material>, void>
{
    /// Reads a resource path or null.
    static void Read(const Json& json, Handle<Material>& value, ReadContext& context);
    /// Writes the resource path; a copy is written as {"copyOf": source path}.
    static Json Write(const Handle<Material>& value, WriteContext& context);
    /// Copies the reference (copies of objects share the material).
    static void Copy(const Handle<Material>& src, Handle<Material>& dst, CopyContext&) { dst = src; }
};

} // namespace engine
