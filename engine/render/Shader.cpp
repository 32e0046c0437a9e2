/*
 * Gives property names integer ids and passes global value calls on to the current world's
 * ShaderGlobals. The name table is shared by the whole process, while values belong to whichever
 * world is current at the call, so an id outlives a change of world but its value need not. With
 * no world, getters return the same defaults that ShaderGlobals gives for an unset id.
 */
#include "engine/render/Shader.h"

#include "engine/log/Log.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/scene/World.h"

#include <map>
#include <vector>

namespace engine
{

namespace
{

struct PropertyNames
{
    std::vector<std::string> names;
    std::map<std::string, int, std::less<>> ids;

    PropertyNames()
    {
        // Fixed ids for the main texture and colour: content and code may name them by number.
        Add("_MainTex");
        Add("_Color");
    }

    // The id is the name's index in names, so entries are only appended: after the two built-in
    // names the next one gets 2. The caller must first check that the name is new, since emplace
    // would keep the old id while names gained a second entry.
    int Add(std::string_view name)
    {
        const int id = static_cast<int>(names.size());
        names.emplace_back(name);
        ids.emplace(names.back(), id);
        return id;
    }
};

PropertyNames& Table()
{
    static PropertyNames table;
    return table;
}

const std::string EMPTY;

} // namespace

namespace shader_detail
{

int PropertyToID(std::string_view name)
{
    return Shader::PropertyToID(name);
}

const std::string& PropertyName(int id)
{
    return Shader::PropertyName(id);
}

} // namespace shader_detail

int Shader::PropertyToID(std::string_view name)
{
    PropertyNames& table = Table();
    // The map's std::less<> compares a string_view directly, so finding a known name builds no
    // std::string.
    auto it = table.ids.find(name);
    if (it != table.ids.end()) return it->second;
    return table.Add(name);
}

const std::string& Shader::PropertyName(int id)
{
    const PropertyNames& table = Table();
    if (id < 0 || static_cast<size_t>(id) >= table.names.size()) return EMPTY;
    return table.names[static_cast<size_t>(id)];
}

ShaderGlobals* Shader::Globals(bool forWrite)
{
    World* world = World::Current();
    if (!world)
    {
        if (forWrite) Log::Warning("A global shader value was set with no world running; it is ignored");
        return nullptr;
    }
    return &world->Service<ShaderGlobals>();
}

void Shader::SetGlobalFloat(int id, float value)
{
    if (ShaderGlobals* g = Globals(true)) g->SetFloat(id, value);
}

float Shader::GetGlobalFloat(int id)
{
    const ShaderGlobals* g = Globals(false);
    return g ? g->GetFloat(id) : 0.0f;
}

void Shader::SetGlobalVector(int id, const Vector4& value)
{
    if (ShaderGlobals* g = Globals(true)) g->SetVector(id, value);
}

Vector4 Shader::GetGlobalVector(int id)
{
    const ShaderGlobals* g = Globals(false);
    return g ? g->GetVector(id) : Vector4::Zero;
}

void Shader::SetGlobalColor(int id, const Color& value)
{
    if (ShaderGlobals* g = Globals(true)) g->SetColor(id, value);
}

Color Shader::GetGlobalColor(int id)
{
    const ShaderGlobals* g = Globals(false);
    return g ? g->GetColor(id) : Color(0.0f, 0.0f, 0.0f, 0.0f);
}

void Shader::SetGlobalTexture(int id, std::string textureName)
{
    if (ShaderGlobals* g = Globals(true)) g->SetTexture(id, std::move(textureName));
}

const std::string& Shader::GetGlobalTexture(int id)
{
    const ShaderGlobals* g = Globals(false);
    return g ? g->GetTexture(id) : EMPTY;
}

} // namespace engine
