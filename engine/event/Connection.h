#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

namespace detail
{
/// What a connection needs from an event's shared state, whatever the event's argument types.
class EventStateBase
{
public:
    virtual ~EventStateBase() = default;
    /// Drops the subscription with this id, if it is still there.
    virtual void DisconnectId(uint64_t id) = 0;
    /// Whether the subscription with this id is still there and its owner (if any) alive.
    virtual bool IsConnected(uint64_t id) const = 0;
};
} // namespace detail

/// A small value naming one subscription of one event. It does not own the subscription: dropping
/// it leaves the handler subscribed (use ScopedConnection for that). Copies name the same
/// subscription. It holds the event's state weakly, so it is safe to keep after the event is gone.
class Connection
{
public:
    /// An empty connection that names nothing.
    Connection() = default;
    /// Names subscription `id` of the event whose state is `state` (events make these).
    Connection(uint64_t id, std::weak_ptr<detail::EventStateBase> state);

    /// Unsubscribes; does nothing when the event is gone or the subscription already ended.
    void Disconnect();
    /// Whether the subscription is still in its event and its owner (if any) still alive.
    bool Connected() const;
    /// The subscription's id within its event (0 for an empty connection).
    uint64_t Id() const { return id; }

private:
    uint64_t id = 0;
    std::weak_ptr<detail::EventStateBase> state;
};

/// Owns one subscription and ends it when it goes out of scope. Move-only.
class ScopedConnection
{
public:
    /// Owns nothing.
    ScopedConnection() = default;
    /// Takes ownership of a subscription.
    ScopedConnection(Connection connection);
    /// Ends the owned subscription.
    ~ScopedConnection();
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    /// Takes the other's subscription; the other owns nothing afterwards.
    ScopedConnection(ScopedConnection&& other) noexcept;
    /// Ends the current subscription, then takes the other's.
    ScopedConnection& operator=(ScopedConnection&& other) noexcept;

    /// Ends the owned subscription now.
    void Disconnect();
    /// Stops owning the subscription without ending it and hands it back.
    Connection Release();
    /// Whether the owned subscription is still live.
    bool Connected() const { return connection.Connected(); }
    /// The owned subscription (empty when none).
    const Connection& Get() const { return connection; }

private:
    Connection connection;
};

/// The subscriptions a component keeps, so they all end with it (or on DisconnectAll). Move-only.
class ConnectionSet
{
public:
    /// An empty set.
    ConnectionSet() = default;
    ConnectionSet(const ConnectionSet&) = delete;
    ConnectionSet& operator=(const ConnectionSet&) = delete;
    /// Takes the other's subscriptions.
    ConnectionSet(ConnectionSet&& other) noexcept = default;
    /// Ends the current subscriptions, then takes the other's.
    ConnectionSet& operator=(ConnectionSet&& other) noexcept = default;
    /// Ends every subscription still held.
    ~ConnectionSet() = default;

    /// Takes ownership of a subscription. Entries that already ended are dropped first, so a
    /// component that subscribes again and again does not grow the list without bound.
    void Add(Connection connection);
    /// Ends every subscription held and empties the set.
    void DisconnectAll();
    /// How many subscriptions are held (ended ones count until the next Add or DisconnectAll).
    size_t Size() const { return connections.size(); }
    /// Whether nothing is held.
    bool Empty() const { return connections.empty(); }

private:
    std::vector<ScopedConnection> connections;
};

} // namespace engine
