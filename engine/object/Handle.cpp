/*
 * Words one message for both empty and dead handles, then either prints it with a call stack and
 * aborts, or logs it, as SILK_DEVELOPER_BUILD decides.
 */
#include "engine/object/Handle.h"

#include "engine/log/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#if defined(SILK_DEVELOPER_BUILD)
#include <execinfo.h>
#include <unistd.h>

// Present when the program runs under a sanitizer: a symbolised stack.
extern "C" void __sanitizer_print_stack_trace() __attribute__((weak));
#endif

namespace engine
{

void ReportDeadHandle(const char* typeName, bool wasSet, bool* logged)
{
    const std::string what = std::string(wasSet ? "dereferenced a dead handle to " : "dereferenced an empty handle to ") +
                             typeName + (wasSet ? " (its target was destroyed)" : "");
#if defined(SILK_DEVELOPER_BUILD)
    (void)logged;
    std::fprintf(stderr, "silkhold: %s; called from:\n", what.c_str());
    // A weak symbol that nothing defines has a null address, so this test must come before the
    // call.
    if (__sanitizer_print_stack_trace)
        __sanitizer_print_stack_trace();
    else
    {
        void* frames[32];
        const int count = backtrace(frames, 32);
        backtrace_symbols_fd(frames, count, STDERR_FILENO);
    }
    std::fflush(stderr);
    std::abort();
#else
    // Handle's Checked keeps one flag per T, so an empty handle reported first also silences later
    // dead ones of that type.
    if (*logged)
        return;
    *logged = true;
    Log::Error("Handle: " + what + "; the caller goes on without it");
#endif
}

} // namespace engine
