#include "support/temp_folder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace test {

namespace {

/// Made by the system, not named from the game's random numbers: a scripted play seeds those, and two tests with one
/// seed, side by side or one after the other, must still get folders of their own.
std::filesystem::path MakeUniqueFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "threegates-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "make a temporary folder");
  return pattern;
}

}  // namespace

TempFolder::TempFolder() : path(MakeUniqueFolder()) {}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace test
