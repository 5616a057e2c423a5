/*
 * Gives other programs a temporary folder to work in, which lasts as long as the object. Callers
 * exchange files with a program through Write and Read, and Run starts it there, waits for its end
 * and collects its output through a file in the same folder.
 */
#include "content_compiler/scratch_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace content {
namespace {

constexpr const char* PrintedFile = "printed.txt";

}  // namespace

ScratchFolder::ScratchFolder() {
  // mkdtemp replaces the X's in place, so the pattern must be writable and holds the real name
  // afterwards.
  std::string pattern = std::filesystem::temp_directory_path() / "threegates-content-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path = pattern;
}

ScratchFolder::~ScratchFolder() {
  // With an error code the removal reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

void ScratchFolder::Write(std::string_view fileName, std::string_view bytes) const {
  engine::ReplaceFile(path / fileName, bytes);
}

std::string ScratchFolder::Read(std::string_view fileName) const {
  auto bytes = engine::ReadFile(path / fileName);
  if (!bytes) throw std::runtime_error(fmt::format("no {} was made", fileName));
  return std::move(*bytes);
}

std::string ScratchFolder::Run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  // The pointers lead into command, which is this call's own copy and stays unchanged until the
  // program has started.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t setUp;
  posix_spawn_file_actions_init(&setUp);
  // The actions run in this order in the child: the output file's relative name needs the new
  // folder, and errors can join the output only once that is open.
  posix_spawn_file_actions_addchdir_np(&setUp, path.c_str());
  posix_spawn_file_actions_addopen(&setUp, STDOUT_FILENO, PrintedFile, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&setUp, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &setUp, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&setUp);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

  // Stays nonzero if waitpid fails, so that counts as a failure too. The output is read before the
  // status is checked, because the error message quotes it.
  int status = -1;
  waitpid(child, &status, 0);
  const std::string printed(engine::Trim(Read(PrintedFile)));
  if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}", command[0], printed));
  return printed;
}

}  // namespace content
