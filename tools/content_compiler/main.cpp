#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "content_compiler/build.h"

// Lettered sprites make the SVG library load fontconfig, which keeps its configuration until the process ends, behind
// offsets that the leak checker cannot follow. The leak checker asks for these two by name.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// NOLINTEND(bugprone-reserved-identifier)

// NOLINTNEXTLINE(bugprone-exception-escape): it catches what its work throws; the rest would be a fault of ours
int main(int argc, char** argv) {
  CLI::App options("Compiles the content of Three Gates.");
  std::string source, output, cache;
  options.add_option("--source", source, "The content folder")->required()->check(CLI::ExistingDirectory);
  options.add_option("--output", output, "Where the packs are written")->required();
  options.add_option("--cache", cache, "Where slow results are kept between builds")->required();
  CLI11_PARSE(options, argc, argv);

  content::Build build(source, output, cache);
  if (build.Run()) return 0;
  for (const std::string& error : build.Errors()) fmt::print(stderr, "error: {}\n", error);
  return 1;
}
