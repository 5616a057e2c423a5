/*
 * Turns a string such as a price into a row of digit pictures. CreateNumber makes a root and, for
 * each character that has a picture, a child image in a cell 28 wide. SetCreateNumberSprite then
 * hangs that root under a parent and shifts it for the anchor. The sprites come from the UI font
 * atlas through a cache keyed by picture name.
 */
#include "ui/toolkit/icons/number_image_resource.h"

#include "engine/core/per_boot.h"
#include "engine/ui/image.h"
#include "frame/localize/atlas_manager.h"
#include "ui/toolkit/icons/icon_resource.h"

namespace ui::NumberImageResource {
namespace {

constexpr Color GrayedOutColor{0.5f, 0.5f, 0.5f, 1};

PerBoot<std::map<std::string, std::shared_ptr<Sprite>>> numberImages;

std::optional<std::string> PictureName(char c, NumberImageType type) {
  // Indexed by the value of NumberImageType, so the order must follow the enum: '7' for ShopGold
  // gives "gold_number7".
  constexpr std::array Prefixes{"text_image_number", "gold_number", "silver_number"};
  if (c == '/' && type == NumberImageType::Gacha) return "text_image_bar";
  if (c < '0' || c > '9') return std::nullopt;
  return std::string(Prefixes.at(static_cast<std::size_t>(type))) + c;
}

Node& CreateInterfaceNode(std::string name, Ref<Node> parent) {
  Node& node = *Node::Create(std::move(name), parent);
  node.SetLayer(Layer::Interface);
  node.AddComponent<RectTransform>();
  return node;
}

void PlaceAt(Node& node, int x) { node.SetLocalPosition({static_cast<float>(x), 0, 0}); }

}  // namespace

Ref<Node> SetCreateNumberSprite(Ref<Node> parentTransform, std::string_view number, NumberImageType imgType,
                                NumberImageAnchor anchor, bool grayedOut) {
  const Ref<Node> root = CreateNumber(number, imgType, grayedOut);
  root->SetParent(parentTransform, Keep::World);
  // Counts every character, also one that leaves a gap. Three characters make 84: Center puts the
  // root at -28 and so the digits at -28, 0 and 28, while Right puts the root at -84 and the
  // digits at -84, -56 and -28.
  const int width = NUMBER_IMAGE_SIZE_WIDTH * static_cast<int>(number.size());
  if (anchor == NumberImageAnchor::Right) PlaceAt(*root, -width);
  if (anchor == NumberImageAnchor::Center) PlaceAt(*root, (NUMBER_IMAGE_SIZE_WIDTH - width) / 2);
  // Keeping the world pose can leave a local scale that offsets the parent's, so it is set back to
  // one.
  root->SetLocalScale(Vector3::One);
  return root;
}

Ref<Node> CreateNumber(std::string_view number, NumberImageType imgType, bool grayedOut) {
  Node& root = CreateInterfaceNode(std::string("numberImage_").append(number), nullptr);
  for (int index = 0; const char c : number) {
    if (const auto sprite = GetNumberImage(c, imgType)) SetImageSprite(root, {c}, sprite, index, grayedOut);
    ++index;
  }
  return root;
}

std::shared_ptr<Sprite> GetNumberImage(char c, NumberImageType imgType) {
  const auto name = PictureName(c, imgType);
  if (!name) return nullptr;
  auto& cached = (*numberImages)[*name];
  // A sprite that the atlas could not give stays null in the cache, and is asked for again the
  // next time.
  if (!cached) cached = AtlasManager::Instance()->GetSprite(AtlasManager::AtlasFileNameUIFontTexture, *name);
  return cached;
}

void SetImageSprite(Node& root, std::string name, const std::shared_ptr<Sprite>& sprite, int index, bool grayedOut) {
  Node& digit = CreateInterfaceNode(std::move(name), root);
  PlaceAt(digit, index * NUMBER_IMAGE_SIZE_WIDTH);
  const auto image = digit.AddComponent<Image>();
  image->SetSprite(sprite);
  image->SetKeepAspect(true);
  // Digits take no touches, so they do not block a button that they lie on.
  image->SetHitTarget(false);
  image->SetNativeSize();
  if (grayedOut) image->SetColor(GrayedOutColor);
}

void TruncateIcon(Ref<Node> iconParentTransform) { IconResource::TruncateIcon(iconParentTransform); }

}  // namespace ui::NumberImageResource
