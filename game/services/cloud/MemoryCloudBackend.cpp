/*
 * Keeps the objects of each class in a vector inside a map and answers operations from a queue.
 * Find, Get, Create, Delete and FetchConfig do no work when called: they queue a closure, and Poll
 * runs it, so the store is read and changed at completion time. Put is the direct way in, and
 * Create goes through it as well.
 */
#if SILK_DEVELOPER_BUILD

#include "game/services/cloud/MemoryCloudBackend.h"

#include <algorithm>
#include <cstdio>

namespace Tessarin::Cloud
{

namespace
{
constexpr const char* NOT_FOUND = "Object not found.";
}

// Id and date both come from nextId, which is shared by all classes, so ids do not repeat between
// classes. With nextId 75 the object gets "mem0000075" and the time 00:01:15.
std::string MemoryCloudBackend::Put(const std::string& className, engine::Json fields)
{
    char id[16];
    std::snprintf(id, sizeof id, "mem%07d", nextId);
    // Update times count up one second per object, so a list shows its order.
    char date[32];
    std::snprintf(date, sizeof date, "2026-01-01T00:%02d:%02d.000Z", (nextId / 60) % 60, nextId % 60);
    ++nextId;
    classes[className].push_back({id, date, std::move(fields)});
    return id;
}

std::vector<CloudObject>* MemoryCloudBackend::Class(const std::string& className)
{
    auto it = classes.find(className);
    return it == classes.end() ? nullptr : &it->second;
}

// The pointer goes into the class's vector, so it holds only until an object is added to or erased
// from that class.
CloudObject* MemoryCloudBackend::Object(const std::string& className, const std::string& objectId)
{
    std::vector<CloudObject>* objects = Class(className);
    if (!objects) return nullptr;
    auto it = std::find_if(objects->begin(), objects->end(),
                           [&](const CloudObject& o) { return o.objectId == objectId; });
    return it == objects->end() ? nullptr : &*it;
}

void MemoryCloudBackend::Find(const std::string& className, const std::optional<FieldEquals>& where,
                              Found onSuccess, Fail onFail)
{
    // The arguments are captured by value because the caller's references may be gone by the time
    // Poll runs this.
    queued.push_back(
        [this, className, where, onSuccess = std::move(onSuccess), onFail = std::move(onFail)]
        {
            // Checked at completion, so a failingClass set after the call but before Poll still
            // makes it fail.
            if (className == failingClass) return onFail(failMessage);
            std::vector<CloudObject> found;
            if (std::vector<CloudObject>* objects = Class(className))
                for (const CloudObject& object : *objects)
                    if (!where || object.Text(where->field) == where->value) found.push_back(object);
            onSuccess(std::move(found));
        });
}

void MemoryCloudBackend::Get(const std::string& className, const std::string& objectId, Got onSuccess,
                             Fail onFail)
{
    queued.push_back(
        [this, className, objectId, onSuccess = std::move(onSuccess), onFail = std::move(onFail)]
        {
            if (className == failingClass) return onFail(failMessage);
            if (CloudObject* object = Object(className, objectId)) return onSuccess(*object);
            onFail(NOT_FOUND);
        });
}

void MemoryCloudBackend::Create(const std::string& className, const engine::Json& fields, Got onSuccess,
                                Fail onFail)
{
    queued.push_back(
        [this, className, fields, onSuccess = std::move(onSuccess), onFail = std::move(onFail)]
        {
            if (className == failingClass) return onFail(failMessage);
            if (!fields.is_object()) return onFail("The fields are not an object.");
            const std::string id = Put(className, fields);
            // Put has just stored this id, so the lookup cannot give null here.
            onSuccess(*Object(className, id));
        });
}

void MemoryCloudBackend::Delete(const std::string& className, const std::string& objectId, Done onSuccess,
                                Fail onFail)
{
    queued.push_back(
        [this, className, objectId, onSuccess = std::move(onSuccess), onFail = std::move(onFail)]
        {
            if (className == failingClass) return onFail(failMessage);
            std::vector<CloudObject>* objects = Class(className);
            CloudObject* object = Object(className, objectId);
            // An unknown class makes Object return null too, so this one check also covers a null
            // objects pointer below.
            if (!object) return onFail(NOT_FOUND);
            // The pointer's distance from the start of the vector is its index, which turns it
            // into the iterator erase needs.
            objects->erase(objects->begin() + (object - objects->data()));
            onSuccess();
        });
}

void MemoryCloudBackend::FetchConfig(Configured onSuccess, Fail onFail)
{
    queued.push_back(
        [this, onSuccess = std::move(onSuccess), onFail = std::move(onFail)]
        {
            if (failingClass == "config") return onFail(failMessage);
            onSuccess(config);
        });
}

void MemoryCloudBackend::Poll()
{
    // Only what was asked before this poll completes now; what a completion asks waits for the next one.
    size_t count = queued.size();
    // With two operations queued, a Find asked by the first completion becomes the third entry and
    // stays for the next poll. The empty check covers a completion that itself calls Poll and
    // drains the queue.
    while (count-- > 0 && !queued.empty())
    {
        // Taken off the queue before it runs, since the completion may queue more or poll again.
        std::function<void()> next = std::move(queued.front());
        queued.pop_front();
        next();
    }
}

} // namespace Tessarin::Cloud

#endif
