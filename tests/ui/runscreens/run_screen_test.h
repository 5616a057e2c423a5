#pragma once

#include <gmock/gmock.h>

#include "engine/ui/event_system.h"
#include "frame/widgets/ui_manager.h"
#include "playtest/screen_view.h"
#include "support/game_test.h"
#include "ui/toolkit/icons/ui_icon_pool.h"

namespace ui {

/// An empty stage on which a run's screens can stand.
class RunScreenTest : public test::StageTest {
 protected:
  RunScreenTest() { UIIconPool::Instance()->Initialize(); }

  template <class Widget>
  static Ref<Widget> Make() {
    return UIManager::Instance()->CreateUIWidget<Widget>();
  }

  static bool Shows(std::string_view name) { return !playtest::FindVisible(name).empty(); }
  static std::string TextOf(std::string_view name) {
    const std::string lines = playtest::VisibleText(name);
    return lines.substr(0, lines.find_last_not_of('\n') + 1);
  }
  static bool AreTouchesBlocked() { return Shows("TouchBlockPanel"); }

  /// Taps where it is now, without waiting until it stands still.
  void TapAtOnce(std::string_view name) {
    const Rect box = EventSystem::ScreenRect(*playtest::FindVisible(name).at(0)).value();
    const Vector2 point = box.PointAt({0.5f, 0.5f});
    player->Point(InputEvent::Kind::PointerDown, point);
    player->Point(InputEvent::Kind::PointerUp, point);
    RunFrames(2);
  }
};

}  // namespace ui
