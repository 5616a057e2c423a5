/*
 * Stores sprites and atlases as bytes and reads them back. A sprite holds its texture's address
 * and region, and finds the texture itself only when GetTexture is first called. An atlas is a
 * plain run of sprite addresses, each resolved through Assets while decoding.
 */
#include "engine/ui/sprite.h"

#include "engine/assets/assets.h"
#include "engine/core/binary.h"
#include "engine/math/float_members.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole address is returned.
std::string_view LastPart(std::string_view address) { return address.substr(address.rfind('/') + 1); }

}  // namespace

void Edges::ReadJson(const JsonReader& json) {
  ReadFloatMembers(json, {{"left", &left}, {"top", &top}, {"right", &right}, {"bottom", &bottom}});
}

std::string Sprite::Encode(std::string_view textureAddress, const Region& region) {
  BinaryWriter writer;
  // Decode reads the address and then the region, so the order here must match.
  writer.Text(textureAddress);
  writer.Value(region);
  return writer.TakeBytes();
}

std::shared_ptr<Sprite> Sprite::Decode(std::string_view address, std::string_view bytes) {
  BinaryReader reader(bytes);
  auto sprite = std::make_shared<Sprite>();
  sprite->name = LastPart(address);
  sprite->textureAddress = reader.Text();
  sprite->region = reader.Value<Region>();
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
  auto sprite = std::make_shared<Sprite>();
  // The size is read before the pointer is moved from below. The texture must not be null.
  sprite->region.size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  sprite->region.uv = {0, 0, 1, 1};
  sprite->texture = std::move(texture);
  return sprite;
}

const std::shared_ptr<Texture>& Sprite::GetTexture() const {
  // A lookup that yields null is not remembered: the next call tries again.
  if (!texture) texture = Assets::Find<Texture>(textureAddress);
  return texture;
}

std::string SpriteAtlas::Encode(const std::vector<std::string>& spriteAddresses) {
  BinaryWriter writer;
  for (const std::string& address : spriteAddresses) writer.Text(address);
  return writer.TakeBytes();
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Decode(std::string_view address, std::string_view bytes) {
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name = LastPart(address);
  // No count is stored, so reading goes on to the end of the bytes.
  for (BinaryReader reader(bytes); !reader.IsAtEnd();) atlas->sprites.push_back(Assets::Get<Sprite>(reader.Text()));
  return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
  const auto isNamed = [spriteName](const auto& sprite) { return sprite->Name() == spriteName; };
  // Where names repeat, the first in stored order wins.
  const auto found = std::find_if(sprites.begin(), sprites.end(), isNamed);
  return found == sprites.end() ? nullptr : *found;
}

}  // namespace engine
