#pragma once

#include <cstddef>
#include <new>

namespace engine
{

/// Reused storage for the small blocks every new routine needs (its coroutine frame, its shared state and
/// its scheduler entry): freed blocks wait on a free list of their size class for the next routine of the
/// same size, so starting and ending routines in a steady game allocates nothing once each size has been
/// seen. Blocks are rounded up to CLASS_BYTES; larger ones than MAX_POOLED_BYTES come from the heap.
/// Each thread keeps its own lists (worlds of the window tests run on threads of their own); a block may be
/// freed on another thread than it came from, and each thread's lists are returned to the heap at its exit.
namespace FramePool
{

/// The granularity of the size classes.
inline constexpr std::size_t CLASS_BYTES = 64;
/// The largest block kept for reuse.
inline constexpr std::size_t MAX_POOLED_BYTES = 4096;

/// A block of at least `size` bytes (aligned for any ordinary type); throws std::bad_alloc when the heap
/// has none.
void* Allocate(std::size_t size);
/// Gives a block back; `size` is the size it was asked for with.
void Free(void* block, std::size_t size) noexcept;
/// Blocks waiting for reuse on this thread (for tests).
std::size_t FreeBlocks();

/// A standard allocator over the pool (for shared state made with std::allocate_shared).
template <class T> struct Allocator
{
    using value_type = T;
    Allocator() = default;
    template <class U> Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { Free(block, n * sizeof(T)); }
    template <class U> bool operator==(const Allocator<U>&) const noexcept { return true; }
};

} // namespace FramePool

} // namespace engine
