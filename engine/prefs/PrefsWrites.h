#pragma once

namespace engine
{

/// How a store's flushes reach its backend.
enum class PrefsWrites
{
    /// Flush writes before it returns (tests, tools).
    Immediate,
    /// Flush hands the serialised text to a writer thread and returns; the game's frame never waits on the
    /// disk.
    Background,
};

} // namespace engine
