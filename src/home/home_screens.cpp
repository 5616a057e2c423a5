// Which screens the home has, and how the manager loads and unloads them.

#include "engine/core/pending.h"
#include "frame/resources/asset_scene_manager.h"
#include "home/gacha/gacha_screen.h"
#include "home/home_manager.h"
#include "home/main/footer_panel.h"
#include "home/main/header_panel.h"
#include "home/options/option_screen.h"
#include "home/refine/refine_screens.h"
#include "home/rewards/gifts/message_box_screen.h"
#include "home/rewards/missions/mission_screen.h"
#include "home/screens/ally_screen.h"
#include "home/screens/collection_screen.h"
#include "home/screens/collective_equip_screen.h"
#include "home/screens/hero_box_screen.h"
#include "home/screens/main_screen.h"
#include "home/shop/shop_screen.h"

namespace home {
namespace {

using enum HomeScreenType;

// The main screen comes before and after these.
constexpr std::array LoadOrder{Ally,    CollectionList, Gacha,  EditHeroBox, EditCollectiveEquip, Shop,
                               Mission, Option,         Fusion, MessageBox,  RefineEquipmentList};
// Holds the same screens as `LoadOrder` in another order. A new screen must be added to both and
// to `CreateScreens`, since `screens.at` throws for a type that was not registered.
constexpr std::array UnloadOrder{
    Ally,   EditCollectiveEquip, EditHeroBox,        CollectionList, Gacha, Shop, Mission, Option,
    Fusion, MessageBox,          RefineEquipmentList};

}  // namespace

// Builds the screens from left to right, each under its own `Type`. If two classes shared a
// `Type`, `emplace` would keep the first and drop the second.
template <class... Screens>
void HomeManager::AddScreens() {
  (screens.emplace(Screens::Type, std::make_unique<Screens>(*this)), ...);
}

// Makes only the controllers, as soon as the singleton is created. Their panels come later, with
// each `Load`, so a screen can be asked for before it has anything to show.
void HomeManager::CreateScreens() {
  AddScreens<MainScreen, AllyScreen>();
  AddScreens<GachaScreen, ShopScreen, OptionScreen>();
  AddScreens<CollectionScreen, HeroBoxScreen, CollectiveEquipScreen>();
  AddScreens<RefineEquipmentListScreen, FusionScreen>();
  AddScreens<MissionScreen, MessageBoxScreen>();
}

Ref<HomeMainPanel> HomeManager::MainPanel() const { return GetScreen<MainScreen>().Panel(); }

Routine HomeManager::LoadHomeMain() {
  co_await GetScreen<MainScreen>().Load();
  // In a boot the bars are made only after this step, so these two calls have an effect only if
  // the bars already exist.
  ShowHeader();
  ShowFooter();
  // From here on `GoNextScreen` accepts requests, and the next line lets `CanSave` succeed.
  currentScreen = Common;
  isLoaded = true;
}

Routine HomeManager::LoadHomeHeaderFooter() {
  const auto widgets = UIManager::Instance();
  // A bar that already exists is kept and only shown again.
  if (!headerPanel) {
    headerPanel = widgets->CreateUIWidget<HeaderPanel>(widgets->FrontContainer());
    // Goes through the footer's tab instead of calling `GoNextScreen`, so it does nothing until
    // the footer below has been made.
    headerPanel->Init(Bind([this] { FooterToggleChange(FooterButtonType::Shop); }));
    co_await Until([this] { return headerPanel->IsInitialized(); });
  }
  ShowHeader();

  if (!footerPanel) {
    const auto to = [this](HomeScreenType screen) { return Bind([this, screen] { GoNextScreen(screen); }); };
    footerPanel = widgets->CreateUIWidget<FooterPanel>(widgets->FrontContainer());
    footerPanel->Init(to(Common), to(Ally), to(RefineEquipmentList), to(Gacha), to(Shop));
    co_await Until([this] { return footerPanel->IsInitialized(); });
  }
  ShowFooter();
}

Routine HomeManager::LoadOtherScreens() {
  for (const HomeScreenType type : LoadOrder) {
    // Screens load one at a time, each waiting for its panel to be initialised. For those that use
    // the default `CreateWidget`, the order also sets the depth, as each new panel goes behind the
    // earlier ones.
    co_await screens.at(type)->Load();
    // A panel is hidden as soon as it is loaded, so that only the main screen stays visible.
    screens.at(type)->Hide();
    isLoaded = true;
  }
}

Routine HomeManager::UnloadHomeMain() {
  co_await GetScreen<MainScreen>().Unload();
  // Turns the unload's callback into something this routine can wait for.
  const Pending<> unloaded;
  AssetSceneManager::Instance()->UnloadHomeScene(unloaded);
  co_await unloaded;
  isLoaded = false;
}

Routine HomeManager::UnloadHomeHeaderFooter() {
  const auto widgets = UIManager::Instance();
  // The member is emptied along with the widget, so later calls to show or hide the bar do
  // nothing.
  if (headerPanel) widgets->DestroyUIWidget(std::exchange(headerPanel, nullptr));
  if (footerPanel) widgets->DestroyUIWidget(std::exchange(footerPanel, nullptr));
  co_await NextFrame();
}

Routine HomeManager::UnloadOtherScreens() {
  for (const HomeScreenType type : UnloadOrder) {
    co_await screens.at(type)->Unload();
    isLoaded = false;
  }
}

}  // namespace home
