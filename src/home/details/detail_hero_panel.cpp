/*
 * Fills the popup of one hero from its master row and, if the player owns the hero, from the save.
 * `SetDetail` drops the model of any other hero, starts the illustration, clears old icons, makes
 * or reuses the model and then writes the stats. An illustration that is not cached arrives later
 * through a callback, which checks that its hero is still the one wanted. Closing hides a finished
 * model for reuse, while `Destroy` gives up the model, the cached sprites and their loads.
 */
#include "home/details/detail_hero_panel.h"

#include <cmath>

#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/skills.h"
#include "data/master/skill_addition_parameter.h"
#include "data/save/models.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/behaviours/pointer_receivers.h"
#include "frame/resources/resource_loader.h"
#include "home/home_manager.h"
#include "ui/toolkit/icons/ui_icon.h"
#include "ui/toolkit/text_util.h"

namespace home {

REGISTER_COMPONENT(DetailHeroPanel)

namespace {

constexpr int IconWidth = 141;
constexpr int IconHeight = 178;
constexpr std::string_view UnknownStat = "--";

/// What the skills' ratios add to the hero's bare attack, each rounded up by itself.
int AttackGainOf(const LocalHero& hero, const SkillAdditionParameter& bonus) {
  // Pairs the bare attack of each kind with its ratio. A ratio of 1 means no change, because the
  // loop takes the bare attack off again.
  const std::pair<int (*)(int id, int rarity), float> kinds[] = {
      {MasterLoader::GetHeroRawAttackByRarity, bonus.AttackRawBonusRatio()},
      {MasterLoader::GetHeroBeastAttackByRarity, bonus.AttackBeastBonusRatio()},
      {MasterLoader::GetHeroDemonAttackByRarity, bonus.AttackDemonBonusRatio()},
      {MasterLoader::GetHeroFairyAttackByRarity, bonus.AttackFairyBonusRatio()},
      {MasterLoader::GetHeroFireAttackByRarity, bonus.AttackFireBonusRatio()},
      {MasterLoader::GetHeroFreezeAttackByRarity, bonus.AttackFreezeBonusRatio()},
      {MasterLoader::GetHeroThunderAttackByRarity, bonus.AttackThunderBonusRatio()},
      {MasterLoader::GetHeroAllAttackByRarity, bonus.AttackAllBonusRatio()},
  };
  int gain = 0;
  for (const auto& [attackOf, ratio] : kinds) {
    const int attack = attackOf(hero.MasterHeroId(), hero.Rarity());
    // With a bare attack of 50 and a ratio of 1.25, 62.5 rounds up to 63 and the gain is 13.
    gain += static_cast<int>(std::ceil(ratio * static_cast<float>(attack))) - attack;
  }
  return gain;
}

EquipAddition AdditionIn(DetailHeroPanel::DisplayScene scene, const LocalHero& hero) {
  using enum DetailHeroPanel::DisplayScene;
  // The zero addition leaves the bare stats in the main labels and nothing in the two addition
  // labels.
  if (scene == ListDetail) return {};
  const bool isAlly = scene == SelectAlly || scene == FormationAlly;
  return DetailHeroPanel::GetEquipAdditionParameter(
      hero, isAlly ? MasterSkillApplyTarget::Allys : MasterSkillApplyTarget::Player);
}

}  // namespace

void DetailHeroPanel::SetDetail(int masterHeroId, DisplayScene scene, Action<> closeCallBack) {
  // Stored before the early return below, so closing runs the new callback even when the hero has
  // no row.
  onExitWindowCallBack = std::move(closeCallBack);
  // Only another hero's model is dropped here; one of the same hero stays in the slot and is shown
  // again below.
  if (!heroCharacter.Holds(masterHeroId)) heroCharacter.Destroy();
  const auto row = MasterLoader::LoadHero(masterHeroId);
  if (!row) return;

  CharaIllustLoad(*row);
  // Has to come before `SetStatusPanel`, which adds this hero's icon to the same list.
  ReleaseDetailIcon();
  if (!heroCharacter) CreateHeroCharacter(masterHeroId);
  SetStatusPanel(*row, scene);
  if (heroCharacter) heroCharacter->Show();
}

void DetailHeroPanel::SetStatusPanel(const MasterHero& charaMaster, DisplayScene scene) {
  charaName->SetText(MasterLoader::GetLocalizedText(charaMaster.heroNameTextId));
  skillDescription->SetText(MasterLoader::GetLocalizedText(charaMaster.heroDescriptionTextId));
  // Everything is reset first, because the method returns early for a hero the player does not
  // own: that popup keeps the placeholder stats, empty additions and hidden marks.
  for (const auto& label : {hpLabel, powerLabel}) label->SetText(UnknownStat);
  for (const auto& label : {hpLabelAttend, powerLabelAttend}) label->SetText("");
  for (const auto& mark : {mainHeroMark, allyMark}) mark->SetActive(false);

  const int id = charaMaster.GetMasterId();
  const auto hero = LocalModelLoader::Instance().HeroBox()->Find(id);
  if (!hero) return;
  const EquipAddition addition = AdditionIn(scene, *hero);
  // The main label includes the addition, and the label beside it repeats the addition alone: 100
  // bare HP with 20 from equipment reads 120 and +20.
  hpLabel->SetText(std::to_string(MasterLoader::GetHeroHpByRarity(id, hero->Rarity()) + addition.hp));
  powerLabel->SetText(std::to_string(MasterLoader::GetHeroAllAttackByRarity(id, hero->Rarity()) + addition.attack));
  hpLabelAttend->SetText(AdditionText(addition.hp));
  powerLabelAttend->SetText(AdditionText(addition.attack));

  // When no icon can be made the method ends here, so both party marks stay hidden too.
  if (!ShowIcon(charaIcon, MasterLoader::GetHeroIconIdByRarity(id, hero->Rarity()), IconWidth, IconHeight)) return;
  const auto party = LocalModelLoader::Instance().Party();
  mainHeroMark->SetActive(id == party->PlayerHero()->MasterHeroId());
  allyMark->SetActive(id == party->Ally()->MasterAllyId());
}

// Sums the stats of the worn pieces at their levels and collects their skills, then asks once for
// the combined bonus of those skills. The ratios therefore work on the hero's bare attack and not
// on the attack the pieces add.
EquipAddition DetailHeroPanel::GetEquipAdditionParameter(const LocalHero& hero, MasterSkillApplyTarget applyTarget) {
  EquipAddition total;
  std::vector<int> skillIds;
  for (const auto& piece : LocalModelLoader::Instance().Party()->EquippedPieces()) {
    const int id = piece->MasterCollectiveEquipId();
    total.hp += MasterLoader::GetCollectiveEquipMaxHpByLevel(id, piece->Level());
    total.attack += MasterLoader::GetCollectiveEquipAllAttackByLevel(id, piece->Level());
    const int skillId = MasterLoader::RequireCollectiveEquip(id)->masterSkillId.Value();
    // An id of 0 or below counts as no skill and stays out of the bonus lookup.
    if (skillId > 0) skillIds.push_back(skillId);
  }
  const SkillAdditionParameter bonus = MasterLoader::GetSkillAdditionParameter(applyTarget, skillIds);
  total.hp += bonus.HpBonusFixed();
  // The fixed bonus is added after the ratios and is not scaled by them.
  total.attack += AttackGainOf(hero, bonus) + bonus.AttackAllBonusFixed();
  return total;
}

std::string DetailHeroPanel::AdditionText(int addition) {
  if (addition > 0) return TextUtil::RichTextBlue("+" + std::to_string(addition));
  return addition < 0 ? TextUtil::RichTextRed(addition) : "";
}

void DetailHeroPanel::CreateHeroCharacter(int masterHeroId) {
  // The model hangs on the home's camera, so without a home manager the slot stays empty and the
  // popup shows no model.
  const auto manager = HomeManager::Instance();
  if (!manager) return;
  Node& model = heroCharacter.Create<HomeHero>(*this, "detailCharacter", masterHeroId);
  // The parent is set before the pose, so that the position and rotation below count from the
  // camera.
  model.SetParent(manager->HomeModelingCamera()->GetNode(), Keep::Local);
  model.SetLocalPosition(charaLocalPosition);
  model.SetLocalRotation(Quaternion::Euler(charaLocalRotation));
}

void DetailHeroPanel::CharaIllustLoad(const MasterHero& charaMaster) {
  // Records which hero the popup now wants; `OnIllustLoaded` compares a late result with it.
  const int id = illustHeroId = charaMaster.GetMasterId();
  if (const auto cached = illustImageCacheList.find(id); cached != illustImageCacheList.end()) {
    return ShowIllust(cached->second);
  }
  // Takes the previous hero's picture away while the new one loads.
  ShowIllust(nullptr);
  // The handle is kept because `Destroy` unloads each of these loads itself.
  illustLoads.push_back(ResourceLoader::Instance()->Load<Sprite>(
      std::string(IllustDirectoryPath) + charaMaster.illustFilePath,
      Bind([this, id](const ResourceHandlePtr& done) { OnIllustLoaded(id, done->Asset<Sprite>()); }),
      ResourceManagedLevel::NoneManaged));
}

void DetailHeroPanel::OnIllustLoaded(int masterHeroId, const std::shared_ptr<Sprite>& sprite) {
  // A failed load leaves the image disabled and nothing in the cache, so the next opening for this
  // hero loads again.
  if (!sprite) return;
  // Cached even when the popup has moved on, so a later opening for that hero needs no load. If
  // two loads for one hero both finish, the first sprite stays.
  illustImageCacheList.try_emplace(masterHeroId, sprite);
  // The popup may have moved on to another hero meanwhile.
  if (masterHeroId == illustHeroId) ShowIllust(sprite);
}

void DetailHeroPanel::ShowIllust(const std::shared_ptr<Sprite>& sprite) {
  charaIllustImage->SetSprite(sprite);
  charaIllustImage->SetEnabled(sprite != nullptr);
}

void DetailHeroPanel::OnExitWindow() {
  // A model still being created is dropped; only a finished one is kept hidden for the next
  // opening.
  if (heroCharacter.IsCreating()) heroCharacter.Destroy();
  if (heroCharacter) heroCharacter->Hide();
  onExitWindowCallBack();
}

void DetailHeroPanel::Destroy() {
  heroCharacter.Destroy();
  illustImageCacheList.clear();
  // The member is emptied before the loop starts, so a second `Destroy` finds nothing left to
  // unload.
  for (const auto& load : std::exchange(illustLoads, {})) ResourceLoader::Instance()->Unload(load);
  ReleaseDetailIcon();
}

}  // namespace home
