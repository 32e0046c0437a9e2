#include "engine/routine/FramePool.h"

#include <array>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define SILK_POISON(block, bytes) ASAN_POISON_MEMORY_REGION(block, bytes)
#define SILK_UNPOISON(block, bytes) ASAN_UNPOISON_MEMORY_REGION(block, bytes)
#else
#define SILK_POISON(block, bytes) ((void)(block), (void)(bytes))
#define SILK_UNPOISON(block, bytes) ((void)(block), (void)(bytes))
#endif

namespace engine::FramePool
{

namespace
{

constexpr std::size_t CLASS_COUNT = MAX_POOLED_BYTES / CLASS_BYTES;

// A free block holds the link to the next one in its first bytes; the rest stays poisoned under the
// address sanitizer, so a routine's frame used after it ended is still caught.
struct FreeBlock
{
    FreeBlock* next;
};

// Set once this thread's lists are gone (a thread's last frames may be freed by objects that outlive them,
// such as a static world at exit): from then on blocks go straight back to the heap.
thread_local bool listsGone = false;

struct Lists
{
    std::array<FreeBlock*, CLASS_COUNT> heads{};
    std::size_t count = 0;

    ~Lists()
    {
        listsGone = true;
        for (FreeBlock*& head : heads)
            while (head)
            {
                FreeBlock* block = head;
                head = block->next;
                ::operator delete(static_cast<void*>(block));
            }
    }
};

thread_local Lists lists;

// The class of a size (0 for 1..64 bytes), or CLASS_COUNT for blocks that are not pooled.
std::size_t ClassOf(std::size_t size)
{
    if (size == 0) size = 1;
    return size > MAX_POOLED_BYTES ? CLASS_COUNT : (size - 1) / CLASS_BYTES;
}

} // namespace

void* Allocate(std::size_t size)
{
    const std::size_t cls = ClassOf(size);
    if (cls == CLASS_COUNT || listsGone) return ::operator new(cls == CLASS_COUNT ? size : (cls + 1) * CLASS_BYTES);
    if (FreeBlock* block = lists.heads[cls])
    {
        SILK_UNPOISON(block, (cls + 1) * CLASS_BYTES);
        lists.heads[cls] = block->next;
        --lists.count;
        return block;
    }
    return ::operator new((cls + 1) * CLASS_BYTES);
}

void Free(void* block, std::size_t size) noexcept
{
    if (!block) return;
    const std::size_t cls = ClassOf(size);
    if (cls == CLASS_COUNT || listsGone)
    {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = lists.heads[cls];
    lists.heads[cls] = freed;
    ++lists.count;
    SILK_POISON(reinterpret_cast<unsigned char*>(block) + sizeof(FreeBlock),
                (cls + 1) * CLASS_BYTES - sizeof(FreeBlock));
}

std::size_t FreeBlocks()
{
    return listsGone ? 0 : lists.count;
}

} // namespace engine::FramePool
