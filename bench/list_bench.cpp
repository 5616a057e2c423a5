/*
 * Times one game frame while a long list of equipment scrolls. It boots the game on a temporary
 * data folder, fills the box, opens the panel and runs frames until the icons have loaded, so that
 * the timed loop holds only the scrolling and the frame.
 */
#include <benchmark/benchmark.h>

#include "data/master/master_loader.h"
#include "data/save/models.h"
#include "engine/ui/controls/scroll_view.h"
#include "frame/widgets/ui_manager.h"
#include "home/lists/home_collection_list_panel.h"
#include "playtest/player.h"
#include "playtest/preview.h"
#include "support/temp_folder.h"
#include "ui/toolkit/icons/ui_icon_pool.h"

namespace home {
namespace {

/// One frame of scrolling through 1,000 pieces, at a row in about three frames and drawing aside. The aim is 2 ms.
void ScrollFullBox(benchmark::State& state) {
  constexpr std::size_t PieceCount = 1000;
  constexpr int FramesPerPass = 600;

  // Declared before the player, so that it is destroyed after it.
  const test::TempFolder dataFolder;
  playtest::Player player({.game = {.dataFolder = dataFolder.Path(), .language = "en"}});
  playtest::BootToEmptyStage(player);
  UIIconPool::Instance()->Initialize();
  const std::vector<int> rows = MasterLoader::GetCollectiveEquipIdList();
  for (std::size_t i = 0; i < PieceCount; ++i) {
    // The modulus needs at least one id; with fewer than 1,000 they repeat from the first.
    LocalModelLoader::Instance().CollectiveEquipBox()->AddCollectiveEquip(rows[i % rows.size()], 1);
  }

  const auto panel = UIManager::Instance()->CreateUIWidget<HomeCollectionListPanel>();
  panel->Init(HomeCollectionListPanel::CollectionListScreen::Equipment, nullptr);
  panel->Reset();
  while (panel->IsIconAsyncLoading()) player.RunFrame();

  const auto scroll = panel->GetComponentInChildren<ScrollView>();
  const float range = scroll->Content()->Size().y - scroll->Viewport()->Size().y;
  int frame = 0;
  for ([[maybe_unused]] auto iteration : state) {
    // Frame 300 lies halfway down the range; frame 600 wraps to 0 and jumps back to the top.
    scroll->Content()->SetAnchoredPosition({0, range * static_cast<float>(frame++ % FramesPerPass) / FramesPerPass});
    player.RunFrame();
  }
}
BENCHMARK(ScrollFullBox)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace home
