#pragma once

#include <cstddef>
#include <vector>

namespace engine
{

class Renderer;
class World;

/// The renderers of a world that are active and enabled (a world service, made when the first renderer is
/// enabled), so a front-end draws them without walking every object. Order is not kept: removing one moves
/// the last renderer into its place, so both adding and removing cost the same however many there are.
class RendererSystem
{
public:
    /// The world service constructor.
    explicit RendererSystem(World&) {}
    ~RendererSystem();
    RendererSystem(const RendererSystem&) = delete;
    RendererSystem& operator=(const RendererSystem&) = delete;

    /// The world's renderer list (made on first use).
    static RendererSystem& Of(World& world);

    /// Adds a renderer (a second add is ignored).
    void Add(Renderer& renderer);
    /// Removes a renderer (one not in the list is ignored).
    void Remove(Renderer& renderer);
    /// The renderers that are active and enabled.
    const std::vector<Renderer*>& Renderers() const { return list; }

private:
    std::vector<Renderer*> list;
};

} // namespace engine
