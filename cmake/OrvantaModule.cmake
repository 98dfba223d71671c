# One static library per source folder; sources are picked up by glob so adding a file needs no CMake edit.

function(orvanta_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
    if(ORVANTA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
        # GCC 12 reports false overflows inside the standard library at -O3; keep them visible, not fatal.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE
                -Wno-error=stringop-overflow -Wno-error=restrict -Wno-error=array-bounds)
        endif()
    endif()
endfunction()

# orvanta_module(NAME DIR dir [DEPS public deps...] [PRIVATE_DEPS private deps...])
function(orvanta_module name)
    cmake_parse_arguments(M "" "DIR" "DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${M_DIR}/*.h)
    if(sources)
        add_library(${name} STATIC ${sources} ${headers})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
        orvanta_warnings(${name})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${M_DEPS} ${M_PRIVATE_DEPS})
    endif()
endfunction()

# orvanta_test(NAME DIR dir DEPS deps... [LABELS labels...])
# Tests labelled "render" need a GL context; the sanitizer run leaves them out.
function(orvanta_test name)
    cmake_parse_arguments(T "" "DIR" "DEPS;LABELS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gmock GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        ORVANTA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        ORVANTA_BINARY_DIR="${PROJECT_BINARY_DIR}")
    orvanta_warnings(${name})
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES LABELS "${T_LABELS}" ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy")
endfunction()

# orvanta_bench(NAME SOURCES... DEPS deps...)
function(orvanta_bench name)
    cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${B_SOURCES})
    target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark benchmark::benchmark_main)
    target_compile_definitions(${name} PRIVATE ORVANTA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    orvanta_warnings(${name})
endfunction()
