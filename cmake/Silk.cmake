# Helpers shared by the engine, the game and the tests.
#
# Our libraries are object libraries: components and settings assets register
# themselves at static-initialisation time, and a static archive would let the
# linker drop them. Object files only reach a program that names the library
# directly, so silk_link_whole adds the whole dependency closure.

# silk_module(<name> [DIRS <folders>...] [DEPS <our libraries>...] [PUBLIC_LIBS <system libs>...])
#   The object library "engine_<name>" from every source in engine/<name>/, or in
#   the engine folders DIRS names when a module spans several.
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
    silk_library(engine_${name} SOURCES ${sources} DEPS ${ARG_DEPS} PUBLIC_LIBS ${ARG_PUBLIC_LIBS})
    set_property(GLOBAL APPEND PROPERTY SILK_ENGINE_MODULES engine_${name})
endfunction()

# silk_library(<target> SOURCES <files>... [DEPS <our libraries>...] [PUBLIC_LIBS <system libs>...])
function(silk_library target)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_LIBS" ${ARGN})
    if(ARG_SOURCES)
        add_library(${target} OBJECT ${ARG_SOURCES})
        target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${target} PUBLIC ${ARG_DEPS} ${ARG_PUBLIC_LIBS})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${target} INTERFACE ${ARG_DEPS} ${ARG_PUBLIC_LIBS})
    endif()
    set_property(GLOBAL PROPERTY SILK_DEPS_${target} ${ARG_DEPS})
endfunction()

# The libraries <libs> and everything they depend on, each once, into <out>.
function(silk_closure out)
    set(result "")
    set(queue ${ARGN})
    while(queue)
        list(POP_FRONT queue lib)
        if(lib IN_LIST result)
            continue()
        endif()
        list(APPEND result ${lib})
        get_property(deps GLOBAL PROPERTY SILK_DEPS_${lib})
        list(APPEND queue ${deps})
    endwhile()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# Links the program <target> with the object files of <libs> and of all they depend on.
function(silk_link_whole target)
    silk_closure(all ${ARGN})
    target_link_libraries(${target} PRIVATE ${all})
endfunction()

# silk_test(<name> DIR <dir> [DEPS <our libraries>...] [SOURCES <more files>...] [LABELS <labels>...] [SERIAL])
#   One GoogleTest program "test_<name>" from every source in <dir> (and SOURCES); its tests carry LABELS, and
#   with SERIAL each runs with no other test beside it.
function(silk_test name)
    cmake_parse_arguments(ARG "SERIAL" "DIR" "DEPS;SOURCES;LABELS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ARG_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(test_${name} ${sources} ${ARG_SOURCES})
    silk_link_whole(test_${name} ${ARG_DEPS})
    target_link_libraries(test_${name} PRIVATE silk_test_support GTest::gtest GTest::gtest_main GTest::gmock)
    set(labels "")
    if(ARG_LABELS)
        set(labels LABELS ${ARG_LABELS})
    endif()
    set(serial "")
    if(ARG_SERIAL)
        set(serial RUN_SERIAL TRUE)
    endif()
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "SILK_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content" ${labels} ${serial})
endfunction()
