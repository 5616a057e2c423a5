#pragma once

#include <array>

#include "frame/widgets/ui_widget.h"

namespace engine {
class Button;
}

namespace ui {

/// One layout of a modal frame's buttons. It reports the index of the one that is tapped, past the tap rules.
class ModalFrameButtonContainer : public UIWidget {
 public:
  /// Binds the buttons, once however often it is called.
  void Init(Action<> initializedCallback = nullptr) override;
  void RegisterCallback(Action<int> onClickButton) { clickButtonFunc = std::move(onClickButton); }
  void OnButton0Clicked() { clickButtonFunc(0); }
  void OnButton1Clicked() { clickButtonFunc(1); }

 private:
  OptionalRef<Button> button0, button1;
  FIELDS(button0, button1)

  Action<int> clickButtonFunc;
};

/// A bare frame with a choice of four button layouts.
class ModalFrame : public UIModalFrameWidget {
 public:
  enum class ButtonType { Single, OkCancel, YesNo, NoButton };

  void SetButtonType(ButtonType type);
  void RegisterCallback(const Action<int>& onClickButton);
  /// That of the present type; none for an unknown type.
  Ref<ModalFrameButtonContainer> ButtonContainer() const;

 private:
  /// In the order of the types.
  std::array<Ref<ModalFrameButtonContainer>, 4> Containers() const {
    return {singleContainer, okCancelContainer, yesNoContainer, noButtonContainer};
  }

  Ref<ModalFrameButtonContainer> singleContainer, okCancelContainer, yesNoContainer, noButtonContainer;
  FIELDS(singleContainer, okCancelContainer, yesNoContainer, noButtonContainer)

  ButtonType buttonType = ButtonType::Single;
};

}  // namespace ui
