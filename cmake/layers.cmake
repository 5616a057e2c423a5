# A layer is an object library, so that components which register themselves survive linking even when only a
# template names them.

# Precompiled headers hold the standard library and the libraries, none of our own headers, so that an edit to one of
# ours never remakes them: one for the game and its tools, and one that adds the test framework.
option(THREEGATES_PRECOMPILED_HEADER "Build with precompiled headers of the standard library and the libraries" ON)
if(THREEGATES_PRECOMPILED_HEADER)
  # Made without a time, and named to each compile by -include-pch alone, a path that the compiler cache rewrites
  # relative to the build folder like any other. The cache hashes the checksum that cmake/precompile writes beside the
  # header rather than the header itself, which records the folders that it was made in; so clones in other folders
  # share the cached objects. The cache must then overlook the header's own macros.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include-pch <PCH_FILE>)
  list(TRANSFORM CMAKE_CXX_COMPILER_LAUNCHER REPLACE "^CCACHE_SLOPPINESS=" "CCACHE_SLOPPINESS=pch_defines,")
  list(FIND CMAKE_CXX_COMPILER_LAUNCHER ccache cache_at)
  if(cache_at GREATER 0)
    list(INSERT CMAKE_CXX_COMPILER_LAUNCHER ${cache_at} CCACHE_PCH_EXTSUM=1)
  endif()
endif()
set(library_headers
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <list> <map> <memory> <numeric>
  <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <tuple> <unordered_map> <unordered_set>
  <variant> <vector> <fmt/format.h> <nlohmann/json_fwd.hpp>)

# add_precompiled_header(NAME HEADERS ... [LIBRARIES ...]): a header that targets made after `set(precompiled_header
# NAME)` in their folder use. It is made afresh in each build folder, outside the compiler cache.
function(add_precompiled_header name)
  cmake_parse_arguments(arg "" "" "HEADERS;LIBRARIES" ${ARGN})
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PUBLIC fmt::fmt nlohmann_json::nlohmann_json ${arg_LIBRARIES})
  if(THREEGATES_PRECOMPILED_HEADER)
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
    set_target_properties(${name} PROPERTIES
      CXX_COMPILER_LAUNCHER "${PROJECT_SOURCE_DIR}/cmake/precompile;${PROJECT_SOURCE_DIR}")
  endif()
endfunction()

add_precompiled_header(precompiled HEADERS ${library_headers})
set(precompiled_header precompiled)

# Gives a target the settings that all of our code shares, and the sources below the folders that no earlier target has.
function(add_source_folders target)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  if(patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  endif()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  get_property(taken GLOBAL PROPERTY taken_sources)
  list(REMOVE_ITEM sources ${taken})
  set_property(GLOBAL APPEND PROPERTY taken_sources ${sources})
  target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/${precompiled_header}.cpp)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC fmt::fmt nlohmann_json::nlohmann_json)
  if(THREEGATES_PRECOMPILED_HEADER)
    target_precompile_headers(${target} REUSE_FROM ${precompiled_header})
  endif()
endfunction()

# add_layer(NAME FOLDERS ... [USES layers...] [LIBRARIES ...]); link a layer as layer::NAME.
function(add_layer name)
  cmake_parse_arguments(arg "" "" "FOLDERS;USES;LIBRARIES" ${ARGN})
  list(TRANSFORM arg_USES PREPEND layer::)

  add_library(${name} OBJECT)
  add_source_folders(${name} ${arg_FOLDERS})
  target_link_libraries(${name} PRIVATE ${arg_USES} ${arg_LIBRARIES})

  add_library(${name}_link INTERFACE)
  target_sources(${name}_link INTERFACE $<TARGET_OBJECTS:${name}>)
  target_link_libraries(${name}_link INTERFACE ${name} ${arg_USES})
  add_library(layer::${name} ALIAS ${name}_link)
endfunction()

# add_program(NAME [MAIN file] [FOLDERS ...] [USES layers...] [LIBRARIES ...])
function(add_program name)
  cmake_parse_arguments(arg "" "MAIN" "FOLDERS;USES;LIBRARIES" ${ARGN})
  list(TRANSFORM arg_USES PREPEND layer::)

  add_executable(${name} ${arg_MAIN})
  add_source_folders(${name} ${arg_FOLDERS})
  target_link_libraries(${name} PRIVATE ${arg_USES} ${arg_LIBRARIES})
endfunction()
