#pragma once

#include <array>

#include "engine/core/per_boot.h"
#include "frame/widgets/ui_manager.h"

namespace home {
class DetailEquipPowerUpPanel;
class DetailEquipStatusPanel;
class DetailHeroPanel;
class DetailMessagePanel;
class DetailPlayerInfoPanel;
class DetailSkillItemPanel;
class PopGachaDrawConfirmWindow;
class PopWindowGachaProbability;
}  // namespace home

namespace ui {

class PopCommonErrorWindow;
class PopCommonScrollButtonWindow;
class PopCommonScrollWindow;
class PopCommonWindow;

/// The shared dialogs, one of each type. Each is made on first use, and comes to the front on every use.
class UIPopWindow {
 public:
  static Ref<PopCommonWindow> PopCommonInstance();
  static Ref<PopCommonErrorWindow> PopErrorInstance();
  static Ref<PopCommonScrollWindow> PopCommonScrollInstance();
  /// In the base container, so that what its rows open stands above it.
  static Ref<PopCommonScrollButtonWindow> PopCommonScrollButtonInstance();

  // The home's popups. These are templates only so that their classes need not be known before the call.
  template <class T = home::DetailSkillItemPanel>
  static Ref<T> DetailSkillItemInstance() {
    return Get<T>(DetailSkillItem);
  }
  template <class T = home::DetailHeroPanel>
  static Ref<T> DetailHeroInstance() {
    return Get<T>(DetailHero);
  }
  template <class T = home::DetailEquipStatusPanel>
  static Ref<T> DetailEquipStatusInstance() {
    return Get<T>(DetailEquipStatus);
  }
  template <class T = home::DetailEquipPowerUpPanel>
  static Ref<T> DetailEquipPowerUpInstance() {
    return Get<T>(DetailEquipPowerUp);
  }
  template <class T = home::DetailMessagePanel>
  static Ref<T> DetailMessageInstance() {
    return Get<T>(DetailMessage);
  }
  template <class T = home::DetailPlayerInfoPanel>
  static Ref<T> DetailPlayerInfoInstance() {
    return Get<T>(DetailPlayerInfo);
  }
  template <class T = home::PopWindowGachaProbability>
  static Ref<T> GachaProbabilityInstance() {
    return Get<T>(GachaProbability);
  }
  template <class T = home::PopGachaDrawConfirmWindow>
  static Ref<T> GachaDrawConfirmInstance() {
    return Get<T>(GachaDrawConfirm);
  }

  /// For the end of a scene.
  static void DestroyPopWindows();

 private:
  /// In the order of their destruction.
  enum SlotId {
    PopCommon,
    DetailSkillItem,
    DetailHero,
    DetailEquipStatus,
    DetailEquipPowerUp,
    DetailMessage,
    DetailPlayerInfo,
    PopError,
    PopCommonScroll,
    PopCommonScrollButton,
    GachaProbability,
    GachaDrawConfirm,
    SlotCount,
  };

  struct Slot {
    /// A restart removes the dialogs without telling the registry.
    bool IsFilled() const { return dialog && dialog->CurrentState() != UIWidget::State::Removed; }

    Ref<UIWidget> dialog;
    Action<> destroy;
  };

  template <class T>
  static Ref<T> Get(SlotId id, Container::ContainerType container = Container::ContainerType::Popup) {
    Slot& slot = slots->at(id);
    if (!slot.IsFilled()) {
      const auto manager = UIManager::Instance();
      const Ref<T> made = manager->CreateUIWidget<T>(manager->ContainerOf(container));
      slot = {made, [made] { made->Destroy(); }};
      made->Init();
    }
    slot.dialog->GetNode().SetAsLastSibling();
    return slot.dialog.As<T>();
  }

  static PerBoot<std::array<Slot, SlotCount>> slots;
};

}  // namespace ui
