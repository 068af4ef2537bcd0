# Installs the build, then compiles and runs a caller that sees nothing but what was installed.

function(run)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
    set(output "${output}" PARENT_SCOPE)
endfunction()

function(expect_equal actual expected)
    if(NOT "${actual}" STREQUAL "${expected}")
        message(FATAL_ERROR "Expected \"${expected}\", got \"${actual}\".")
    endif()
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}")
file(GLOB_RECURSE files RELATIVE "${PREFIX}" "${PREFIX}/*")
expect_equal("${files}"
    "bin/zu_vantor_qd.dll;include/zu_vantor_qd.h;include/zu_vantor_qd_cpp.h;lib/libzu_vantor_qd.dll.a")

set(strictly -pedantic -Wall -Wextra -Werror)
foreach(header zu_vantor_qd.h zu_vantor_qd_cpp.h)
    run("${CXX}" -std=c++20 ${strictly} -fsyntax-only -include "${PREFIX}/include/${header}" -x c++ /dev/null)
endforeach()
run("${CC}" -std=c99 ${strictly} -Wstrict-prototypes "${CMAKE_CURRENT_LIST_DIR}/Caller.c" -o "${PREFIX}/bin/caller.exe"
    "-I${PREFIX}/include" "-L${PREFIX}/lib" -lzu_vantor_qd -lversion)

# The installed DLL is beside the caller, and so found first. The networking stack is found on the path.
set(ENV{WINEPATH} "Z:${BUILD}/bin")
run(${EMULATOR} "${PREFIX}/bin/caller.exe")
expect_equal("${output}" "${VERSION}")
