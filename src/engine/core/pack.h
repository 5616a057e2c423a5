#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view BuiltInPackName = "builtin.pack";

/// A file of compiled assets: the built-in content, or one downloadable bundle.
class Pack {
 public:
  struct Entry {
    std::string_view kind;
    std::string_view address;
    std::string_view bytes;
  };

  static std::string Encode(std::span<const Entry> entries);
  /// Both throw `std::runtime_error` with the reason when the bytes are not one whole pack.
  static std::shared_ptr<const Pack> Decode(std::string bytes);
  /// Maps the file rather than reading it, so that only the assets that are used are ever read from the disk. The file
  /// is replaced by renaming another over it, never written in place, so the mapping keeps its bytes.
  static std::shared_ptr<const Pack> Open(const std::filesystem::path& file);

  Pack();
  Pack(const Pack&) = delete;
  ~Pack();

  /// They point into the pack.
  std::span<const Entry> Entries() const { return entries; }
  /// Lets the system drop the pages that hold an entry of a mapped file, which it reads again from the file if the
  /// bytes are used again: an asset, once decoded, does not need them, and over a long session every one that was
  /// used would otherwise stay in memory. A pack held in memory, or an entry of another pack, is left alone.
  void LetGo(const Entry& entry) const;

 private:
  /// A file's bytes, mapped for as long as the pack lives.
  struct Mapping;

  void Index(std::string_view all);

  std::string bytes;
  std::unique_ptr<Mapping> mapping;
  std::vector<Entry> entries;
};

}  // namespace engine
