# Compiler settings, and the two kinds of target that the project is made of.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Many results depend on true single-precision steps, so nothing may be fused.
# Designated initialisers are meant to leave fields at their defaults.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
# At -O2, g++ 12 reports impossible overlaps, sizes and bounds in inlined std::string copies (its bugs 105329 and 105651).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(common_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges>
    <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/common.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

# Gives `target` every source under FOLDERS but the two programs' main files, and links it to USES.
function(fill_target target)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES" ${ARGN})
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "(app|playtest)/main\\.cpp$")
    if(NOT sources)
        file(CONFIGURE OUTPUT empty.cpp CONTENT "")
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC ${arg_USES})
    target_precompile_headers(${target} PRIVATE ${common_headers})
endfunction()

function(add_tier name)
    add_library(${name} STATIC)
    fill_target(${name} ${ARGN})
endfunction()

function(add_program name)
    add_executable(${name})
    fill_target(${name} ${ARGN})
endfunction()
