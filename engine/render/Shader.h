#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

#include <string>
#include <string_view>

namespace engine
{

class ShaderGlobals;

/// Shader property ids and the global shader values. An id stands for a property name ("_Power") for the
/// rest of the run; look it up once and keep it. The globals belong to the current world (ShaderGlobals);
/// with no world a set is ignored with a warning and a read gives the default.
class Shader
{
public:
    /// The id of "_MainTex", the main texture (always 0).
    static constexpr int MAIN_TEXTURE = 0;
    /// The id of "_Color", the main colour (always 1).
    static constexpr int MAIN_COLOR = 1;

    /// The id of a property name, made on first use.
    static int PropertyToID(std::string_view name);
    /// The name behind an id ("" for an id never made).
    static const std::string& PropertyName(int id);

    /// Sets a global float.
    static void SetGlobalFloat(int id, float value);
    /// Sets a global float by name.
    static void SetGlobalFloat(std::string_view name, float value)
    {
        SetGlobalFloat(PropertyToID(name), value);
    }
    /// A global float.
    static float GetGlobalFloat(int id);
    /// A global float by name.
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
    /// Sets a global vector.
    static void SetGlobalVector(int id, const Vector4& value);
    /// Sets a global vector by name.
    static void SetGlobalVector(std::string_view name, const Vector4& value)
    {
        SetGlobalVector(PropertyToID(name), value);
    }
    /// A global vector.
    static Vector4 GetGlobalVector(int id);
    /// A global vector by name.
    static Vector4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }
    /// Sets a global colour.
    static void SetGlobalColor(int id, const Color& value);
    /// Sets a global colour by name.
    static void SetGlobalColor(std::string_view name, const Color& value)
    {
        SetGlobalColor(PropertyToID(name), value);
    }
    /// A global colour.
    static Color GetGlobalColor(int id);
    /// A global colour by name.
    static Color GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }
    /// Sets a global texture by name.
    static void SetGlobalTexture(int id, std::string textureName);
    /// Sets a global texture, the property by name.
    static void SetGlobalTexture(std::string_view name, std::string textureName)
    {
        SetGlobalTexture(PropertyToID(name), std::move(textureName));
    }
    /// A global texture's name.
    static const std::string& GetGlobalTexture(int id);
    /// A global texture's name, the property by name.
    static const std::string& GetGlobalTexture(std::string_view name)
    {
        return GetGlobalTexture(PropertyToID(name));
    }

private:
    static ShaderGlobals* Globals(bool forWrite);
};

} // namespace engine
