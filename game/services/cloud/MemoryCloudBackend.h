#pragma once

#if SILK_DEVELOPER_BUILD

#include "game/services/cloud/ICloudBackend.h"

#include <deque>
#include <map>

namespace Tessarin::Cloud
{

/// An object store kept in memory, for tests and offline work. Operations complete on the next Poll(), in
/// the order they were asked, like a remote store answering. A class can be set to fail every operation.
class MemoryCloudBackend : public ICloudBackend
{
public:
    void Find(const std::string& className, const std::optional<FieldEquals>& where, Found onSuccess,
              Fail onFail) override;
    void Get(const std::string& className, const std::string& objectId, Got onSuccess, Fail onFail) override;
    void Create(const std::string& className, const engine::Json& fields, Got onSuccess,
                Fail onFail) override;
    void Delete(const std::string& className, const std::string& objectId, Done onSuccess,
                Fail onFail) override;
    void FetchConfig(Configured onSuccess, Fail onFail) override;
    void Poll() override;
    size_t Pending() const override { return queued.size(); }

    /// Stores an object at once (no completion), with a new id; returns the id.
    std::string Put(const std::string& className, engine::Json fields);
    /// The objects of a class, in creation order.
    const std::vector<CloudObject>& Objects(const std::string& className) { return classes[className]; }
    /// The configuration's parameters.
    engine::Json config = engine::Json::object();
    /// When not empty, every operation on this class (or on the configuration, for "config") fails with
    /// failMessage.
    std::string failingClass;
    /// The message of a failing operation.
    std::string failMessage = "The backend is unavailable";

private:
    std::vector<CloudObject>* Class(const std::string& className);
    CloudObject* Object(const std::string& className, const std::string& objectId);

    std::map<std::string, std::vector<CloudObject>> classes;
    std::deque<std::function<void()>> queued;
    int nextId = 1;
};

} // namespace Tessarin::Cloud

#endif
