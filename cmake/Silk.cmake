# Helpers shared by the engine, the game and the tests.
#
# silk_module(<name> [DIRS <folders>...] [DEPS <targets>...] [PUBLIC_LIBS <libs>...])
#   A static library "engine_<name>" from every source in engine/<name>/, or in
#   the engine folders DIRS names when a module spans several.
#   Modules register components and assets at static-initialisation time, so
#   everything that links them takes them whole (see silk_link_whole).
function(silk_module name)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS;PUBLIC_LIBS" ${ARGN})
    if(NOT ARG_DIRS)
        set(ARG_DIRS ${name})
    endif()
    set(sources "")
    foreach(dir ${ARG_DIRS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(sources)
        add_library(engine_${name} STATIC ${sources})
        target_include_directories(engine_${name} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(engine_${name} PUBLIC ${ARG_DEPS} ${ARG_PUBLIC_LIBS})
    else()
        add_library(engine_${name} INTERFACE)
        target_include_directories(engine_${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(engine_${name} INTERFACE ${ARG_DEPS} ${ARG_PUBLIC_LIBS})
    endif()
    set_property(GLOBAL APPEND PROPERTY SILK_ENGINE_MODULES engine_${name})
endfunction()

# Links <target> against static libraries taken whole, so that their static
# registrations (components, assets) survive the linker.
function(silk_link_whole target)
    foreach(lib ${ARGN})
        get_target_property(kind ${lib} TYPE)
        if(kind STREQUAL "STATIC_LIBRARY")
            target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
        else()
            target_link_libraries(${target} PRIVATE ${lib})
        endif()
    endforeach()
endfunction()

# silk_test(<name> DIR <dir> [DEPS <targets>...])
#   One GoogleTest executable "test_<name>" from every source in <dir>.
function(silk_test name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ARG_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(test_${name} ${sources})
    silk_link_whole(test_${name} ${ARG_DEPS})
    target_link_libraries(test_${name} PRIVATE silk_test_support GTest::gtest GTest::gtest_main)
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "SILK_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content")
endfunction()
