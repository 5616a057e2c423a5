/*
 * Shows the engine log on the device in tabs that are filled from the log's message event. A
 * listener added when the widget is created turns each message into a coloured entry and puts it
 * on top of the tab of its level and of the tab for all. CreateInstance has to run first, because
 * it makes the widget, wires the tab buttons and hides the panel. Messages are gathered while the
 * panel is hidden too, and a timed touch in EachFrame shows or hides it.
 */
#include "devtools/debugmenu/debug_log_menu.h"

#include <fmt/format.h>

#include "devtools/debugmenu/debug_menu.h"
#include "engine/core/per_boot.h"
#include "engine/device/input.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/widgets/ui_manager.h"

namespace devtools {

REGISTER_COMPONENT(DebugLogMenu)

namespace {

PerBoot<Ref<DebugLogMenu>> instance;

constexpr const char* LogMenuTemplate = "Debug/DebugLogMenu";
constexpr Color ShownTabColor{0, 1, 1, 1};

/// The tab of a kind of message, and its entry.
std::pair<DebugLogMenu::Tab, std::string> Entry(std::string_view message, std::string_view stackTrace, LogLevel level) {
  // The line break stays when there is no trace, as it does for every message of the engine's own log.
  const auto withTrace = [&](const char* colour, const char* label) {
    return fmt::format("<color={}>{}{}\n{}</color>", colour, label, message, stackTrace);
  };
  switch (level) {
    case LogLevel::Info: return {DebugLogMenu::Tab::Normal, fmt::format("<color=white>Log:{}</color>", message)};
    case LogLevel::Warning: return {DebugLogMenu::Tab::Warning, withTrace("yellow", "Warning:")};
    // Every level other than Info and Warning lands here, so a level added later would show as an
    // error.
    default: return {DebugLogMenu::Tab::Error, withTrace("red", "Error:")};
  }
}

}  // namespace

Ref<DebugLogMenu> DebugLogMenu::Instance() { return *instance; }

void DebugLogMenu::CreateInstance() {
  if (*instance) return;
  const auto widgets = UIManager::Instance();
  *instance = widgets->CreateUIWidget<DebugLogMenu>(LogMenuTemplate, widgets->DebugContainer());
  for (const Tab tab : {Tab::All, Tab::Normal, Tab::Warning, Tab::Error}) {
    (*instance)->tabs.at(static_cast<std::size_t>(tab)).button->onClick.Add((*instance)->Bind([tab] {
      (*instance)->OnTabClicked(tab);
    }));
  }
  (*instance)->Init();
  (*instance)->Hide();
}

void DebugLogMenu::WhenCreated() {
  // The log's event passes no stack trace, so these entries carry an empty one. The id is kept so
  // that WhenDestroyed can remove this listener again.
  logListener = Log::OnMessage().Add(
      Bind([this](LogLevel level, std::string_view message) { OnLogMessage(message, {}, level); }));
}

void DebugLogMenu::WhenDestroyed() { Log::OnMessage().Remove(logListener); }

bool DebugLogMenu::IsOpen() const { return basePanel->IsActiveSelf(); }
void DebugLogMenu::Show() { basePanel->SetActive(true); }
void DebugLogMenu::Hide() { basePanel->SetActive(false); }

void DebugLogMenu::EachFrame() {
  // Exactly three touches count: a fourth finger or a lifted one starts the full second again.
  if (Input::TouchCount() != HoldTouches) {
    longTapTime = LongTapSeconds;
    return;
  }
  longTapTime -= Time::Delta();
  if (longTapTime > 0) return;
  // The timer starts again after each switch, so fingers that stay down switch the panel once more
  // after another second.
  longTapTime = LongTapSeconds;
  IsOpen() ? Hide() : Show();
}

void DebugLogMenu::OnLogMessage(std::string_view logText, std::string_view stackTrace, LogLevel logType) {
  if (logText.empty()) return;
  const auto [tab, entry] = Entry(logText, stackTrace, logType);
  // The entry goes into two tabs, and each is cut to size on its own, so the tab for all can lose
  // an old warning that the warnings tab still holds.
  Prepend(*tabs.at(static_cast<std::size_t>(tab)).text, entry);
  Prepend(*tabs.at(static_cast<std::size_t>(Tab::All)).text, entry);
}

void DebugLogMenu::Prepend(Text& text, const std::string& entry) {
  std::string joined = entry + "\n" + text.GetText();
  if (joined.size() > MaxTabBytes) {
    // Cut at a whole entry, so that no colour tag is left open.
    const std::size_t end = joined.rfind("</color>\n", MaxTabBytes);
    // The search runs backwards from MaxTabBytes: a closing tag found at byte 15990 leaves 15998
    // bytes, the tag's eight included. When none is found, the newest entry alone is over the
    // limit and is kept whole.
    joined.resize(end == std::string::npos ? entry.size() : end + std::string_view("</color>").size());
  }
  text.SetText(joined);
}

void DebugLogMenu::OnTabClicked(Tab tab) {
  for (std::size_t i = 0; i < tabs.size(); ++i) ChangeActivation(tabs[i], i == static_cast<std::size_t>(tab));
  DebugMenu::CopyForClipboard(TabText(tab));
}

const std::string& DebugLogMenu::TabText(Tab tab) const {
  return tabs.at(static_cast<std::size_t>(tab)).text->GetText();
}

void DebugLogMenu::ChangeActivation(const LogTab& target, bool flag) {
  target.page->SetActive(flag);
  target.image->SetColor(flag ? ShownTabColor : Color::White);
}

}  // namespace devtools
