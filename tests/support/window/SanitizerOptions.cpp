// The window's libraries (Mesa's software renderer, X11, SDL's video and font start-up) keep allocations for
// the life of the process on purpose; the leak checker is told to leave those alone and still reports ours.
// Mesa's driver is unloaded when the last window closes, after which the checker could no longer tell its
// allocations by name, so the test programs keep it loaded. The software renderer draws on the test's own
// thread: its worker threads, still parked when the process ends, can crash the leak checker's thread stop.

#include <cstdlib>
#include <dlfcn.h>
#include <initializer_list>

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libGLX_mesa\n"
           "leak:libGLX.so\n"
           "leak:libEGL\n"
           "leak:swrast_dri\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libX11\n"
           "leak:libxcb\n"
           "leak:libdbus\n"
           "leak:libfontconfig\n"
           "leak:libglapi\n"
           "leak:libSDL2\n";
}

namespace
{

struct KeepDriverLoaded
{
    KeepDriverLoaded()
    {
        setenv("LP_NUM_THREADS", "0", 0);
        for (const char* name : {"libGLX_mesa.so.0", "libEGL_mesa.so.0", "swrast_dri.so",
                                 "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(name, RTLD_LAZY | RTLD_NODELETE);
    }
} keepDriverLoaded;

} // namespace
