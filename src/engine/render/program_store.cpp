#include "engine/render/program_store.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <system_error>

#include "engine/core/crypto.h"
#include "engine/core/files.h"

namespace engine::gl {
namespace {

/// Changed whenever the layout of a file changes, so that older files are built again.
constexpr std::string_view Heading = "Three Gates program 1";
/// The heading, the sources' hash, the driver's hash, the binary's format and the binary's hash, a line each.
constexpr std::size_t HeaderLines = 5;
/// Enough of the sources' hash to tell the files apart.
constexpr std::size_t FileNameDigits = 32;

std::string SourcesHash(std::string_view vertexSource, std::string_view fragmentSource) {
  // The lengths keep a pair from passing for another that splits the same text elsewhere.
  return Sha256Hex(
      fmt::format("{}\n{}{}\n{}", vertexSource.size(), vertexSource, fragmentSource.size(), fragmentSource));
}

std::optional<std::uint32_t> ParseFormat(std::string_view text) {
  std::uint32_t format = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), format);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return format;
}

}  // namespace

ProgramStore::ProgramStore(std::filesystem::path folder, std::string driver)
    : folder(std::move(folder)), driver(Sha256Hex(driver)) {}

std::filesystem::path ProgramStore::FileOf(std::string_view vertexSource, std::string_view fragmentSource) const {
  return folder / (SourcesHash(vertexSource, fragmentSource).substr(0, FileNameDigits) + ".program");
}

std::optional<ProgramBinary> ProgramStore::Find(std::string_view vertexSource, std::string_view fragmentSource) const {
  if (folder.empty()) return std::nullopt;
  const auto kept = ReadFile(FileOf(vertexSource, fragmentSource));
  if (!kept) return std::nullopt;

  std::array<std::string_view, HeaderLines> lines;
  std::string_view rest = *kept;
  for (auto& line : lines) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
  }
  const auto& [heading, sources, madeBy, formatText, bytesHash] = lines;
  const auto format = ParseFormat(formatText);
  if (heading != Heading || sources != SourcesHash(vertexSource, fragmentSource) || madeBy != driver || !format ||
      rest.empty() || bytesHash != Sha256Hex(rest)) {
    return std::nullopt;
  }
  return ProgramBinary{.format = *format, .bytes = std::string(rest)};
}

void ProgramStore::Keep(std::string_view vertexSource, std::string_view fragmentSource,
                        const ProgramBinary& binary) const {
  if (folder.empty() || binary.bytes.empty()) return;
  const std::string file = fmt::format("{}\n{}\n{}\n{}\n{}\n{}", Heading, SourcesHash(vertexSource, fragmentSource),
                                       driver, binary.format, Sha256Hex(binary.bytes), binary.bytes);
  try {
    // Unsynced: a file that a power cut leaves short fails its hash, and is built again.
    MakeFolders(folder);
    WriteFile(FileOf(vertexSource, fragmentSource), file);
  } catch (const std::system_error&) {
    // The next start builds it again.
  }
}

void ProgramStore::Forget(std::string_view vertexSource, std::string_view fragmentSource) const {
  if (folder.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(FileOf(vertexSource, fragmentSource), ignored);
}

}  // namespace engine::gl
