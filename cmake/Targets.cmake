# The four kinds of target that the tree is made of.

# What every translation unit of the project's own is compiled with.
add_library(zu_options INTERFACE)
target_compile_options(zu_options INTERFACE
    -Wall -Wextra -Werror
    # Exceptions record their source file; keep the build machine's folders out of it.
    "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
target_compile_definitions(zu_options INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
target_include_directories(zu_options INTERFACE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/include")

# zu_add_layer(<name> SOURCES <file>... [LINKS <lower layer>...])
# One layer of the library. It names only the layers below it, and its tests link it alone, so a call upwards fails
# to link.
function(zu_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC zu_options ${arg_LINKS})
    # An export that is defined without its public header in sight, or with other arguments, does not compile.
    target_compile_options(${name} PRIVATE -Wmissing-declarations)
endfunction()

# zu_add_import_library(<name> <file.def>)
# Lets a target import somebody else's DLL, knowing nothing of it but its export list.
function(zu_add_import_library name definitions)
    cmake_path(ABSOLUTE_PATH definitions)
    set(archive "${CMAKE_CURRENT_BINARY_DIR}/lib${name}.a")
    add_custom_command(OUTPUT "${archive}"
        COMMAND "${CMAKE_DLLTOOL}" --input-def "${definitions}" --output-lib "${archive}" --temp-prefix ${name}
        DEPENDS "${definitions}" VERBATIM)
    add_custom_target(${name}_archive DEPENDS "${archive}")
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE "${archive}")
    add_dependencies(${name} ${name}_archive)
endfunction()

# zu_add_standin(<name> FILE <file name> SOURCES <file>... [LINKS <library>...])
# A module that stands in for somebody else's, under the real file name: a program for ".exe", else a DLL.
add_custom_target(standins)
function(zu_add_standin name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILE" "SOURCES;LINKS")
    cmake_path(GET arg_FILE STEM LAST_ONLY stem)
    cmake_path(GET arg_FILE EXTENSION LAST_ONLY extension)
    if(extension STREQUAL ".exe")
        add_executable(${name} ${arg_SOURCES})
    else()
        add_library(${name} SHARED ${arg_SOURCES})
        target_link_libraries(${name} PRIVATE unloadable_runtime)
    endif()
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME "${stem}" SUFFIX "${extension}")
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PRIVATE zu_options ${arg_LINKS})
    add_dependencies(standins ${name})
endfunction()

# zu_add_tests(<name> SOURCES <file>... [LINKS <library>...] [PARTS <count>])
# The test program <name>_tests. CTest runs each test in a process of its own, as <name>.<Suite>.<Test>. So that a test
# which leans on what an earlier one left in its process fails too, it also runs them many to a process, shuffled and
# twice over: the whole program as <name>.AllInOneProcess or, with PARTS, each of that many shares of its tests as
# <name>.InOneProcess.<k>of<count>, side by side. The share is GoogleTest's shard k of count, chosen by the variables
# GTEST_TOTAL_SHARDS=<count> and GTEST_SHARD_INDEX=<k - 1>. Such a run prints the seed of each round, which
# --gtest_random_seed=<seed> replays. Only its exit code counts, so disabled tests and death tests do not fail it.
function(zu_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PARTS" "SOURCES;LINKS")
    add_executable(${name}_tests ${arg_SOURCES})
    target_link_libraries(${name}_tests PRIVATE test_support ${arg_LINKS})
    add_dependencies(${name}_tests standins)
    gtest_discover_tests(${name}_tests TEST_PREFIX "${name}." NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)

    set(command ${name}_tests --gtest_shuffle --gtest_repeat=2)
    if(NOT arg_PARTS)
        add_test(NAME ${name}.AllInOneProcess COMMAND ${command})
        set(runs ${name}.AllInOneProcess)
    else()
        set(runs)
        foreach(part RANGE 1 ${arg_PARTS})
            set(run ${name}.InOneProcess.${part}of${arg_PARTS})
            math(EXPR shard "${part} - 1")
            add_test(NAME ${run} COMMAND ${command})
            set_tests_properties(${run} PROPERTIES
                ENVIRONMENT "GTEST_TOTAL_SHARDS=${arg_PARTS};GTEST_SHARD_INDEX=${shard}")
            list(APPEND runs ${run})
        endforeach()
    endif()
    # The longest runs start first, beside the single tests.
    set_tests_properties(${runs} PROPERTIES TIMEOUT 1800 COST 1000)
endfunction()
