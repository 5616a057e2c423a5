/*
 * Shows one of four button layouts and passes the index of a tapped button to a shared callback.
 * The layouts are held in the order of ButtonType, whose value picks one by index.
 */
#include "ui/toolkit/widgets/modal_frame.h"

#include "engine/scene/component_type.h"
#include "engine/ui/controls/button.h"

namespace ui {

REGISTER_COMPONENT(ModalFrameButtonContainer)
REGISTER_COMPONENT(ModalFrame)

void ModalFrameButtonContainer::Init(Action<> initializedCallback) {
  // SetButtonType runs Init on each layout every time, and a second binding would report one tap
  // twice.
  if (!IsInitialized()) {
    if (button0) button0->onClick.Add(Bind(&ModalFrameButtonContainer::OnButton0Clicked));
    if (button1) button1->onClick.Add(Bind(&ModalFrameButtonContainer::OnButton1Clicked));
  }
  UIWidget::Init(std::move(initializedCallback));
}

void ModalFrame::SetButtonType(ButtonType type) {
  for (const auto& container : Containers()) container->Init();
  buttonType = type;
  const auto shown = ButtonContainer();
  // An unknown type leaves the layouts as visible as they were.
  if (!shown) return;
  for (const auto& container : Containers()) container->GetNode().SetActive(container == shown);
}

void ModalFrame::RegisterCallback(const Action<int>& onClickButton) {
  for (const auto& container : Containers()) container->RegisterCallback(onClickButton);
}

Ref<ModalFrameButtonContainer> ModalFrame::ButtonContainer() const {
  const auto containers = Containers();
  const auto index = static_cast<std::size_t>(buttonType);
  return index < containers.size() ? containers[index] : nullptr;
}

}  // namespace ui
