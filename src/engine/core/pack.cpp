#include "engine/core/pack.h"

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

std::shared_ptr<const Pack> Pack::Decode(std::string bytes) {
  auto pack = std::make_shared<Pack>();
  pack->bytes = std::move(bytes);
  BinaryReader reader(pack->bytes);
  if (reader.Text() != Signature) throw std::runtime_error("not a content pack");
  for (auto count = reader.Value<std::uint32_t>(); count > 0; --count) {
    pack->entries.push_back({reader.Text(), reader.Text(), reader.Text()});
  }
  if (!reader.IsAtEnd()) throw std::runtime_error("the content pack has bytes after its end");
  return pack;
}

std::shared_ptr<const Pack> Pack::Open(const std::filesystem::path& file) {
  auto bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error("cannot read " + file.string());
  return Decode(std::move(*bytes));
}

}  // namespace engine
