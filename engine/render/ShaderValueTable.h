#pragma once

#include "engine/fields/Fields.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// Shader property names to ids and back (Shader.cpp). Declared here so the tables can read and write names.
namespace shader_detail
{
/// The id of a property name.
int PropertyToID(std::string_view name);
/// The name of a property id ("" when unknown).
const std::string& PropertyName(int id);
} // namespace shader_detail

/// A small bag of shader values of one kind, keyed by property id, in the order they were first set.
/// Materials and the global shader values keep their floats, colours, vectors and textures in these.
template <class T> class ShaderValueTable
{
public:
    /// One value.
    struct Entry
    {
        /// The property id.
        int id;
        /// Its value.
        T value;
    };

    /// The value of a property, or null.
    const T* Find(int id) const
    {
        for (const Entry& e : entries)
            if (e.id == id) return &e.value;
        return nullptr;
    }
    /// Sets a property (adding it the first time).
    void Set(int id, const T& value)
    {
        for (Entry& e : entries)
            if (e.id == id)
            {
                e.value = value;
                return;
            }
        entries.push_back({id, value});
    }
    /// Removes a property; false when it was not there.
    bool Remove(int id)
    {
        auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries.end()) return false;
        entries.erase(it);
        return true;
    }
    /// Removes every property.
    void Clear() { entries.clear(); }
    /// Every value, in the order first set.
    const std::vector<Entry>& Entries() const { return entries; }
    /// Number of values.
    size_t Size() const { return entries.size(); }
    /// Whether there are none.
    bool Empty() const { return entries.empty(); }

private:
    std::vector<Entry> entries;
};

/// A table is written in content as an object from property name to value: {"_Power": 1.5}.
/// Dumps list the names in alphabetical order, so they do not depend on the order values were set.
template <class T> struct FieldIO<ShaderValueTable<T>> : FieldIOBase<ShaderValueTable<T>>
{
    /// Reads {name: value, ...}, replacing the whole table.
    static void Read(const Json& json, ShaderValueTable<T>& value, ReadContext& context)
    {
        if (!json.is_object()) context.Fail("expected an object of shader property names");
        ShaderValueTable<T> table;
        for (auto it = json.begin(); it != json.end(); ++it)
        {
            FieldPath::Scope scope(context.path, it.key());
            if (it.key().empty()) context.Fail("a shader property needs a name");
            T item{};
            FieldIO<T>::Read(it.value(), item, context);
            table.Set(shader_detail::PropertyToID(it.key()), item);
        }
        value = std::move(table);
    }
    /// Writes {name: value, ...} in name order.
    static Json Write(const ShaderValueTable<T>& value, WriteContext& context)
    {
        std::vector<const typename ShaderValueTable<T>::Entry*> sorted;
        sorted.reserve(value.Size());
        for (const auto& e : value.Entries())
            sorted.push_back(&e);
        std::sort(sorted.begin(), sorted.end(),
                  [](auto* a, auto* b)
                  { return shader_detail::PropertyName(a->id) < shader_detail::PropertyName(b->id); });
        Json out = Json::object();
        for (const auto* e : sorted)
            out[shader_detail::PropertyName(e->id)] = FieldIO<T>::Write(e->value, context);
        return out;
    }
};

} // namespace engine
