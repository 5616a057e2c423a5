/*
 * Shows the stored settings on toggles, applies a change as soon as it is made, and opens the
 * dialogs and web pages behind the buttons. Init binds the toggles from the save and then the
 * buttons; the same panel serves the title and the home screen, with the story list left out on
 * the title. The two transfer actions come from the caller of Create and are run through dialogs.
 * A language load and the cache dialog can outlast the tap that began them, so Destroy ends both.
 */
#include "home/options/home_option_panel.h"

#include "backend/commands/state/communication_local_storage.h"
#include "data/master/ids/home_ids.h"
#include "data/master/ids/option_ids.h"
#include "data/master/ids/text_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/sounds.h"
#include "data/master/rows/stories.h"
#include "data/save/models.h"
#include "engine/core/pending.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/toggle.h"
#include "frame/boot/game_main.h"
#include "frame/graphics/game_settings.h"
#include "frame/localize/atlas_manager.h"
#include "frame/sound/sound_manager.h"
#include "home/details/detail_player_info_panel.h"
#include "home/home_manager.h"
#include "ui/dialogs/common/pop_common_scroll_button_window.h"
#include "ui/dialogs/common/pop_common_scroll_window.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/ui_pop_window.h"
#include "ui/dialogs/web/web_view_window.h"
#include "ui/runscreens/story/story_manager.h"

namespace home {

REGISTER_COMPONENT(HomeOptionPanel)

namespace {

LocalGameSettings& Settings() { return *LocalModelLoader::Instance().GameSettings(); }

void SwitchMusic(bool isOn) {
  // Leaves when nothing changes, so that the home music is not started over.
  if (isOn == Settings().BgmEnable()) return;
  Settings().ChangeBgmEnable(isOn);
  const auto sounds = SoundManager::Instance();
  sounds->SetAllowedBGMMode(isOn);
  if (isOn) {
    sounds->PreloadAndPlay(SoundId::HomeMusic, /*fadeout=*/true);
  } else {
    sounds->StopAll(MasterSoundCategory::BGM, /*fadeout=*/true);
  }
}

void SwitchSoundEffects(bool isOn) {
  if (isOn == Settings().SeEnable()) return;
  Settings().ChangeSeEnable(isOn);
  SoundManager::Instance()->SetAllowedSEMode(isOn);
  // Sounds stop at once, without the music's fade. Turning them on plays nothing by itself.
  if (!isOn) SoundManager::Instance()->StopAll(MasterSoundCategory::SE, /*fadeout=*/false);
}

void ShowPlayerInfo() {
  const auto popup = UIPopWindow::DetailPlayerInfoInstance();
  popup->SetPlayerInfoPanel();
  popup->OpenWindow();
}

void ShowPurchaseInfo() {
  // The amount comes from the communication storage, not from the save.
  const std::string gems = std::to_string(CommunicationLocalStorage::Instance().PaidAmount());
  UIPopWindow::PopCommonInstance()->StartInfoWindow(MasterLoader::GetLocalizedText(TextId::PurchaseInfoText, {gems}),
                                                    MasterLoader::GetLocalizedText(TextId::PurchaseInfoTitle));
}

void PlayStory(int storyGroupId) {
  StoryManager::Instance()->BeginOption(storyGroupId, HomeManager::Instance()->GetTransition());
}

// Lists the story groups already played, in the order of the master list. With none played, no
// window opens.
void ShowSeenStories() {
  std::vector<PopCommonScrollButtonWindow::InputArray> entries;
  for (const int id : MasterLoader::GetStoryGroupIdList()) {
    if (!LocalModelLoader::Instance().Achievement()->IsPlayStoryGroupID(id)) continue;
    entries.push_back({id, MasterLoader::LoadStoryGroup(id)->storyNameTextID, TextId::StoryPlayText, PlayStory});
  }
  if (!entries.empty()) UIPopWindow::PopCommonScrollButtonInstance()->StartWindow(TextId::StoryViewText, entries);
}

Action<> LongTextOpener(int textId, int titleTextId) {
  // Copies the ids, as the action runs after this call has returned. The window is fetched at the
  // tap.
  return [=] { UIPopWindow::PopCommonScrollInstance()->StartWindow(textId, titleTextId); };
}

}  // namespace

void HomeOptionPanel::LabelToggle::ShowLabel(bool isOn) const {
  onText->SetActive(isOn);
  offText->SetActive(!isOn);
}

// The panel is fully bound when returned. It is given back through Delete, which undoes its
// registrations before the widget goes.
Ref<HomeOptionPanel> HomeOptionPanel::Create(const Container& setContainer, bool isTitleBoot, int index,
                                             Action<> migratioIssueFunc, CodeAction migratioReceiptFunc,
                                             Action<> backButtonClickedCallback) {
  const auto panel = UIManager::Instance()->CreateUIWidget<HomeOptionPanel>(setContainer, index);
  panel->Init(std::move(migratioIssueFunc), std::move(migratioReceiptFunc), std::move(backButtonClickedCallback),
              isTitleBoot);
  return panel;
}

void HomeOptionPanel::Delete(Ref<HomeOptionPanel> instance) {
  // When the game quits on the title's options, the interface may already be gone.
  if (!instance || !UIManager::ExistsInstance()) return;
  instance->Destroy();
  // At a quit the widgets may be gone before the title that holds this panel.
  if (const auto widgets = UIManager::Instance()) widgets->DestroyUIWidget(instance);
}

void HomeOptionPanel::Init(Action<> migratioIssueFunc, CodeAction migratioReceiptFunc, Action<> backButtonClickFunc,
                           bool isTitleBoot) {
  // Kept in the panel because the dialogs hand them on later, at a tap.
  onMigratioIssueFunc = std::move(migratioIssueFunc);
  onMigratioReceiptFunc = std::move(migratioReceiptFunc);
  titleBackdrop->SetActive(isTitleBoot);
  // PlayStory needs HomeManager for its transition, so the story list is not offered on the title.
  storyViewButton->GetNode().SetActive(!isTitleBoot);
  storyViewTextObject->SetActive(!isTitleBoot);
  BindSettings();
  // A player who has not entered a floor yet cannot issue a transfer.
  transferIssueButton->SetInteractable(LocalModelLoader::Instance().Achievement()->FloorEnterCount() != 0);
  BindButtons(std::move(backButtonClickFunc));
  Init();
}

void HomeOptionPanel::Destroy() {
  ButtonEventClear();
  DestroyDownloadWindow();
  // A load still running would go on to touch the language toggles of a panel that is gone.
  localizeLoading.Stop();
}

// Ties each toggle to the mode whose enum value is its index: with 2 stored, `choices[2]` is
// switched on, and a tap on `choices[0]` chooses mode 0. The order of the toggles in the panel
// must therefore follow the enum.
template <class Mode, class Choose>
void HomeOptionPanel::BindChoices(const Choices& choices, Mode stored, Choose choose) {
  const auto storedIndex = static_cast<std::size_t>(stored);
  // Set before the actions are registered, so showing the stored mode does not choose it again. A
  // stored value outside the list, or one with no toggle, leaves the toggles as they are.
  if (storedIndex < choices.size() && choices[storedIndex]) choices[storedIndex]->SetOn(true);
  for (std::size_t index = 0; index < choices.size(); ++index) {
    RegisterToggleFunction(choices[index], [choose, index] { choose(static_cast<Mode>(index)); });
  }
}

// The actions keep a reference to the toggle, so it has to live as long as they are registered, as
// the panel's own fields do. `turn` builds one action for on and one for off, with the label
// changed ahead of the setting.
void HomeOptionPanel::BindSwitch(const LabelToggle& toggle, bool isOn, void (*apply)(bool)) {
  toggle.button->SetOn(isOn);
  toggle.ShowLabel(isOn);
  const auto turn = [&toggle, apply](bool value) {
    return [&toggle, apply, value] {
      toggle.ShowLabel(value);
      apply(value);
    };
  };
  RegisterToggleFunction(toggle.button, turn(true), turn(false));
}

void HomeOptionPanel::BindSettings() {
  const LocalGameSettings& settings = Settings();
  BindSwitch(bgmButton, settings.BgmEnable(), SwitchMusic);
  BindSwitch(seButton, settings.SeEnable(), SwitchSoundEffects);
  BindChoices(confGraphics, settings.GraphicsMode(),
              [](GraphicsMode mode) { GameSettings::ChangeGraphicsMode(mode, /*isBoot=*/false); });
  BindChoices(confFrameRate, settings.FrameRateMode(), GameSettings::ChangeFrameRate);
  BindChoices(confStoryAlways, settings.StoryAlwaysMode(), GameSettings::ChangeStoryAlwaysMode);
  BindChoices(confLocalize, settings.LocalizeMode(), [this](LocalizeMode mode) { ChangeLanguage(mode); });
}

void HomeOptionPanel::BindButtons(Action<> backButtonClickFunc) {
  RegisterClickFunction(transferIssueButton, [this] { ShowIssueNotice(); });
  RegisterClickFunction(transferReceiptButton, [this] { AskForCode(); });
  RegisterClickFunction(supportButton, [] { UIWebViewWindow::WebViewWindowInstance()->OpenSupportForm(); });
  RegisterClickFunction(playerInfoButton, ShowPlayerInfo);
  RegisterClickFunction(termsButton, [] { UIWebViewWindow::WebViewWindowInstance()->OpenTerms(); });
  RegisterClickFunction(privacyButton, [] { UIWebViewWindow::WebViewWindowInstance()->OpenPrivacy(); });
  RegisterClickFunction(creditButton, LongTextOpener(TextId::CreditText, TextId::WebViewCredit));
  RegisterClickFunction(purchaseInfoButton, ShowPurchaseInfo);
  RegisterClickFunction(notesButton, LongTextOpener(TextId::ApplicationNotesAndroidText, TextId::WebViewNotes));
  RegisterClickFunction(backButton, std::move(backButtonClickFunc));
  RegisterClickFunction(storyViewButton, ShowSeenStories);
  RegisterClickFunction(clearCacheButton, [this] { AskToClearCache(); });
}

void HomeOptionPanel::ChangeLanguage(LocalizeMode mode) {
  // Compared before the new mode is stored below; the other way round the two would be equal and
  // the atlas would not be loaded. Choosing the present language loads nothing.
  if (mode != Settings().LocalizeMode()) {
    // Locked until LoadLanguage is through, so that a tap cannot start a second load on top of the
    // first. The routine's handle is kept for Destroy to stop it.
    SetLanguagesInteractable(false);
    StartRoutine(localizeLoading = LoadLanguage(mode));
  }
  Settings().ChangeLocalizeMode(mode);
}

Routine HomeOptionPanel::LoadLanguage(LocalizeMode mode) {
  co_await AtlasManager::Instance()->ChangeLocalizeAtlas(mode);
  SetLanguagesInteractable(true);
}

void HomeOptionPanel::SetLanguagesInteractable(bool interactable) {
  // An entry may be empty, as in BindChoices.
  for (const auto& toggle : confLocalize) {
    if (toggle) toggle->SetInteractable(interactable);
  }
}

// The first of two steps: the notice leads on to AskToIssue, and a yes there runs the caller's
// action.
void HomeOptionPanel::ShowIssueNotice() {
  UIPopWindow::PopCommonInstance()->StartNoticeThatLeadsOn(
      TextId::SendMigrationNoteText, TextId::SendMigrationNoteTitle, Bind(&HomeOptionPanel::AskToIssue));
}

void HomeOptionPanel::AskToIssue() {
  const auto dialog = UIPopWindow::PopCommonInstance();
  dialog->StartYesNoWindow(TextId::SendMigrationText, onMigratioIssueFunc, TextId::SendMigrationTitle);
  dialog->SetButtonText({}, MasterLoader::GetLocalizedText(TextId::SendMigrationYesButton));
}

void HomeOptionPanel::AskForCode() {
  const auto dialog = UIPopWindow::PopCommonInstance();
  // The caller's action takes the code that is typed. The field is then limited to letters and
  // digits and to the length of a code.
  dialog->StartInputWindow(TextId::ReceiveMigrationText, TextId::ReceiveMigrationTitle, onMigratioReceiptFunc);
  dialog->SetInputContentType(InputField::ContentType::Alphanumeric, INPUT_MIGRATION_CODE_LENGTH,
                              MasterLoader::GetLocalizedText(TextId::MigrationPlaceholderText));
  dialog->SetButtonText(MasterLoader::GetLocalizedText(TextId::ReceiveMigrationYesButton));
}

void HomeOptionPanel::AskToClearCache() {
  const auto widgets = UIManager::Instance();
  // A window of the panel's own instead of the shared one, so the panel has to destroy it, either
  // when it closes or in Destroy.
  downloadWindow = widgets->CreateUIWidget<PopCommonWindow>(widgets->PopupContainer());
  downloadWindow->Init();
  // A yes merely fills this. The restart waits until the window has closed and been removed; after
  // a no the window is just removed.
  const Pending<> agreed;
  downloadWindow->StartYesNoWindow(TextId::CacheClearContent, agreed, TextId::CacheClearTitle);
  downloadWindow->HideCloseButton();
  downloadWindow->RegisterCallbackWhenWindowIsClosed(Bind([this, agreed] {
    DestroyDownloadWindow();
    if (agreed.IsFilled()) GameMain::Instance()->Restart(/*withClearCache=*/true);
  }));
}

// Reached from the close callback and from Destroy, so it may find nothing to do.
void HomeOptionPanel::DestroyDownloadWindow() {
  if (!downloadWindow) return;
  downloadWindow->Destroy();
  // `std::exchange` empties the field before the widget is destroyed, so a call made meanwhile or
  // later returns at the check above.
  if (const auto widgets = UIManager::Instance()) widgets->DestroyUIWidget(std::exchange(downloadWindow, nullptr));
}

}  // namespace home
