/*
 * Keeps global values in four tables, one per kind, but a vector and a colour of the same id count
 * as one value: the last one set wins, and either getter converts it. A float or texture under
 * that id is independent of them.
 */
#include "engine/render/ShaderGlobals.h"

namespace engine
{

namespace
{
const std::string EMPTY;
}

void ShaderGlobals::SetFloat(int id, float value)
{
    floats.Set(id, value);
    ++version;
}

float ShaderGlobals::GetFloat(int id) const
{
    const float* found = floats.Find(id);
    return found ? *found : 0.0f;
}

void ShaderGlobals::SetVector(int id, const Vector4& value)
{
    // Without this an earlier colour would stay, and GetColor, which looks in colors first, would
    // return it instead of the new vector.
    colors.Remove(id);
    vectors.Set(id, value);
    ++version;
}

Vector4 ShaderGlobals::GetVector(int id) const
{
    if (const Vector4* found = vectors.Find(id)) return *found;
    if (const Color* found = colors.Find(id)) return Vector4(*found);
    return Vector4::Zero;
}

void ShaderGlobals::SetColor(int id, const Color& value)
{
    vectors.Remove(id);
    colors.Set(id, value);
    ++version;
}

Color ShaderGlobals::GetColor(int id) const
{
    if (const Color* found = colors.Find(id)) return *found;
    if (const Vector4* found = vectors.Find(id)) return Color(*found);
    return Color(0.0f, 0.0f, 0.0f, 0.0f);
}

void ShaderGlobals::SetTexture(int id, std::string textureName)
{
    textures.Set(id, std::move(textureName));
    ++version;
}

const std::string& ShaderGlobals::GetTexture(int id) const
{
    const std::string* found = textures.Find(id);
    return found ? *found : EMPTY;
}

bool ShaderGlobals::Has(int id) const
{
    return floats.Find(id) || vectors.Find(id) || colors.Find(id) || textures.Find(id);
}

void ShaderGlobals::Clear()
{
    floats.Clear();
    vectors.Clear();
    colors.Clear();
    textures.Clear();
    // Counting on instead of restarting at 0 lets a reader that last saw 5 notice the clear at 6.
    ++version;
}

} // namespace engine
