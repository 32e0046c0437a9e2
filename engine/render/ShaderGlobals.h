#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/ShaderValueTable.h"

#include <cstdint>
#include <string>

namespace engine
{

class World;

/// Shader values shared by every material of a world (the light camera's size and position, say): one
/// bag per world, made on first use as a world service. Shader's static functions reach the current
/// world's bag.
class ShaderGlobals
{
public:
    /// The world service constructor.
    explicit ShaderGlobals(World&) {}
    /// A bag outside any world (tools, tests).
    ShaderGlobals() = default;

    /// Sets a global float.
    void SetFloat(int id, float value);
    /// A global float (0 when never set).
    float GetFloat(int id) const;
    /// Sets a global vector (a colour of the same id is replaced).
    void SetVector(int id, const Vector4& value);
    /// A global vector, or the colour of the same id as a vector; zero when never set.
    Vector4 GetVector(int id) const;
    /// Sets a global colour (a vector of the same id is replaced).
    void SetColor(int id, const Color& value);
    /// A global colour, or the vector of the same id as a colour; clear when never set.
    Color GetColor(int id) const;
    /// Sets a global texture by name.
    void SetTexture(int id, std::string textureName);
    /// A global texture's name ("" when never set).
    const std::string& GetTexture(int id) const;
    /// Whether any value of this id is set.
    bool Has(int id) const;
    /// Removes every global value.
    void Clear();

    /// The floats (for the front-end).
    const ShaderValueTable<float>& Floats() const { return floats; }
    /// The vectors.
    const ShaderValueTable<Vector4>& Vectors() const { return vectors; }
    /// The colours.
    const ShaderValueTable<Color>& Colors() const { return colors; }
    /// The textures.
    const ShaderValueTable<std::string>& Textures() const { return textures; }
    /// Moves on with every change, so a reader can tell whether anything changed.
    uint64_t Version() const { return version; }

private:
    ShaderValueTable<float> floats;
    ShaderValueTable<Vector4> vectors;
    ShaderValueTable<Color> colors;
    ShaderValueTable<std::string> textures;
    uint64_t version = 0;
};

} // namespace engine
