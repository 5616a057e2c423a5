#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frame/vocabulary.h"

namespace engine {
class Sprite;
}

namespace ui {

enum class NumberImageType { Gacha, ShopGold, ShopSilver };
enum class NumberImageAnchor { Center, Left, Right };

/// Builds prices and amounts out of digit pictures. Each function that makes a number gives its root.
namespace NumberImageResource {

inline constexpr int NUMBER_IMAGE_SIZE_WIDTH = 28;
inline constexpr int NUMBER_IMAGE_SIZE_HEIGHT = 36;

/// `Left` leaves the number at the world's origin, for the caller to place.
Ref<Node> SetCreateNumberSprite(Ref<Node> parentTransform, std::string_view number, NumberImageType imgType,
                                NumberImageAnchor anchor = NumberImageAnchor::Center, bool grayedOut = false);
/// Without a parent. A character that has no picture leaves a gap.
Ref<Node> CreateNumber(std::string_view number, NumberImageType imgType, bool grayedOut);
inline Ref<Node> CreateNumberSprite(std::string_view number, NumberImageType imgType, bool grayedOut = false) {
  return CreateNumber(number, imgType, grayedOut);
}

/// Null for anything but a digit, and the gacha's "/".
std::shared_ptr<Sprite> GetNumberImage(char c, NumberImageType imgType);
/// Adds one digit in the cell of that index.
void SetImageSprite(Node& root, std::string name, const std::shared_ptr<Sprite>& sprite, int index, bool grayedOut);
/// Destroys all children.
void TruncateIcon(Ref<Node> iconParentTransform);

}  // namespace NumberImageResource
}  // namespace ui
