# These three are part of the save format: a build with other values cannot read the files that players already have.
set(THREEGATES_SAVE_KEY "q7Vd2LmXe9TzR4hB" CACHE STRING "The key of the save files' cipher: 16 ASCII characters")
set(THREEGATES_SAVE_IV "Nw5cJ8uPa3KyG6sF" CACHE STRING "The cipher's initialisation vector: 16 ASCII characters")
set(THREEGATES_MASK "0x5D3C71E69AB4C62F" CACHE STRING "The 64 bits that saved numbers are masked with")

set_source_files_properties(${PROJECT_SOURCE_DIR}/src/frame/masking/save_secrets.cpp PROPERTIES
  COMPILE_DEFINITIONS "SAVE_KEY=\"${THREEGATES_SAVE_KEY}\";SAVE_IV=\"${THREEGATES_SAVE_IV}\";SAVE_MASK=${THREEGATES_MASK}"
  SKIP_PRECOMPILE_HEADERS ON)
