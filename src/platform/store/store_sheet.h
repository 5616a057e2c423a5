#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace platform {

/// The test store's confirmation. Like a phone's, it lies over the whole game. It removes itself once answered.
class StoreSheet final : public engine::Component {
 public:
  static engine::Ref<StoreSheet> Open(std::string_view title, std::string_view price, engine::Action<bool> onAnswer);

 private:
  void Answer(bool buys);

  engine::Ref<engine::Text> titleText, priceText;
  engine::Ref<engine::Button> buyButton, cancelButton;
  FIELDS(titleText, priceText, buyButton, cancelButton)

  engine::Action<bool> onAnswer;
};

}  // namespace platform
