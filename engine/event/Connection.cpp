#include "engine/event/Connection.h"

#include <algorithm>
#include <utility>

namespace engine
{

Connection::Connection(uint64_t id, std::weak_ptr<detail::EventStateBase> state)
    : id(id), state(std::move(state))
{
}

void Connection::Disconnect()
{
    if (auto shared = state.lock()) shared->DisconnectId(id);
    // This copy names nothing any more; other copies find out through the event.
    state.reset();
    id = 0;
}

bool Connection::Connected() const
{
    if (id == 0) return false;
    auto shared = state.lock();
    return shared && shared->IsConnected(id);
}

ScopedConnection::ScopedConnection(Connection connection) : connection(std::move(connection)) {}

ScopedConnection::~ScopedConnection()
{
    connection.Disconnect();
}

ScopedConnection::ScopedConnection(ScopedConnection&& other) noexcept : connection(other.Release()) {}

ScopedConnection& ScopedConnection::operator=(ScopedConnection&& other) noexcept
{
    if (this != &other)
    {
        connection.Disconnect();
        connection = other.Release();
    }
    return *this;
}

void ScopedConnection::Disconnect()
{
    connection.Disconnect();
}

Connection ScopedConnection::Release()
{
    return std::exchange(connection, Connection());
}

void ConnectionSet::Add(Connection connection)
{
    std::erase_if(connections, [](const ScopedConnection& held) { return !held.Connected(); });
    connections.emplace_back(std::move(connection));
}

void ConnectionSet::DisconnectAll()
{
    // Moved out first so a handler torn down by one disconnect can't touch the list we walk.
    std::vector<ScopedConnection> ending = std::move(connections);
    connections.clear();
    for (ScopedConnection& held : ending)
        held.Disconnect();
}

} // namespace engine
