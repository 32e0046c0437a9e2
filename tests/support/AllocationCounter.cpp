#include "tests/support/AllocationCounter.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#else
#include <execinfo.h>
#include <unistd.h>
#endif

// g++ pairs the replaced operator delete's free() with the replaced operator new's malloc() wrongly.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace
{
thread_local bool counting = false;
thread_local long allocations = 0;
thread_local bool tracing = false;

// With SILK_TRACE_ALLOCATIONS=N in the environment, the first N counted allocations print where they were
// made, so a failing check says what allocated.
void Count()
{
    if (!counting || tracing) return;
    ++allocations;
    static const long traced = []
    {
        const char* value = std::getenv("SILK_TRACE_ALLOCATIONS");
        return value ? std::atol(value) : 0L;
    }();
    if (allocations > traced) return;
    tracing = true;
    std::fprintf(stderr, "counted allocation %ld:\n", allocations);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_print_stack_trace();
#else
    void* frames[32];
    backtrace_symbols_fd(frames, backtrace(frames, 32), STDERR_FILENO);
#endif
    tracing = false;
}

void* Allocate(std::size_t size)
{
    Count();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    Count();
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return memory;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return Allocate(size);
    }
    catch (...)
    {
        return nullptr;
    }
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

namespace silk::test
{

long AllocationsDuring(const std::function<void()>& work)
{
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations;
}

void AllocateOnceForCheck()
{
    // A new-expression whose result is unused may be removed by the optimiser; a call to the allocation
    // function through a pointer it cannot see through may not.
    static void* (*volatile allocate)(std::size_t) = &::operator new;
    static void (*volatile release)(void*) noexcept = &::operator delete;
    release(allocate(32));
}

} // namespace silk::test
