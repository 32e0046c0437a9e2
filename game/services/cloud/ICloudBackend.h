#pragma once

#if SILK_DEVELOPER_BUILD

#include "engine/json/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tessarin::Cloud
{

/// One stored object of a backend class.
struct CloudObject
{
    /// The backend's id of the object.
    std::string objectId;
    /// The object's update time as the backend writes it (ISO 8601 UTC); empty when it has none.
    std::string updatedAt;
    /// The object's own fields (never the id or the times).
    engine::Json fields = engine::Json::object();

    /// The text field, or empty when it is missing or not a text.
    std::string Text(const std::string& field) const;
    /// The whole-number field, or 0 when it is missing, not a number or out of range.
    int Int(const std::string& field) const;
};

/// "Where this field equals this value" for a query on a class.
struct FieldEquals
{
    /// The field's name.
    std::string field;
    /// The text it must equal.
    std::string value;
};

/// The object store the developer cloud saves live in: classes of objects with fields, found by a query,
/// got, created and deleted by id, and one configuration. Every operation completes later, inside Poll(),
/// through exactly one of its two callbacks; a failure carries a message.
class ICloudBackend
{
public:
    /// Called with a failure's message.
    using Fail = std::function<void(const std::string&)>;
    /// Called with the objects a query found, in the order the backend gave them.
    using Found = std::function<void(std::vector<CloudObject>)>;
    /// Called with one object.
    using Got = std::function<void(CloudObject)>;
    /// Called when an operation without a result succeeded.
    using Done = std::function<void()>;
    /// Called with the configuration's parameters (an object).
    using Configured = std::function<void(engine::Json)>;

    virtual ~ICloudBackend() = default;

    /// Finds every object of the class, or those whose field equals the value.
    virtual void Find(const std::string& className, const std::optional<FieldEquals>& where, Found onSuccess,
                      Fail onFail) = 0;
    /// Gets one object of the class by its id.
    virtual void Get(const std::string& className, const std::string& objectId, Got onSuccess,
                     Fail onFail) = 0;
    /// Creates an object of the class with the fields (an object); hands back the object with its new id.
    virtual void Create(const std::string& className, const engine::Json& fields, Got onSuccess,
                        Fail onFail) = 0;
    /// Deletes one object of the class by its id.
    virtual void Delete(const std::string& className, const std::string& objectId, Done onSuccess,
                        Fail onFail) = 0;
    /// Fetches the current configuration's parameters.
    virtual void FetchConfig(Configured onSuccess, Fail onFail) = 0;
    /// Runs the completions of the operations that finished.
    virtual void Poll() = 0;
    /// How many operations have not completed yet.
    virtual size_t Pending() const = 0;
};

} // namespace Tessarin::Cloud

#endif
