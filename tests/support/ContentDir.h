#pragma once

#include <cstdlib>
#include <filesystem>

namespace silk::test
{

/// The game's content the tests boot from: SILK_CONTENT_DIR when it is set, else the source tree's.
inline std::filesystem::path ContentDir()
{
    const char* content = std::getenv("SILK_CONTENT_DIR");
    return content != nullptr && *content != '\0' ? std::filesystem::path(content)
                                                   : std::filesystem::path(SILK_CONTENT_DIR);
}

} // namespace silk::test
