#include "support/temp_folder.h"

#include <stdlib.h>

#include <system_error>

namespace test {
namespace {

/// The system makes the name unique, which no generator of ours can promise: a scripted play seeds them all alike.
std::filesystem::path MadeFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "threegates-XXXXXX").string();
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
  // As a folder is usually made, so that the game's own care for its folders' rights is what the tests see.
  using enum std::filesystem::perms;
  std::filesystem::permissions(name, owner_all | group_read | group_exec | others_read | others_exec);
  return name;
}

}  // namespace

TempFolder::TempFolder() : path(MadeFolder()) {}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace test
