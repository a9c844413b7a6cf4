set(standard_headers
    <algorithm> <any> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <sstream> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)

# velmora_precompile(NAME header...): a precompiled header that the targets made from here on share.
macro(velmora_precompile name)
    add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/precompiled.cpp")
    target_link_libraries(${name} PUBLIC fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${standard_headers} ${ARGN})
    set(precompiled_header ${name})
endmacro()

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/precompiled.cpp" CONTENT "")
velmora_precompile(precompiled)

function(velmora_configure target)
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC fmt::fmt nlohmann_json::nlohmann_json)
    target_precompile_headers(${target} REUSE_FROM ${precompiled_header})
endfunction()

# velmora_library(NAME FOLDER [USES target...] [EXCEPT regex]): every source below the folder, as one library.
function(velmora_library name folder)
    cmake_parse_arguments(arg "" "EXCEPT" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
    endif()
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    velmora_configure(${name})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# A program that runs on the baked resources beside it.
function(velmora_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    velmora_configure(${name})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    add_dependencies(${name} bake)
endfunction()
