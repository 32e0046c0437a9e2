# Navigation meshes come from Debian's librecast-dev (Recast, Detour and Detour's tile cache).
# silk_recast is the one target the engine's nav module links.
#
# The package ships plain headers under include/recastnavigation/ and shared libraries, with no CMake
# config and no pkg-config file, so the pieces are found one by one.
find_path(SILK_RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation)
find_path(SILK_DETOUR_INCLUDE_DIR DetourNavMeshQuery.h PATH_SUFFIXES recastnavigation)
find_library(SILK_RECAST_LIBRARY NAMES Recast)
find_library(SILK_DETOUR_LIBRARY NAMES Detour)
find_library(SILK_DETOUR_TILE_CACHE_LIBRARY NAMES DetourTileCache)

if(NOT SILK_RECAST_INCLUDE_DIR OR NOT SILK_DETOUR_INCLUDE_DIR OR NOT SILK_RECAST_LIBRARY OR NOT SILK_DETOUR_LIBRARY
   OR NOT SILK_DETOUR_TILE_CACHE_LIBRARY)
    message(FATAL_ERROR "Recast/Detour not found: install the Debian package librecast-dev (scripts/setup does)")
endif()

add_library(silk_recast INTERFACE)
# SYSTEM: the library's own headers are not held to our warning flags.
target_include_directories(silk_recast SYSTEM INTERFACE ${SILK_RECAST_INCLUDE_DIR} ${SILK_DETOUR_INCLUDE_DIR})
target_link_libraries(silk_recast INTERFACE ${SILK_DETOUR_TILE_CACHE_LIBRARY} ${SILK_DETOUR_LIBRARY}
                      ${SILK_RECAST_LIBRARY})
