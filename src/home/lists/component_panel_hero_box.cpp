/*
 * Turns the save's hero box into a grid of icons and lets the player tap one for the party or hold
 * one for its details. An init call sets the mode and the actions, then `Reset` fills the grid,
 * placing each hero or queueing it for later. `SetScrollItemIcon` is the single place where an
 * icon becomes an entry of `scrollHeroList`, and sorting, the entrance wave and the release all
 * work from that list. Whether a hero can be picked is settled when its icon is placed, so the
 * mode must be set before the filling.
 */
#include "home/lists/component_panel_hero_box.h"

#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "data/save/models.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"
#include "home/details/detail_hero_panel.h"
#include "ui/dialogs/ui_pop_window.h"
#include "ui/toolkit/icons/ui_icon.h"

namespace home {

REGISTER_COMPONENT(ComponentPanelHeroBox)

namespace {

/// In the list's order.
enum class PartyRole { Hero, Ally, None };

int PartyHeroId() { return LocalModelLoader::Instance().Party()->PlayerHero()->MasterHeroId(); }
// An id of 0 or less counts as no ally in the checks below.
int PartyAllyId() { return LocalModelLoader::Instance().Party()->Ally()->MasterAllyId(); }

// The enumerators' order is the sort order, since the sort compares this value first. Reordering
// them would move the party's icons.
PartyRole RoleOf(const LocalHero& hero) {
  if (hero.MasterHeroId() == PartyHeroId()) return PartyRole::Hero;
  return hero.MasterHeroId() == PartyAllyId() ? PartyRole::Ally : PartyRole::None;
}

int IconIdOf(const LocalHero& hero) { return MasterLoader::GetHeroIconIdByRarity(hero.MasterHeroId(), hero.Rarity()); }

// A hero that is not in the box counts as locked.
bool IsUnlocked(int masterHeroId) {
  const auto hero = LocalModelLoader::Instance().HeroBox()->Find(masterHeroId);
  return hero && hero->IsUnlocked();
}

// False also when either id has no master row, so an unknown hero never passes as one of another
// category.
bool DifferInCategory(int oneHeroId, int otherHeroId) {
  const auto one = MasterLoader::FindHero(oneHeroId);
  const auto other = MasterLoader::FindHero(otherHeroId);
  return one && other && one->masterHeroCategoryId != other->masterHeroCategoryId;
}

}  // namespace

void ComponentPanelHeroBox::Init(Action<> initializedCallback) {
  scrollHeroList.clear();
  ListPanelBase::Init(std::move(initializedCallback));
}

void ComponentPanelHeroBox::InitCollection(Action<> backClickFunc) {
  onBackClickFunc = std::move(backClickFunc);
  currentMode = ListMode::Collection;
  ShowRemoveCell(false);
  Init();
}

void ComponentPanelHeroBox::InitEditSetMode(ListMode mode, Action<> removeFunc, HeroAction clickCharacterFunc,
                                            Action<> backClickFunc) {
  currentMode = mode;
  ShowRemoveCell(mode == ListMode::EditAlly && PartyAllyId() > 0);
  onRemoveFunc = std::move(removeFunc);
  onClickCharacterFunc = std::move(clickCharacterFunc);
  onBackClickFunc = std::move(backClickFunc);
}

// A second call on a filled list binds no buttons and adds no icons, and goes straight to
// `ResetScroll`.
void ComponentPanelHeroBox::Reset() {
  if (!isLoadScrollList) {
    ButtonEventClear();
    RegisterButton();
    InitScrollItem();
  }
  ResetScroll();
}

void ComponentPanelHeroBox::InitScrollItem() {
  isLoadScrollList = true;
  for (const auto& hero : LocalModelLoader::Instance().HeroBox()->HeroList()) {
    // The bound call holds its own shared pointer to the hero, so the record stays alive for as
    // long as the call waits in the queue.
    PlaceOrQueue({IconIdOf(*hero), std::bind_front(&ComponentPanelHeroBox::SetScrollItemIcon, this, hero)},
                 /*forceCreateIcon=*/false);
  }
  Resort();
}

bool ComponentPanelHeroBox::SetScrollItemIcon(const std::shared_ptr<LocalHero>& hero, bool forceCreateIcon) {
  const Ref<UIIcon> icon = TakeIcon(IconIdOf(*hero), forceCreateIcon);
  // Leaving before anything is bound or recorded lets the same call be made again later without a
  // duplicate entry.
  if (!icon) return false;
  icon->Show(/*withText=*/false, /*withButton=*/true);

  const int id = hero->MasterHeroId();
  // The candidate's place in the arguments depends on the mode: for the ally it comes second
  // beside the present hero, otherwise it comes first.
  const bool selectable = currentMode == ListMode::EditAlly ? CheckEnableSelect(currentMode, PartyHeroId(), id)
                                                            : CheckEnableSelect(currentMode, id, PartyAllyId());
  SetSelectable(*icon, selectable);
  if (selectable) RegisterClickFunction(icon->GetButton(), [this, id] { onClickCharacterFunc(id); });
  // Bound outside the check above, so a hero who cannot be picked still opens the details.
  RegisterLongTapFunction(icon->GetButton(), [this, id] { OpenDetail(id); });

  const auto markIf = [&icon](bool isMarked, Ref<Image> maker) {
    return isMarked ? SetIconMaker(icon->DummyRootRectTransform(), maker, /*backDraw=*/false) : nullptr;
  };
  // Appends at the end whatever the sort state, so an icon that arrives late gets its proper place
  // only with the next sort. Heroes outside the party get two null markers.
  scrollHeroList.push_back(
      {icon, hero, markIf(id == PartyHeroId(), isMainMaker), markIf(id == PartyAllyId(), isAllyMaker)});
  return true;
}

void ComponentPanelHeroBox::OpenDetail(int masterHeroId) const {
  using enum DetailHeroPanel::DisplayScene;
  const auto scene = currentMode == ListMode::EditHero   ? SelectMainHero
                     : currentMode == ListMode::EditAlly ? SelectAlly
                                                         : ListDetail;
  const auto popup = UIPopWindow::DetailHeroInstance();
  popup->OpenWindow();
  popup->SetDetail(masterHeroId, scene);
}

void ComponentPanelHeroBox::SortScrollItem(SortState targetSort) {
  const auto& box = LocalModelLoader::Instance().HeroBox()->HeroList();
  // Keys compare from left to right, and the minus puts high rarity first. With hero 12 (rarity 3)
  // leading the party, and 20 and 7 (both rarity 5) outside it, the order is 12, 7, 20. By date,
  // the position in the box takes the place of rarity. Both returns must have the same tuple type,
  // hence the cast and the closing 0.
  std::ranges::stable_sort(scrollHeroList, {}, [&](const CharacterContents& contents) {
    const LocalHero& hero = *contents.heroData;
    if (targetSort != SortState::GetDate) return std::tuple(RoleOf(hero), -hero.Rarity(), hero.MasterHeroId());
    return std::tuple(RoleOf(hero), static_cast<int>(std::ranges::find(box, contents.heroData) - box.begin()), 0);
  });
  // Moving each node to the end in turn leaves the nodes in the order of the list.
  for (const CharacterContents& contents : scrollHeroList) contents.uiIcon->GetNode().SetAsLastSibling();
}

void ComponentPanelHeroBox::OnSortButtonClicked() {
  currentSortState = currentSortState == SortState::RarityDesc ? SortState::GetDate : SortState::RarityDesc;
  Resort();
  ListPanelBase::OnSortButtonClicked();
}

bool ComponentPanelHeroBox::CheckEnableSelect(ListMode mode, int masterHeroId, int masterAllyId) {
  if (mode == ListMode::EditHero) return IsUnlocked(masterHeroId) && masterHeroId != PartyHeroId();
  if (mode != ListMode::EditAlly) return true;
  // The present hero can pass this line. The last one then accepts him if there is an ally, and
  // refuses him if there is none, as he shares his own category.
  if (masterAllyId <= 0 || !IsUnlocked(masterAllyId) || masterAllyId == PartyAllyId()) return false;
  // The formation settles a pick of the hero's own category by a swap, which needs an ally to swap with.
  return PartyAllyId() > 0 || DifferInCategory(masterHeroId, masterAllyId);
}

auto ComponentPanelHeroBox::WaveIcons() const -> std::vector<WaveIcon> {
  std::vector<WaveIcon> icons;
  for (const CharacterContents& contents : scrollHeroList) {
    icons.push_back({contents.uiIcon, {contents.mainHeroMarker, contents.supportAllyMarker}});
  }
  return icons;
}

void ComponentPanelHeroBox::ReleaseListIcon() {
  // The member is emptied first and the loop runs over the old entries. The markers go before the
  // base releases the icons they were attached to.
  for (const CharacterContents& contents : std::exchange(scrollHeroList, {})) {
    DestroyMarker(contents.mainHeroMarker);
    DestroyMarker(contents.supportAllyMarker);
  }
  ListPanelBase::ReleaseListIcon();
}

}  // namespace home
