#pragma once

#include <functional>

namespace silk::test
{

/// Counts the heap allocations made on the calling thread while work runs (other threads, such as the
/// preferences writer, are not counted). Needs tests/support/AllocationCounter.cpp in the test program, which
/// replaces the global operator new.
long AllocationsDuring(const std::function<void()>& work);

/// Makes one heap allocation that no optimiser can remove, so that a test can check the counter sees it.
void AllocateOnceForCheck();

} // namespace silk::test
