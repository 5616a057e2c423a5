#include "engine/render/program_store.h"

#include <fmt/format.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <map>
#include <system_error>

#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace engine::gl {
namespace {

/// Changed whenever the layout of a file changes, so that older files are built again.
constexpr std::string_view Heading = "Three Gates program 1";
/// The heading, the sources' hash, the driver's hash, the binary's format and the binary's hash, a line each.
constexpr std::size_t HeaderLines = 5;
/// Enough of the sources' hash to tell the files apart.
constexpr std::size_t FileNameDigits = 32;
/// Far above what any driver gives out for one program: a larger file is not read.
constexpr std::uintmax_t MaxFileBytes = 16 << 20;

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

/// GLSL's names of the types that a program's interface may hold.
std::uint32_t TypeOf(std::string_view name) {
  static const std::map<std::string_view, std::uint32_t, std::less<>> types = {
      {"float", GL_FLOAT},
      {"vec2", GL_FLOAT_VEC2},
      {"vec3", GL_FLOAT_VEC3},
      {"vec4", GL_FLOAT_VEC4},
      {"int", GL_INT},
      {"ivec2", GL_INT_VEC2},
      {"ivec3", GL_INT_VEC3},
      {"ivec4", GL_INT_VEC4},
      {"uint", GL_UNSIGNED_INT},
      {"uvec2", GL_UNSIGNED_INT_VEC2},
      {"uvec3", GL_UNSIGNED_INT_VEC3},
      {"uvec4", GL_UNSIGNED_INT_VEC4},
      {"bool", GL_BOOL},
      {"bvec2", GL_BOOL_VEC2},
      {"bvec3", GL_BOOL_VEC3},
      {"bvec4", GL_BOOL_VEC4},
      {"mat2", GL_FLOAT_MAT2},
      {"mat3", GL_FLOAT_MAT3},
      {"mat4", GL_FLOAT_MAT4},
      {"mat2x3", GL_FLOAT_MAT2x3},
      {"mat2x4", GL_FLOAT_MAT2x4},
      {"mat3x2", GL_FLOAT_MAT3x2},
      {"mat3x4", GL_FLOAT_MAT3x4},
      {"mat4x2", GL_FLOAT_MAT4x2},
      {"mat4x3", GL_FLOAT_MAT4x3},
      {"sampler2D", GL_SAMPLER_2D},
      {"sampler3D", GL_SAMPLER_3D},
      {"samplerCube", GL_SAMPLER_CUBE},
      {"sampler2DShadow", GL_SAMPLER_2D_SHADOW},
      {"sampler2DArray", GL_SAMPLER_2D_ARRAY},
      {"isampler2D", GL_INT_SAMPLER_2D},
      {"usampler2D", GL_UNSIGNED_INT_SAMPLER_2D},
  };
  const auto type = types.find(name);
  return type == types.end() ? 0 : type->second;
}

/// The source without comments, with a space in place of each.
std::string WithoutComments(std::string_view source) {
  std::string text;
  for (std::size_t at = 0; at < source.size();) {
    if (source.substr(at, 2) == "//") {
      at = std::min(source.find('\n', at), source.size());
    } else if (source.substr(at, 2) == "/*") {
      const auto end = source.find("*/", at + 2);
      at = end == source.npos ? source.size() : end + 2;
      text += ' ';
    } else {
      text += source[at++];
    }
  }
  return text;
}

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

/// Names, numbers and single marks.
std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  for (std::size_t at = 0; at < text.size();) {
    if (std::isspace(static_cast<unsigned char>(text[at])) != 0) {
      ++at;
    } else if (IsNameCharacter(text[at])) {
      const std::size_t start = at;
      while (at < text.size() && IsNameCharacter(text[at])) ++at;
      tokens.push_back(text.substr(start, at - start));
    } else {
      tokens.push_back(text.substr(at++, 1));
    }
  }
  return tokens;
}

using Defines = std::map<std::string, long, std::less<>>;

/// An array's length: sums of products of numbers and defined names. 0 when it is anything else.
int LengthOf(std::span<const std::string_view> tokens, const Defines& defines) {
  long sum = 0, product = 1;
  bool isValue = false;
  for (const auto token : tokens) {
    if (token == "*" && isValue) {
      isValue = false;
    } else if (token == "+" && isValue) {
      sum += product;
      product = 1;
      isValue = false;
    } else if (!isValue) {
      long value = 0;
      const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
      if (error != std::errc() || end != token.data() + token.size()) {
        const auto defined = defines.find(token);
        if (defined == defines.end()) return 0;
        value = defined->second;
      }
      product *= value;
      if (product <= 0 || product > 1 << 20) return 0;
      isValue = true;
    } else {
      return 0;
    }
  }
  sum += product;
  return isValue && sum <= 1 << 20 ? static_cast<int>(sum) : 0;
}

/// The declarations at the top level of one shader, and how often each name is written in it.
void Declarations(std::string_view source, bool isVertex, ProgramInterface& declared,
                  std::map<std::string, int, std::less<>>& written) {
  Defines defines;
  std::string body;
  const std::string text = WithoutComments(source);
  for (const auto line : Split(text, '\n')) {
    const auto tokens = Tokens(line);
    if (tokens.size() >= 3 && tokens[0] == "#" && tokens[1] == "define") {
      long value = 0;
      const auto number = tokens.size() == 4 ? tokens[3] : std::string_view();
      if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc()) {
        defines[std::string(tokens[2])] = value;
      }
    }
    if (!tokens.empty() && tokens[0] == "#") continue;
    body += line;
    body += '\n';
  }
  const auto tokens = Tokens(body);
  for (const auto token : tokens) ++written[std::string(token)];
  std::vector<std::string_view> statement;
  int depth = 0;
  for (const auto token : tokens) {
    // What is in braces is a function's body, or a block's, and ends whatever came before it.
    if (token == "{" || token == "}") {
      depth += token == "{" ? 1 : -1;
      statement.clear();
      continue;
    }
    if (depth > 0) continue;
    if (token != ";") {
      statement.push_back(token);
      continue;
    }
    // A declaration: its qualifiers, its type and its names, each with its length.
    std::size_t at = 0;
    ProgramVariable::Kind kind{};
    bool isInterface = false;
    while (at < statement.size()) {
      const auto word = statement[at];
      if (word == "layout") {
        while (at < statement.size() && statement[at] != ")") ++at;
        ++at;
      } else if (word == "uniform") {
        kind = ProgramVariable::Kind::Uniform;
        isInterface = true;
        ++at;
      } else if (word == "in") {
        kind = ProgramVariable::Kind::Attribute;
        isInterface = isVertex;
        ++at;
      } else if (word == "flat" || word == "smooth" || word == "centroid" || word == "invariant" || word == "highp" ||
                 word == "mediump" || word == "lowp") {
        ++at;
      } else {
        break;
      }
    }
    if (isInterface && at + 1 < statement.size()) {
      const std::uint32_t type = TypeOf(statement[at++]);
      while (at < statement.size()) {
        ProgramVariable variable{.kind = kind, .name = std::string(statement[at++]), .type = type};
        if (at < statement.size() && statement[at] == "[") {
          const std::size_t open = ++at;
          while (at < statement.size() && statement[at] != "]") ++at;
          variable.size = LengthOf(std::span(statement).subspan(open, at - open), defines);
          ++at;
        }
        declared.push_back(std::move(variable));
        if (at < statement.size() && statement[at] == ",") ++at;
      }
    }
    statement.clear();
  }
}

}  // namespace

ProgramInterface ReadInterface(std::string_view vertexSource, std::string_view fragmentSource) {
  ProgramInterface declared;
  std::map<std::string, int, std::less<>> written;
  Declarations(vertexSource, true, declared, written);
  Declarations(fragmentSource, false, declared, written);
  // A name written only where it is declared is never read, and a driver leaves it out.
  std::map<std::string, int, std::less<>> declarations;
  for (const auto& variable : declared) ++declarations[variable.name];
  std::erase_if(declared,
                [&](const ProgramVariable& variable) { return written[variable.name] <= declarations[variable.name]; });
  std::ranges::sort(declared);
  const auto [first, last] = std::ranges::unique(declared);
  declared.erase(first, last);
  return declared;
}

bool Fits(const ProgramInterface& linked, const ProgramInterface& read) {
  // An input that feeds only what the other shader never reads may be left out too, but never a uniform that is read.
  return std::ranges::includes(read, linked) && std::ranges::all_of(read, [&linked](const ProgramVariable& variable) {
           return variable.kind == ProgramVariable::Kind::Attribute || std::ranges::binary_search(linked, variable);
         });
}

ProgramStore::ProgramStore(std::filesystem::path folder, std::string driver)
    : folder(std::move(folder)), driver(Sha256Hex(driver)) {}

std::filesystem::path ProgramStore::FileOf(std::string_view vertexSource, std::string_view fragmentSource) const {
  return folder / (SourcesHash(vertexSource, fragmentSource).substr(0, FileNameDigits) + ".program");
}

bool ProgramStore::IsUsable() const {
  // Not through a link, which may lead anywhere among the user's files.
  std::error_code error;
  return !folder.empty() && !std::filesystem::is_symlink(folder, error);
}

std::optional<ProgramBinary> ProgramStore::Find(std::string_view vertexSource, std::string_view fragmentSource) const {
  if (!IsUsable()) return std::nullopt;
  const auto kept = ReadDataFile(FileOf(vertexSource, fragmentSource), MaxFileBytes);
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
  if (!IsUsable() || binary.bytes.empty()) return;
  const std::string file = fmt::format("{}\n{}\n{}\n{}\n{}\n{}", Heading, SourcesHash(vertexSource, fragmentSource),
                                       driver, binary.format, Sha256Hex(binary.bytes), binary.bytes);
  if (file.size() > MaxFileBytes) return;
  try {
    // Unsynced: a file that a power cut leaves short fails its hash, and is built again.
    ReplaceFile(FileOf(vertexSource, fragmentSource), file, Durability::Unsynced);
  } catch (const std::system_error&) {
    // The next start builds it again.
  }
}

void ProgramStore::Forget(std::string_view vertexSource, std::string_view fragmentSource) const {
  if (!IsUsable()) return;
  std::error_code ignored;
  // A link goes itself, never what it leads to.
  std::filesystem::remove(FileOf(vertexSource, fragmentSource), ignored);
}

}  // namespace engine::gl
