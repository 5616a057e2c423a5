/*
 * Shows the collection, slot, refine, fusion and hero lists and checks their order, their filters,
 * what a tap or a long press does and how their icons are filled in. The fixture's Create
 * remembers the node of the newest panel, and its readers look for icons below that node in
 * display order. Filling the icon pool before a list opens makes its icons ready at once; with an
 * empty pool they arrive over time. A panel gives its icons back through ReleasePoolIcon before it
 * is set up again.
 */
#include "backend/commands/state/communication_local_storage.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "home/lists/box_test.h"
#include "home/lists/home_collection_list_panel.h"
#include "home/lists/home_collective_equip_panel.h"
#include "home/lists/home_hero_box_panel.h"

namespace home {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Tab = HomeCollectionListPanel::CollectionListScreen;
using EquipList = ComponentPanelCollectiveEquip;

class Lists : public BoxTest {
 protected:
  template <class Panel>
  Ref<Panel> Create() {
    // Later reads go through this node, so a second Create turns them to the new panel.
    const auto panel = UIManager::Instance()->CreateUIWidget<Panel>();
    screen = panel->GetNode();
    return panel;
  }

  Ref<HomeCollectionListPanel> OpenCollection(Tab tab) {
    const auto panel = Create<HomeCollectionListPanel>();
    panel->Init(Tab::Character, nullptr);
    // Init begins with the heroes, and Reset then moves to the tab that was asked for.
    panel->Reset(tab);
    return panel;
  }

  Ref<HomeCollectiveEquipPanel> OpenSlot(EquipList::ListMode mode, std::string worn,
                                         EquipList::PieceAction onPick = nullptr) {
    const auto panel = Create<HomeCollectiveEquipPanel>();
    panel->InitEdit();
    panel->InitEditSetMode(mode, std::move(worn), nullptr, std::move(onPick), nullptr);
    panel->Reset();
    return panel;
  }

  Ref<EquipList> List() const { return screen->GetComponentInChildren<EquipList>(); }
  /// Those in the grid that is shown, in its order.
  std::vector<Ref<UIIcon>> Icons() const { return screen->GetComponentsInChildren<UIIcon>(); }

  template <class Read>
  auto OfEachIcon(Read read) const {
    std::vector<decltype(read(std::declval<UIIcon&>()))> values;
    for (const auto& icon : Icons()) values.push_back(read(*icon));
    return values;
  }
  std::vector<int> IconIds() const {
    return OfEachIcon([](UIIcon& icon) { return icon.IconMasterId(); });
  }
  std::vector<int> HeroIds() const {
    // The hero's id is the tens digit of the icon's: one ending in 32 gives 3, which is Wren. This
    // holds for ids up to 9.
    return OfEachIcon([](UIIcon& icon) { return icon.IconMasterId() / 10 % 10; });
  }
  std::vector<bool> Selectable() const {
    return OfEachIcon([](UIIcon& icon) { return icon.GetButton()->IsInteractable(); });
  }
  std::ptrdiff_t CountFaded() const {
    return std::ranges::count(OfEachIcon([](UIIcon& icon) { return icon.GetCanvasGroup()->Alpha() < 1; }), true);
  }

  // A drag that stays on one point is a press: with zero seconds a tap, with one second the long
  // press that opens the details. It throws if there is no such icon or no point of it can be
  // reached.
  void Press(int index, float seconds = 0) {
    const Vector2 point = playtest::ReachablePoint(Icons().at(index)->GetNode()).value();
    player->Drag(point, point, seconds);
  }

  static void AddPieces(int count) {
    for (int i = 0; i < count; ++i) AddPiece(Cap);
  }

  Ref<Node> screen;
};

TEST_F(Lists, EquipmentSortsInACycleAndFiltersByCategory) {
  AddPiece(Hat + 2);
  AddPiece(Charm, 9);
  Saves().Party()->EquipCollectiveEquip(0, AddPiece(Tunic));
  AddPiece(Cap + 2, 4);
  FillPool();
  OpenCollection(Tab::Equipment);

  // Obtained puts the newest first. By level, 9 and 4 lead, and of the two at level 1 the Hat of
  // rarity 3 precedes the Tunic of rarity 1. Equipped moves the worn Tunic to the front and leaves
  // the rest as under Rarity. The fifth row shows that four taps close the cycle.
  const struct {
    const char* caption;
    std::vector<int> order;
  } cycle[] = {
      {"Obtained", {Cap + 2, Tunic, Charm, Hat + 2}}, {"Rarity", {Cap + 2, Hat + 2, Tunic, Charm}},
      {"Level", {Charm, Cap + 2, Hat + 2, Tunic}},    {"Equipped", {Tunic, Cap + 2, Hat + 2, Charm}},
      {"Obtained", {Cap + 2, Tunic, Charm, Hat + 2}},
  };
  for (const auto& step : cycle) {
    EXPECT_THAT(TextOf("Sort"), HasSubstr(step.caption));
    EXPECT_EQ(IconIds(), step.order) << step.caption;
    Play("tap Sort");
  }
  // Five taps have left the list sorted by rarity, yet the save still has its default: this list
  // does not store its order.
  EXPECT_EQ(Saves().Player()->EquipmentListSort(), SortState{});

  Play("tap Categories/Head");
  EXPECT_THAT(IconIds(), ElementsAre(Cap + 2, Hat + 2));
  Play("tap Categories/Body \n expect Content Worn");
  EXPECT_THAT(IconIds(), ElementsAre(Tunic));
}

TEST_F(Lists, ASlotOffersItsOwnCategoryAndAPickMayReleaseItsIcon) {
  const std::string spare = AddPiece(Tunic + 1), worn = AddPiece(Tunic);
  AddPiece(Cap);
  Saves().Party()->EquipCollectiveEquip(0, worn);
  FillPool();
  std::vector<std::string> picks;
  // The callback gives the icons back while the press on one of them is still being handled. It
  // captures the panel by reference, which is assigned by the time a press can come.
  Ref<HomeCollectiveEquipPanel> panel = OpenSlot(EquipList::ListMode::EditBody, worn, [&](const std::string& boxId) {
    panel->ReleasePoolIcon();
    picks.push_back(boxId);
  });
  Play("wait 1 \n until Remove \n tap 70 230");
  EXPECT_THAT(IconIds(), ElementsAre(Tunic, Tunic + 1));
  for (const char* tab : {"Categories/All", "Categories/Head", "Categories/Accessory"})
    EXPECT_FALSE(IsShown(tab)) << tab;
  EXPECT_TRUE(IsShown("Categories/Body"));

  // A tap on the worn piece picks nothing, and the long presses after it open the details without
  // picking either.
  Press(0);
  Press(0, 1);
  Play("expect DetailEquipStatusPanel Worn \n wait 0.6 \n tap Close \n until-gone DetailEquipStatusPanel");
  Press(1, 1);
  Play("wait 0.6 \n tap Close \n until-gone DetailEquipStatusPanel");
  EXPECT_TRUE(picks.empty());

  Press(1);
  EXPECT_THAT(picks, ElementsAre(spare));
  // The icon that went back to the pool had been marked as worn. The next user must get it without
  // the marker.
  EXPECT_FALSE(UIIconPool::Instance()->Release(Tunic)->GetNode().FindDescendant("WornMarker"));
}

TEST_F(Lists, TheRefineListKeepsItsOrderInTheSave) {
  Create<HomeCollectiveEquipPanel>();
  List()->InitReFineList();
  // The saved numbers 2 and 9 both end as RarityDesc, so the list maps what it reads and copes
  // with a number it cannot use.
  const std::pair<int, SortState> cases[] = {
      {0, SortState::Equipped}, {2, SortState::RarityDesc}, {9, SortState::RarityDesc}};
  for (const auto& [saved, taken] : cases) {
    Saves().Player()->SetEquipmentListSort(static_cast<SortState>(saved));
    List()->Reset(EquipList::CategoryType::All);
    EXPECT_EQ(List()->CurrentSortState(), taken) << saved;
  }
  // From RarityDesc the tap goes on to LvDesc and stores it at once, even with an empty list.
  Play("until Empty \n tap Sort");
  EXPECT_EQ(Saves().Player()->EquipmentListSort(), SortState::LvDesc);
}

TEST_F(Lists, FusionListsTheOtherPiecesOfItsKindAndOutlivesTheirSale) {
  const std::string base = AddPiece(Cap, 5), high = AddPiece(Cap, 10);
  AddPiece(Cap, 2);
  AddPiece(Hat);
  FillPool();
  Create<HomeCollectiveEquipPanel>();
  List()->InitFusion(nullptr, nullptr);
  List()->ResetFusion(base, Cap);
  // No piece is worn here. The marker's image is borrowed to mark the selected piece, which is why
  // the text below has Worn beside the level 10 piece. The base itself and the Hat are not listed.
  List()->SetSelectedMaker(screen->FindDescendant("WornMarker")->GetComponent<Image>(), high);
  RunFrames(2);
  EXPECT_THAT(TextOf("Content"), testing::MatchesRegex(".*Lv.MAX.*Worn.*Lv.2\\s*"));
  List()->RemoveSelectedMaker(high);
  EXPECT_FALSE(IsShown("Tag"));

  // The piece is sold behind the list's back. Its icon is still there, and a long press on it must
  // open nothing.
  Saves().CollectiveEquipBox()->TryRemoveCollectiveEquip(high);
  List()->UpdateIconShowStatus();
  Press(0, 1);
  EXPECT_FALSE(IsShown("DetailEquipStatusPanel"));
}

TEST_F(Lists, MissingIconsComeInTimedPassesUnderTheLoadingIndication) {
  AddPieces(250);
  // Opened before the pool is filled, so the list finds no ready icon and has to bring them in by
  // passes.
  const auto panel = OpenCollection(Tab::Equipment);
  FillPool();
  RunSeconds(0.2f);
  // Passes of 101, 101 and the remaining 48, about a second and a half apart. The indication
  // outlasts the last icon by one more wait.
  for (const std::size_t placed : {101, 202, 250}) {
    EXPECT_EQ(Icons().size(), placed);
    EXPECT_TRUE(panel->IsIconAsyncLoading());
    RunSeconds(1.52f);
  }
  EXPECT_FALSE(panel->IsIconAsyncLoading());
  Play("until-gone LoadingAnimation 1");
}

TEST_F(Lists, LeavingEndsTheFillingAndItsIndication) {
  AddPieces(150);
  const auto panel = OpenSlot(EquipList::ListMode::EditHead, "");
  Play("until LoadingAnimation 1");
  panel->ReleasePoolIcon();
  // Two seconds are longer than the gap between passes, so a pass that was still due would have
  // placed icons by now.
  Play("until-gone LoadingAnimation 1 \n wait 2");
  EXPECT_TRUE(Icons().empty());
}

TEST_F(Lists, TheWaveMovesTheFirstCellsAndATapOrLeavingEndsIt) {
  AddPieces(80);
  FillPool();
  const auto panel = OpenSlot(EquipList::ListMode::EditHead, "");
  // Of 80 icons 61 start faded and 19 stand at full strength from the start. After 29 frames one
  // has come in.
  EXPECT_EQ(CountFaded(), 61);
  RunFrames(29);
  EXPECT_EQ(CountFaded(), 60);
  panel->ReleasePoolIcon();

  panel->InitEditSetMode(EquipList::ListMode::EditHead, "worn", nullptr, nullptr, nullptr);
  panel->Reset();
  EXPECT_EQ(CountFaded(), 60);
  Play("wait 0.1 \n tap 360 1250");
  EXPECT_EQ(CountFaded(), 0);
  // The tap must leave no cell halfway, neither faded nor at a size between.
  for (const auto& icon : Icons()) EXPECT_EQ(icon->GetNode().LocalScale(), Vector3::One);
}

TEST_F(Lists, OnlyIconsInTheViewportAreShownAndADragOpensNothing) {
  AddPieces(100);
  FillPool();
  OpenCollection(Tab::Equipment);
  // An icon outside the viewport has its root switched off but stays in the list, so Icons still
  // finds it by index.
  const auto isShown = [](UIIcon& icon) { return icon.DummyRootRectTransform()->GetNode().IsActiveSelf(); };
  RunFrames(2);
  EXPECT_EQ(std::ranges::count(OfEachIcon(isShown), true), 40);

  Play("drag 360 1100 360 400 1.5");
  EXPECT_FALSE(isShown(*Icons().front()));
  EXPECT_TRUE(isShown(*Icons().at(50)));
  EXPECT_FALSE(IsShown("DetailEquipStatusPanel"));

  const auto scroll = List()->GetComponentInChildren<ScrollView>();
  scroll->SetVerticalPosition(0);
  const Vector2 place = scroll->Content()->AnchoredPosition();
  List()->ChangeScrollHight(280);
  EXPECT_EQ(scroll->Viewport()->OffsetMin().y, 280);
  // The viewport's lower edge has moved up by 280, and the content must not jump with it.
  EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, place.y, 0.1f);
}

TEST_F(Lists, HeroesStandPartyFirstAndOnlyTheUnlocked) {
  for (const auto& [id, rarity] : {std::pair{Kaede, 1}, {Lumi, 3}, {Flint, 0}, {Rowan, 2}, {Wren, 1}}) {
    AddHero(id, rarity);
  }
  Saves().Party()->BootParty(Wren, Rowan);
  FillPool();
  OpenCollection(Tab::Character);
  // The party leads under either order: Rowan with rarity 2 stands before Lumi with 3. Flint has
  // rarity 0, is not unlocked and is left out.
  EXPECT_THAT(HeroIds(), ElementsAre(Wren, Rowan, Lumi, Kaede));
  Play("wait 1 \n tap Sort \n expect Sort Rarity");
  EXPECT_THAT(HeroIds(), ElementsAre(Wren, Rowan, Lumi, Kaede));
  Play("tap Sort \n tap ItemsTab \n tap HeroesTab \n expect Sort Obtained");
  // Kaede was added before Lumi. The first order had them the other way round, so returning to the
  // tab has kept the chosen sort.
  EXPECT_THAT(HeroIds(), ElementsAre(Wren, Rowan, Kaede, Lumi));
}

TEST_F(Lists, TheHeroBoxGreysWhoCannotBePicked) {
  for (const int id : {Rowan, Kaede, Wren}) AddHero(id, 1);
  FillPool();
  const auto panel = Create<HomeHeroBoxPanel>();
  panel->Init();
  using enum HomeHeroBoxPanel::ListMode;
  const struct {
    HomeHeroBoxPanel::ListMode mode;
    int ally;
    std::vector<bool> selectable;
    bool canRemove;
    int lastId;
  } cases[] = {
      {EditHero, Wren, {false, true, true}, false, Kaede},
      {EditAlly, Wren, {true, false, true}, true, Kaede},
      {EditAlly, 0, {false, false, true}, false, Wren},
  };
  for (const auto& c : cases) {
    Saves().Party()->BootParty(Rowan, c.ally);
    // Zero is no hero's id, so a press that picks nobody is noticed.
    int picked = 0;
    panel->InitEditSetMode(
        c.mode, nullptr, [&picked](int id) { picked = id; }, nullptr);
    panel->Reset();
    RunSeconds(1);
    EXPECT_EQ(Selectable(), c.selectable);
    EXPECT_EQ(IsShown("Remove"), c.canRemove);
    // The third cell can be picked in each case: Kaede while Wren is the ally, Wren when there is
    // none.
    Press(2);
    EXPECT_EQ(picked, c.lastId);
    // The same panel serves the next case, so its icons go back first.
    panel->ReleasePoolIcon();
  }
  EXPECT_FALSE(HomeHeroBoxPanel::CheckEnableSelect(EditAlly, Rowan, Lumi));
}

TEST_F(Lists, ItemsStandNewestFirstWithTheTicketsLast) {
  constexpr int GachaTicket = 300000010, ContinueTicket = 300000020;
  for (const int material : {102, 101, 103}) Saves().ItemBox()->AddItem(material, 7);
  CommunicationLocalStorage::Instance().SetGachaTicket(2);
  OpenCollection(Tab::Item);
  // The materials stand by when they were added, 103 last and so first. After the tap they go by
  // id, and the tickets keep their place at the end.
  EXPECT_THAT(IconIds(), ElementsAre(103, 101, 102, GachaTicket, ContinueTicket));
  EXPECT_THAT(Selectable(), ElementsAre(true, true, true, true, false));
  Play("tap Sort");
  EXPECT_THAT(IconIds(), ElementsAre(101, 102, 103, GachaTicket, ContinueTicket));
  // The Continue Ticket cannot be selected, but a long press still opens its details.
  Press(4, 1);
  Play("expect DetailSkillItemPanel Continue Ticket");
}

}  // namespace
}  // namespace home
