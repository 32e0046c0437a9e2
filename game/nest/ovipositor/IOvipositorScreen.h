#pragma once

namespace Nest::Ovipositor
{

/// The egg-laying screen as the ovipositor opens it (the screen provides it in the world's single
/// instances).
class IOvipositorScreen
{
public:
    virtual ~IOvipositorScreen() = default;
    /// Makes the egg-laying screen current.
    virtual void Open() = 0;
};

} // namespace Nest::Ovipositor
