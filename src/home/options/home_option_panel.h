#pragma once

#include <string>
#include <vector>

#include "data/save/player/setting_modes.h"
#include "frame/widgets/ui_manager.h"
#include "ui/toolkit/ui_control_base.h"

namespace ui {
class PopCommonWindow;
}

namespace home {

/// The options, at home and at the title. Settings take effect at once. The account transfer and the way back are its
/// owner's, who makes and removes it with `Create` and `Delete`.
class HomeOptionPanel final : public UIControlBase {
 public:
  using CodeAction = Action<const std::string&>;

  /// A switch with a caption for each position.
  struct LabelToggle {
    Ref<Toggle> button;
    Ref<Node> onText, offText;
    FIELDS(button, onText, offText)

    void ShowLabel(bool isOn) const;
  };

  static constexpr int INPUT_MIGRATION_CODE_LENGTH = 16;

  static Ref<HomeOptionPanel> Create(const Container& setContainer, bool isTitleBoot, int index,
                                     Action<> migratioIssueFunc, CodeAction migratioReceiptFunc,
                                     Action<> backButtonClickedCallback);
  static void Delete(Ref<HomeOptionPanel> instance);

  using UIControlBase::Init;
  void Init(Action<> migratioIssueFunc, CodeAction migratioReceiptFunc, Action<> backButtonClickFunc, bool isTitleBoot);
  void Reset() {}
  void Destroy();

  /// Removing the panel meanwhile would leave the game without its lettered sprites.
  bool IsLocalizeLoading() const { return localizeLoading.IsRunning(); }

 private:
  /// Indexed by the mode's value. Any may be missing.
  using Choices = std::vector<Ref<Toggle>>;

  void BindSettings();
  void BindButtons(Action<> backButtonClickFunc);
  void BindSwitch(const LabelToggle& toggle, bool isOn, void (*apply)(bool));
  template <class Mode, class Choose>
  void BindChoices(const Choices& choices, Mode stored, Choose choose);

  void ChangeLanguage(LocalizeMode mode);
  Routine LoadLanguage(LocalizeMode mode);
  void SetLanguagesInteractable(bool interactable);

  void ShowIssueNotice();
  void AskToIssue();
  void AskForCode();
  void AskToClearCache();
  void DestroyDownloadWindow();

  LabelToggle bgmButton, seButton;
  Choices confGraphics, confFrameRate, confStoryAlways, confLocalize;
  Ref<Button> transferIssueButton, transferReceiptButton;
  Ref<Button> playerInfoButton, supportButton, termsButton, privacyButton, creditButton, purchaseInfoButton;
  Ref<Button> notesButton, backButton, storyViewButton;
  Ref<Node> storyViewTextObject;
  Ref<Button> clearCacheButton;
  /// Covers the title. At home the stage is the backdrop.
  Ref<Node> titleBackdrop;
  FIELDS(bgmButton, seButton, confGraphics, confFrameRate, confStoryAlways, confLocalize, transferIssueButton,
         transferReceiptButton, playerInfoButton, supportButton, termsButton, privacyButton, creditButton,
         purchaseInfoButton, notesButton, backButton, storyViewButton, storyViewTextObject, clearCacheButton,
         titleBackdrop)

  Routine localizeLoading;
  Action<> onMigratioIssueFunc;
  CodeAction onMigratioReceiptFunc;
  Ref<PopCommonWindow> downloadWindow;
};

}  // namespace home
