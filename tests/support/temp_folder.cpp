#include "support/temp_folder.h"

#include "engine/core/crypto.h"

namespace test {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / ("threegates-" + engine::NewGuid())) {
  std::filesystem::create_directories(path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace test
