/*
 * Holds materials through unique pointers in a flat list, each entry paired with an optional
 * handle to an owner. CreateCopy and Create build a material and pass it to Adopt, which may first
 * run Collect and then stores it. Callers get raw pointers, which stay valid as the list grows but
 * not past Destroy or a collection that finds the owner gone. Destroy, Owns and Recopy find a
 * material by a linear search on its address.
 */
#include "engine/render/MaterialStore.h"

#include <algorithm>

namespace engine
{

MaterialStore::~MaterialStore() = default;

Material* MaterialStore::Adopt(std::unique_ptr<Material> material, const Object* owner)
{
    // Collect now and then, so copies of owners that are gone do not pile up; the threshold doubles with the
    // live count, which keeps the cost per copy constant.
    if (entries.size() >= 2 * ownedAtLastCollect + 16)
    {
        Collect();
        // With 10 entries left here, the next automatic collection waits until 36 are held (2 * 10
        // + 16).
        ownedAtLastCollect = entries.size();
    }
    Entry entry;
    entry.material = std::move(material);
    // An empty handle alone could mean either no owner or an owner that is gone; this flag lets
    // Collect free only the second kind.
    entry.hasOwner = owner != nullptr;
    if (owner) entry.owner = Handle<Object>(const_cast<Object*>(owner));
    Material* raw = entry.material.get();
    entries.push_back(std::move(entry));
    ++made;
    return raw;
}

Material* MaterialStore::CreateCopy(const Material& source, const Object* owner)
{
    auto copy = std::make_unique<Material>();
    copy->CopyPropertiesFrom(source);
    copy->isCopy = true;
    copy->copyName = source.DisplayName() + " (Instance)";
    copy->source = Handle<Material>(const_cast<Material*>(&source));
    return Adopt(std::move(copy), owner);
}

bool MaterialStore::Recopy(Material& copy, const Material& source)
{
    // Copying onto itself is refused too, since the material would become its own source.
    if (&copy == &source || !Owns(&copy)) return false;
    copy.CopyPropertiesFrom(source);
    copy.isCopy = true;
    // Assigning and then appending lets the name reuse the string buffer it already has.
    copy.copyName.assign(source.DisplayName());
    copy.copyName += " (Instance)";
    copy.source = Handle<Material>(const_cast<Material*>(&source));
    return true;
}

Material* MaterialStore::Create(std::string shaderName, const Object* owner)
{
    auto material = std::make_unique<Material>();
    material->shader = std::move(shaderName);
    material->isCopy = true;
    material->copyName = "New Material";
    return Adopt(std::move(material), owner);
}

bool MaterialStore::Destroy(Material* material)
{
    auto it = std::find_if(entries.begin(), entries.end(),
                           [material](const Entry& e) { return e.material.get() == material; });
    if (!material || it == entries.end()) return false;
    entries.erase(it);
    return true;
}

size_t MaterialStore::Collect()
{
    const size_t before = entries.size();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry& e) { return e.hasOwner && !e.owner.Get(); }),
                  entries.end());
    return before - entries.size();
}

bool MaterialStore::Owns(const Material* material) const
{
    return material && std::any_of(entries.begin(), entries.end(),
                                   [material](const Entry& e) { return e.material.get() == material; });
}

} // namespace engine
