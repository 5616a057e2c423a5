/*
 * Writes and reads one flat layout: a signature, a 32-bit count, then three texts for each entry.
 * Decode keeps the bytes in a string and Open maps them from a file, and both have Index check the
 * layout and build entries that are views of those bytes. The bytes must therefore stay where they
 * are for as long as the pack lives.
 */
#include "engine/core/pack.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

#include "engine/core/binary.h"
#include "engine/core/files.h"

namespace engine {
namespace {

constexpr std::string_view Signature = "three-gates pack 1";

}  // namespace

std::string Pack::Encode(std::span<const Entry> entries) {
  BinaryWriter writer;
  writer.Text(Signature);
  writer.Value(static_cast<std::uint32_t>(entries.size()));
  for (const Entry& entry : entries) {
    for (const auto text : {entry.kind, entry.address, entry.bytes}) writer.Text(text);
  }
  return writer.TakeBytes();
}

struct Pack::Mapping {
  // A copy would unmap the same range a second time.
  Mapping(const Mapping&) = delete;
  ~Mapping() { munmap(start, size); }

  /// None when the file cannot be mapped, or is empty.
  static std::unique_ptr<Mapping> Of(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    // Stays so when fstat fails or the file is empty, since mmap refuses a length of zero.
    void* start = MAP_FAILED;
    if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
      start = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
    }
    // A mapping outlives its descriptor, so this can close it on success and failure alike.
    close(descriptor);
    if (start == MAP_FAILED) return nullptr;
    return std::unique_ptr<Mapping>(new Mapping(start, static_cast<std::size_t>(status.st_size)));
  }

  std::string_view Bytes() const { return {static_cast<const char*>(start), size}; }

  /// The whole pages within these bytes: those at their ends may hold bytes of other entries, still in use.
  void LetGo(std::string_view bytes) const {
    const auto first = reinterpret_cast<std::uintptr_t>(bytes.data());
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    if (first < begin || first + bytes.size() > begin + size) return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // Rounds the start up and the end down to page borders. With pages of 4096, bytes 5000 to
    // 13000 give 8192 to 12288, one page; bytes 5000 to 6000 give 8192 to 4096, and nothing is
    // dropped.
    const std::uintptr_t from = (first + page - 1) / page * page, to = (first + bytes.size()) / page * page;
    if (from < to) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
  }

 private:
  Mapping(void* start, std::size_t size) : start(start), size(size) {}

  void* start;
  std::size_t size;
};

Pack::Pack() = default;
Pack::~Pack() = default;

void Pack::LetGo(const Entry& entry) const {
  if (mapping) mapping->LetGo(entry.bytes);
}

void Pack::Index(std::string_view all) {
  BinaryReader reader(all);
  if (reader.Text() != Signature) throw std::runtime_error("not a content pack");
  for (auto count = reader.Value<std::uint32_t>(); count > 0; --count) {
    // Braces evaluate their items from left to right, so the three reads follow the order in which
    // Encode wrote them.
    entries.push_back({reader.Text(), reader.Text(), reader.Text()});
  }
  if (!reader.IsAtEnd()) throw std::runtime_error("the content pack has bytes after its end");
}

std::shared_ptr<const Pack> Pack::Decode(std::string bytes) {
  auto pack = std::make_shared<Pack>();
  pack->bytes = std::move(bytes);
  // Indexed only after the move: a short string keeps its characters inside the object, and views
  // of the old one would dangle.
  pack->Index(pack->bytes);
  return pack;
}

std::shared_ptr<const Pack> Pack::Open(const std::filesystem::path& file) {
  auto mapping = Mapping::Of(file);
  if (!mapping) {
    // An empty file, or one that cannot be mapped, is read, and says why it is no pack.
    auto bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return Decode(std::move(*bytes));
  }
  auto pack = std::make_shared<Pack>();
  pack->Index(mapping->Bytes());
  // Moving the pointer leaves the mapped pages in place, so the views made by Index stay valid.
  // Had Index thrown, the local pointer would have unmapped the file.
  pack->mapping = std::move(mapping);
  return pack;
}

}  // namespace engine
