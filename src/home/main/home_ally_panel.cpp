/*
 * Fills the formation screen from the saved party: the two character models, their status cards,
 * the skill icons and the equipment slots. Reset rebuilds these parts and then slides the windows
 * in. Icons made by AddIcon are collected in poolIconList until ReleasePoolIcon, while a model
 * stays in its slot and is replaced when the id changes. Taps on cards and slots go to the
 * functions given to Init, and long presses on icons open detail windows.
 */
#include "home/main/home_ally_panel.h"

#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/skills.h"
#include "data/save/models.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"
#include "home/details/detail_equip_status_panel.h"
#include "home/details/detail_hero_panel.h"
#include "home/details/detail_skill_item_panel.h"
#include "home/home_manager.h"
#include "ui/dialogs/ui_pop_window.h"
#include "ui/toolkit/icons/icon_resource.h"

namespace home {

REGISTER_COMPONENT(HomeAllyPanel)

namespace {

constexpr int HeroIconWidth = 128;
constexpr int HeroIconHeight = 162;
constexpr int SkillIconSize = 72;
constexpr std::string_view NoValue = "--";

/// A party member whom the box lacks or has locked is shown as newly obtained.
LocalHero OwnedHero(int masterHeroId) {
  const auto entry = LocalModelLoader::Instance().HeroBox()->Find(masterHeroId);
  LocalHero hero(masterHeroId);
  hero.SetRarity(entry && entry->IsUnlocked() ? entry->Rarity() : 1);
  return hero;
}

void OpenEquipDetailWindow(std::string_view boxId) {
  const auto popup = UIPopWindow::DetailEquipStatusInstance();
  popup->OpenWindow();
  popup->SetStatusByBoxId(boxId);
}

}  // namespace

void HomeAllyPanel::Init(Action<CharacterSelect> characterSelectButtonClickedFunc,
                         EquipAction onEquipSelectButtonClickedFunc) {
  // Reset and its helpers read the party through this reference, so Init has to come first.
  partyData = LocalModelLoader::Instance().Party();
  windows.Add(*equipWindow, TweenDirection::RIGHT);
  windows.Add(*charaStatusWindow, TweenDirection::DOWN);
  windows.Add(*skillWindow, TweenDirection::DOWN);
  windows.Add(*characterWindow, TweenDirection::LEFT);
  onCharacterSelect = std::move(characterSelectButtonClickedFunc);
  onEquipSelect = std::move(onEquipSelectButtonClickedFunc);
  UIControlBase::Init();
}

// Releases no icons itself: those of an earlier Reset stay in poolIconList until ReleasePoolIcon.
void HomeAllyPanel::Reset() {
  SetHomeAlly();
  SetSkillListPanel();
  SetEquipPanel();
  windows.SlideIn();
  for (CharacterSlot* slot : {&heroCharacter, &allyCharacter}) {
    if (*slot) (*slot)->ShowWithActive();
  }
}

void HomeAllyPanel::HideHomeAllyPanel() {
  for (CharacterSlot* slot : {&heroCharacter, &allyCharacter}) {
    // A model that is still loading is given up instead of hidden, and the next Reset starts it
    // anew.
    if (slot->IsCreating()) slot->Destroy();
    if (*slot) (*slot)->HideWithDeactive();
  }
}

void HomeAllyPanel::ReleasePoolIcon() {
  for (const auto& icon : std::exchange(poolIconList, {})) {
    if (!icon) continue;
    // The pool may hand the icon to another screen, where a function left on its button would
    // still call this panel.
    RemoveButtonFunction(icon->GetButton());
    IconResource::ReleaseUIIcon(icon);
  }
}

void HomeAllyPanel::Destroy() {
  heroCharacter.Destroy();
  allyCharacter.Destroy();
  IconResource::TruncateIcon(charaStatusMain.dispCharaIcon);
  IconResource::TruncateIcon(charaStatusAlly.dispCharaIcon);
  for (const auto& holder : skillIconList) IconResource::TruncateIcon(holder);
  for (const Equips& slot : equipList) IconResource::TruncateIcon(slot.dispEquipIcon);
  ButtonEventClear();
}

template <class Kind>
void HomeAllyPanel::CreateModel(CharacterSlot& slot, const char* name, int masterId, Vector3 position,
                                Vector3 rotation) {
  // A slot that already holds this id keeps its model, so a Reset with an unchanged party loads
  // nothing again. An id of 0 or less leaves the slot as it is.
  if (masterId <= 0 || slot.Holds(masterId)) return;
  Node& node = slot.Create<Kind>(*this, name, masterId, Bind([this, &slot] { OnModelLoaded(slot); }));
  // The parent is set first, because the position and rotation below are relative to the camera's
  // node.
  node.SetParent(HomeManager::Instance()->HomeModelingCamera()->GetNode(), Keep::Local);
  node.SetLocalPosition(position);
  node.SetLocalRotation(Quaternion::Euler(rotation));
}

void HomeAllyPanel::OnModelLoaded(CharacterSlot& slot) {
  if (const Ref<Node> shadow = slot->GetNode().FindDescendant("Debug_Shadow")) shadow->SetActive(false);
  // Loading may end while a detail window has the models hidden. The image's state tells so, and
  // the new model follows it.
  if (!charaModelImage->IsActiveSelf()) slot->Hide();
}

void HomeAllyPanel::SetHomeAlly() {
  const int heroId = partyData->PlayerHero()->MasterHeroId();
  CreateModel<HomeHero>(heroCharacter, "formationHeroCharacter", heroId, mainCharaLocalPosition,
                        mainCharaLocalRotation);
  SetStatusPanel(MasterLoader::LoadHero(heroId), charaStatusMain, CharacterSelect::MainHero);

  const auto ally = partyData->Ally();
  // CreateModel does not empty a slot, so the model of an ally who has left the party has to be
  // removed here.
  if (!ally->Exists()) allyCharacter.Destroy();
  CreateModel<HomeAlly>(allyCharacter, "formationAllyCharacter", ally->MasterAllyId(), allyCharaLocalPosition,
                        allyCharaLocalRotation);
  // An ally's id is looked up among the heroes. Without a row the card shows its empty state.
  SetStatusPanel(MasterLoader::LoadHero(ally->MasterAllyId()), charaStatusAlly, CharacterSelect::PartyAlly);
  pedestalAlly->SetActive(ally->Exists());
}

void HomeAllyPanel::SetStatusPanel(const RowPtr<MasterHero>& row, const StatusDisplay& card, CharacterSelect member) {
  const Action<> select = [this, member] { onCharacterSelect(member); };
  // Registered before the check for a row, so that an empty card can still be tapped to choose a
  // member.
  RegisterClickFunction(card.charaSelectButton, select);
  card.noneCharaIcon->SetActive(!row);
  if (!row) {
    for (const auto& label : {card.charaName, card.hpLabelAttend, card.powerLabelAttend}) label->SetText("");
    for (const auto& label : {card.hpLabel, card.powerLabel}) label->SetText(NoValue);
    return;
  }

  const LocalHero hero = OwnedHero(row->GetMasterId());
  const int id = hero.MasterHeroId();
  const auto target =
      member == CharacterSelect::MainHero ? MasterSkillApplyTarget::Player : MasterSkillApplyTarget::Allys;
  const EquipAddition bonus = DetailHeroPanel::GetEquipAdditionParameter(hero, target);
  card.charaName->SetText(MasterLoader::GetLocalizedText(row->heroNameTextId));
  // The label shows the base and the equipment bonus added up, and the attend label the bonus
  // alone: a base of 500 with a bonus of 40 reads 540, and the 40 goes through AdditionText.
  card.hpLabel->SetText(std::to_string(MasterLoader::GetHeroHpByRarity(id, hero.Rarity()) + bonus.hp));
  card.powerLabel->SetText(std::to_string(MasterLoader::GetHeroAllAttackByRarity(id, hero.Rarity()) + bonus.attack));
  card.hpLabelAttend->SetText(DetailHeroPanel::AdditionText(bonus.hp));
  card.powerLabelAttend->SetText(DetailHeroPanel::AdditionText(bonus.attack));

  const auto icon = AddIcon(card.dispCharaIcon, MasterLoader::GetHeroIconIdByRarity(id, hero.Rarity()), HeroIconWidth,
                            HeroIconHeight, /*withText=*/false);
  if (!icon) return;
  // The icon answers a tap just as the card's button does, and adds a long press for the details.
  RegisterClickFunction(icon->GetButton(), select);
  RegisterLongTapFunction(icon->GetButton(), [this, id, member] { OpenHeroDetailWindow(id, member); });
}

void HomeAllyPanel::OpenHeroDetailWindow(int masterHeroId, CharacterSelect member) {
  using enum DetailHeroPanel::DisplayScene;
  // The models stay hidden until the window runs the callback handed to it below.
  SetModelsShown(false);
  const auto popup = UIPopWindow::DetailHeroInstance();
  popup->OpenWindow();
  popup->SetDetail(masterHeroId, member == CharacterSelect::MainHero ? FormationMainHero : FormationAlly,
                   Bind([this] { SetModelsShown(true); }));
}

void HomeAllyPanel::SetModelsShown(bool isShown) {
  charaModelImage->SetActive(isShown);
  for (CharacterSlot* slot : {&heroCharacter, &allyCharacter}) {
    if (*slot) isShown ? (*slot)->Show() : (*slot)->Hide();
  }
}

void HomeAllyPanel::SetSkillListPanel() {
  auto holder = skillIconList.begin();
  for (const auto& piece : partyData->EquippedPieces()) {
    const int skillId = MasterLoader::RequireCollectiveEquip(piece->MasterCollectiveEquipId())->masterSkillId.Value();
    const auto skill = MasterLoader::LoadSkill(skillId);
    // The holder advances just for pieces that have a skill, so the icons leave no gaps: if the
    // second of three pieces has none, the first and third fill the first two holders. Once the
    // holders run out, further skills are passed over.
    if (!skill || holder == skillIconList.end()) continue;
    const auto icon = AddIcon(*holder++, skill->masterIconId, SkillIconSize, SkillIconSize, /*withText=*/false);
    if (icon) RegisterLongTapFunction(icon->GetButton(), [skillId] { OpenSkillDetailWindow(skillId); });
  }
}

void HomeAllyPanel::OpenSkillDetailWindow(int targetSkillMasterId) {
  const auto popup = UIPopWindow::DetailSkillItemInstance();
  popup->OpenWindow();
  popup->SetSkillDetail(targetSkillMasterId);
}

void HomeAllyPanel::SetEquipPanel() {
  const auto box = LocalModelLoader::Instance().CollectiveEquipBox();
  for (std::size_t index = 0; index < equipList.size(); ++index) {
    // One index serves the display slot, the EquipSelect value and the party's list of box ids, so
    // the three have to keep the same order.
    const auto slot = static_cast<EquipSelect>(index);
    const auto piece = box->TryGetCollectiveEquip(partyData->CollectiveEquipBoxIds()[index]);
    equipList[index].noneEquipIcon->SetActive(!piece);
    // The slot's own button reports EquipEmpty even when a piece is worn; the piece's icon, set up
    // in SetEquipIcon, reports the box id.
    RegisterClickFunction(equipList[index].equipButton, SelectingEquip(slot, std::string(LocalParty::EquipEmpty)));
    if (piece) SetEquipIcon(slot, *piece);
  }
}

void HomeAllyPanel::SetEquipIcon(EquipSelect slot, const LocalCollectiveEquip& piece) {
  const auto row = MasterLoader::RequireCollectiveEquip(piece.MasterCollectiveEquipId());
  const auto icon = AddIcon(equipList.at(static_cast<std::size_t>(slot)).dispEquipIcon, row->masterIconId,
                            equipIconSize, equipIconSize, /*withText=*/true);
  if (!icon) return;
  // With a maximum of 50, level 49 is written as a number and level 50 goes to SetLevelMax.
  const bool canGrow = piece.Level() < MasterLoader::GetEquipmentMaxLevelByRarity(row->rarity);
  canGrow ? icon->SetLevel(piece.Level()) : icon->SetLevelMax();
  RegisterClickFunction(icon->GetButton(), SelectingEquip(slot, piece.EquipBoxId()));
  // The id is copied into the function, which may run long after the reference to the piece has
  // ended.
  RegisterLongTapFunction(icon->GetButton(), [boxId = piece.EquipBoxId()] { OpenEquipDetailWindow(boxId); });
}

Action<> HomeAllyPanel::SelectingEquip(EquipSelect slot, std::string boxId) {
  return [this, slot, boxId = std::move(boxId)] {
    // Checked at the tap and not when the function is built, so a tap is ignored just while
    // IsCreating holds.
    if (!IsCreating()) onEquipSelect(slot, boxId);
  };
}

Ref<UIIcon> HomeAllyPanel::AddIcon(Ref<Node> holder, int iconId, int width, int height, bool withText) {
  const auto icon = IconResource::CreateIconTryPool(holder, iconId, width, height);
  // Callers have to check for null before they register functions on the button. An icon that was
  // not made is not recorded for the release either.
  if (!icon) return nullptr;
  icon->Show(withText, /*withButton=*/true);
  return poolIconList.emplace_back(icon);
}

}  // namespace home
