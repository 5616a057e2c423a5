/*
 * Writes lines to one process-wide file, stamping each with the frame count from `Time`; while no
 * file is open, writing does nothing.
 */
#include "engine/core/trace.h"

#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/core/time.h"

namespace engine {
namespace {

// A null pointer is not passed on to `fclose`, so `Close` may be called with nothing open.
std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, std::fclose};

}  // namespace

void Trace::Open(const std::filesystem::path& path) {
  file.reset(std::fopen(path.c_str(), "w"));
  if (!file) throw std::system_error(errno, std::generic_category(), "cannot write the trace " + path.string());
}

void Trace::Close() { file.reset(); }
bool Trace::IsOn() { return file != nullptr; }

void Trace::WriteLine(std::string_view event, std::string_view details) {
  if (!file) return;
  fmt::print(file.get(), "{} {} {}\n", Time::FrameCount(), event, details);
}

}  // namespace engine
