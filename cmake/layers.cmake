# A layer is an object library, so that components which register themselves survive linking even when only a
# template names them.

# One precompiled header serves every target. Under a compiler cache it is off unless asked for: the header records
# the folder it was made in, so every object made with it would be cached for one build folder only, and the clones
# that share one cache would each rebuild everything. A one-off build from scratch gains from it (README).
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(precompiled_by_default OFF)
else()
  set(precompiled_by_default ON)
endif()
option(THREEGATES_PRECOMPILED_HEADER "Build with one precompiled header; under ccache its objects are cached per folder"
       ${precompiled_by_default})
if(THREEGATES_PRECOMPILED_HEADER)
  # Left without a time, the header's objects can be cached; the cache must then overlook the header's own macros.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  list(TRANSFORM CMAKE_CXX_COMPILER_LAUNCHER REPLACE "^CCACHE_SLOPPINESS=" "CCACHE_SLOPPINESS=pch_defines,")
else()
  set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt nlohmann_json::nlohmann_json)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <list> <map> <memory> <numeric>
  <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <tuple> <unordered_map> <unordered_set>
  <variant> <vector> <fmt/format.h> <nlohmann/json_fwd.hpp>)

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
  target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC fmt::fmt nlohmann_json::nlohmann_json)
  if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} REUSE_FROM precompiled)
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
