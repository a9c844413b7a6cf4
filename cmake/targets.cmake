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

# Replaces a list of sources by files that each include several neighbours from one folder. Reading the headers is
# most of a file's cost, so this builds several times faster; in return, private names must be unique in a folder.
# CMake's own unity build writes absolute paths, which would keep checkouts from sharing ccache.
function(velmora_batch name variable)
    if(NOT VELMORA_BATCH)
        return()
    endif()
    set(batches "")
    foreach(source IN LISTS ${variable})
        file(RELATIVE_PATH relative "${CMAKE_CURRENT_SOURCE_DIR}" "${source}")
        cmake_path(GET relative PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "${folder}" folder)
        math(EXPR number "(0${count_${folder}}) / ${VELMORA_BATCH}")
        math(EXPR count_${folder} "0${count_${folder}} + 1")
        string(APPEND text_${folder}_${number} "#include \"${relative}\"\n")
        list(APPEND batches ${folder}_${number})
    endforeach()
    list(REMOVE_DUPLICATES batches)
    set(files "")
    foreach(batch IN LISTS batches)
        file(CONFIGURE OUTPUT "batches/${name}/${batch}.cpp" CONTENT "${text_${batch}}" @ONLY)
        list(APPEND files "${CMAKE_CURRENT_BINARY_DIR}/batches/${name}/${batch}.cpp")
    endforeach()
    # Outside the main file, GCC takes a file-private type for a header's.
    set_source_files_properties(${files} PROPERTIES
        INCLUDE_DIRECTORIES "${CMAKE_CURRENT_SOURCE_DIR}" COMPILE_OPTIONS -Wno-subobject-linkage)
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# velmora_library(NAME FOLDER [BATCHED] [USES target...] [EXCEPT regex]): every source below the folder, as one library.
function(velmora_library name folder)
    cmake_parse_arguments(arg "BATCHED" "EXCEPT" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
    endif()
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
        return()
    endif()
    if(arg_BATCHED)
        velmora_batch(${name} sources)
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
