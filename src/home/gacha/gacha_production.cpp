// What the reveal shows of each prize, and what its buttons do.

#include "home/gacha/gacha_production.h"
#include "engine/scene/component_type.h"

#include <array>

#include "backend/bridges/sns_contributor.h"
#include "backend/commands/state/communication_local_storage.h"
#include "data/master/ids/icon_ids.h"
#include "data/master/ids/text_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/game_parameter.h"
#include "engine/core/strings.h"
#include "frame/localize/atlas_manager.h"
#include "frame/localize/localize_text_id.h"
#include "home/details/detail_equip_status_panel.h"
#include "home/details/detail_hero_panel.h"
#include "home/details/detail_skill_item_panel.h"
#include "home/gacha/gacha_result_icon.h"
#include "home/gacha/home_gacha_panel.h"
#include "ui/dialogs/ui_pop_window.h"
#include "ui/toolkit/icons/icon_resource.h"
#include "ui/toolkit/text_util.h"

namespace home {
namespace {

// Item rarities 1 and 2 are copper, 3 to 6 silver and gold, and 7 or more rainbow.
constexpr int LeastSilverRarity = 3, LeastRainbowRarity = 7;

std::shared_ptr<Sprite> RaritySprite(int rarity) {
  static constexpr std::array rareResourcePath{"rarity_icon_copper1", "rarity_icon_copper2", "rarity_icon_silver3",
                                               "rarity_icon_silver4", "rarity_icon_gold5",   "rarity_icon_gold6",
                                               "rarity_icon_rainbow"};
  // Rarity counts from 1 and the array from 0, so 3 picks index 2. Anything outside 1 to 7 gives
  // no sprite.
  if (rarity < 1 || rarity > std::ssize(rareResourcePath)) return nullptr;
  return AtlasManager::Instance()->GetSprite(AtlasManager::AtlasFileNameUICommon, rareResourcePath.at(rarity - 1));
}

bool IsHero(const MasterGachaTable& prize) { return prize.prizeType == MasterGachaTablePrizeType::Chara; }

// Gives 0, meaning no icon, for a hero without a row, so that the rarity lookup is not reached
// with an unknown id.
int HeroIconId(int heroId, int rarity) {
  return MasterLoader::FindHero(heroId) ? MasterLoader::GetHeroIconIdByRarity(heroId, rarity) : 0;
}

int ItemIconId(int itemId) {
  const auto item = MasterLoader::FindItem(itemId);
  return item ? item->masterIconId : 0;
}

}  // namespace

REGISTER_COMPONENT(GachaProduction)

void GachaProduction::PowerUpParamImages::SetActiveGroup(bool active) const {
  beforeParam->GetNode().SetActive(active);
  afterParam->GetNode().SetActive(active);
  arrowImage->SetActive(active);
}

void GachaProduction::PowerUpParamImages::SetValues(int before, int after) const {
  beforeParam->SetText(std::to_string(before));
  afterParam->SetText(TextUtil::RichTextBlue(after));
}

// Leaves the old value standing alone; the arrow and the new value come back with
// SetActiveGroup(true).
void GachaProduction::PowerUpParamImages::ShowBeforeOnly() const {
  SetActiveGroup(false);
  beforeParam->GetNode().SetActive(true);
}

// A hero counts as rainbow at any rarity. For items the rarity is read from the item's own row,
// and a prize whose row can't be found falls back to copper.
GachaProduction::EffectType GachaProduction::GetRarityEffectType(const MasterGachaTable& prizeMaster) {
  if (IsHero(prizeMaster)) return EffectType::Rainbow;
  const auto item = MasterLoader::FindItem(prizeMaster.prizeId);
  if (!item || prizeMaster.prizeType != MasterGachaTablePrizeType::Item) return EffectType::Copper;
  if (item->rarity >= LeastRainbowRarity) return EffectType::Rainbow;
  return item->rarity >= LeastSilverRarity ? EffectType::SilverGold : EffectType::Copper;
}

Ref<UIIcon> GachaProduction::ReplaceIcon(Ref<Node> parent, int iconId, Vector2 size) {
  IconResource::TruncateIcon(parent);
  return IconResource::CreateIcon(parent, iconId, static_cast<int>(size.x), static_cast<int>(size.y));
}

void GachaProduction::Init(int gachaId, MasterGachaConsumeType costType, std::vector<GachaProductionPrize> gachaPrizes,
                           Action<> retryFunc, Action<> closeFunc) {
  retryGachaFunc = std::move(retryFunc);
  RegisterClickFunction(bgButton, [this] { TapSkip(); });
  RegisterClickFunction(backButton, std::move(closeFunc));
  // The three buttons share one handler, which reads the chosen gacha and currency at the click,
  // so it repeats the draw this reveal was made for.
  for (const auto& button : {jewelButton.button, ticketButton.button, pointButton.button}) {
    RegisterClickFunction(button, [this] { GachaStartFunction(selectGachaId, selectCostType); });
  }
  RegisterClickFunction(postingSnsButton, [] { OnPostingSnsButtonClicked(); });
  RegisterClickFunction(skipButton, [this] { MultiGachaSkip(); });

  // The prizes, the currency and the badge's place must be stored before InitSetUp. It reads the
  // first two, and setting up an item moves the badge, so a later reading would take the moved
  // place for the original.
  gachaProductionPrizes = std::move(gachaPrizes);
  newIconOriginPos = newIcon->GetRect()->AnchoredPosition();
  selectCostType = costType;
  selectGachaId = gachaId;
  InitSetUp(gachaId);
  ChangeState(ProductionState::Start);
  UIControlBase::Init();
}

void GachaProduction::InitDebug(int gachaId, MasterGachaConsumeType costType, int gachaPrizeId, int getRarity,
                                bool newFlag, Action<> closeFunc) {
  // Set before Init, because Init already enters the first state.
  isPreview = true;
  const auto row = MasterLoader::FindGachaTable(gachaPrizeId);
  GachaProductionPrize prize{.gachaTableId = gachaPrizeId, .beforeRarity = getRarity, .isNew = newFlag};
  if (row && IsHero(*row)) {
    const auto parameters = MasterLoader::LoadGameParameter();
    const int gachaPoint = CommunicationLocalStorage::Instance().GachaPoint();
    // Works back from the rarity to be shown. With a maximum of 7, a known hero at 4 is shown
    // rising from 3 to 4, while one at 7 stays at 7 and brings points. A new hero starts and ends
    // at the given rarity.
    prize.rarityMax = !newFlag && getRarity >= parameters->heroMaxRarity;
    prize.beforeRarity = newFlag || prize.rarityMax ? getRarity : std::max(getRarity - 1, 1);
    prize.afterRarity = getRarity;
    prize.beforeGachaPoint = gachaPoint;
    // The points are worked out for display alone; the stored total is read and not changed.
    prize.afterGachaPoint = gachaPoint + (prize.rarityMax ? parameters->exchangeGachaPoint : 0);
  }
  Init(gachaId, costType, {prize}, nullptr, std::move(closeFunc));
}

void GachaProduction::InitSetUp(int gachaId) {
  skipButton->GetNode().SetActive(false);
  postingSnsButton->GetNode().SetActive(false);
  // All three retry buttons are hidden, and the code below prepares one of them without making it
  // visible.
  for (const auto* retry : {&jewelButton, &ticketButton, &pointButton}) retry->button->GetNode().SetActive(false);
  if (IsMultiGacha()) {
    for (const auto& prize : gachaProductionPrizes) AddResultCell(prize);
  }

  const ResultButtons& retry = RetryButton();
  const std::string held = std::to_string(HomeGachaPanel::GetHaveCurrency(selectCostType));
  // The button is locked when the price can't be paid, and the held amount is then coloured as
  // well, so the player sees why.
  const bool canPay = HomeGachaPanel::CheckGachaCost(gachaId, selectCostType);
  HomeGachaPanel::ShowPrice(retry.costNum, HomeGachaPanel::GetCost(gachaId, selectCostType));
  retry.haveNum->SetText(canPay ? held : "<color=#802020>" + held + "</color>");
  retry.button->SetInteractable(canPay);
  if (!canPay) {
    retry.button->BindInnerComponents();
    retry.button->DisableColor();
  }
  // Comes after the cells are added, as it hides the grid that holds them and sets up the first
  // prize.
  LoopSetUp(0);
}

void GachaProduction::AddResultCell(const GachaProductionPrize& prize) {
  // The cell is made before the row is looked up, so a prize without a row still takes up a place
  // in the grid, with no effect or icon.
  const auto cell = gachaResultIconPrefab->Instantiate(scrollContents)->GetComponent<GachaResultIcon>();
  const auto row = MasterLoader::FindGachaTable(prize.gachaTableId);
  if (!row) return;
  switch (GetRarityEffectType(*row)) {
    case EffectType::Copper: cell->ShowEffectCopper(); break;
    case EffectType::SilverGold: cell->ShowEffectSilverGold(); break;
    case EffectType::Rainbow: cell->ShowEffectRainbow(); break;
  }
  if (prize.isNew) cell->ShowNewIcon();
  if (prize.rarityMax) cell->ShowGachaPointIcon();

  const auto area = cell->UiIconTransform();
  // The grid shows the outcome, so a hero appears at the rarity after the draw, unlike the reveal,
  // which starts from the one before.
  const auto icon = IsHero(*row) ? ReplaceIcon(area, HeroIconId(row->prizeId, prize.afterRarity), ResultCharaIconSize)
                                 : ReplaceIcon(area, ItemIconId(row->prizeId), ResultItemIconSize);
  if (!icon) return;
  icon->Show(/*withText=*/false, /*withButton=*/true);
  // The id is copied into the handler because the prize is just a reference here, while the long
  // tap comes later.
  RegisterLongTapFunction(icon->GetButton(), [id = prize.gachaTableId] { OpenDetail(id); });
}

// The gem button also serves as the fallback for any currency other than tickets and points.
const GachaProduction::ResultButtons& GachaProduction::RetryButton() const {
  if (selectCostType == MasterGachaConsumeType::Ticket) return ticketButton;
  return selectCostType == MasterGachaConsumeType::Point ? pointButton : jewelButton;
}

// Clears the stage for the prize at that index. An index past the last, such as 10 of 10 prizes,
// stops after the clearing and leaves the stage empty.
void GachaProduction::LoopSetUp(std::size_t loopCount) {
  stateMainSequence = {};
  HideObject();
  if (loopCount >= gachaProductionPrizes.size()) return;

  selectProductionPrize = gachaProductionPrizes[loopCount];
  ShowProgress(loopCount);
  const auto row = MasterLoader::FindGachaTable(selectProductionPrize.gachaTableId);
  // A hero prize without a hero row is passed on as item 0, so the reveal goes on as for a plain
  // item instead of stopping.
  if (row && IsHero(*row) && MasterLoader::FindHero(row->prizeId)) return SetUpHero(row->prizeId);
  SetUpItem(row && !IsHero(*row) ? row->prizeId : 0);
}

void GachaProduction::SetUpItem(int itemId) {
  createItemIconObject = ReplaceIcon(lottyItemIconTransform, ItemIconId(itemId), ItemIconSize);
  // An item's icon is 256 high and a hero's 324, so the badge moves by (256 - 324) / 2 = -34 to
  // keep to the icon's corner. Starting from the stored place keeps the shift from adding up over
  // several items.
  newIcon->GetRect()->SetAnchoredPosition(newIconOriginPos + Vector2{0, (ItemIconSize.y - CharaIconSize.y) / 2});

  const auto piece = MasterLoader::FindCollectiveEquip(itemId);
  // Both tests matter: the item must be of the equipment kind, and its equipment row is read for
  // the skill further down.
  const bool isEquipment = piece && MasterLoader::IsItemCollectiveEquip(MasterLoader::FindItem(itemId));
  productionPattern = isEquipment ? ProductionPattern::EquipGet : ProductionPattern::ItemGet;
  if (!isEquipment) return;

  if (statusEquipParamRare) statusEquipParamRare->SetSprite(RaritySprite(selectProductionPrize.beforeRarity));
  // Level 1 matches the level at which a drawn piece is granted.
  statusEquipParamHp->SetText(std::to_string(MasterLoader::GetCollectiveEquipMaxHpByLevel(itemId, 1)));
  statusEquipParamPower->SetText(std::to_string(MasterLoader::GetCollectiveEquipAllAttackByLevel(itemId, 1)));
  const int skillId = piece->masterSkillId.Value();
  const bool hasSkill = MasterLoader::FindSkill(skillId) != nullptr;
  statusEquipSkillDescription->SetText(hasSkill ? MasterLoader::GetMasterSkillDescriptionLocalizedText(skillId) : "");
  // Called even without a skill, since replacing with icon 0 still empties the place of the
  // previous piece's icon.
  ReplaceIcon(statusEquipSkillIcon, hasSkill ? MasterLoader::MasterSkillIdToMasterIconId(skillId) : 0, Vector2::Zero);
}

// Fills the one status frame that fits the outcome and records it in productionPattern. The hero
// is drawn at the rarity before the draw in all three cases. A hero at the limit is tested for
// first, so that flag outweighs isNew.
void GachaProduction::SetUpHero(int heroId) {
  const GachaProductionPrize& prize = selectProductionPrize;
  const int rarity = prize.beforeRarity;
  const int hp = MasterLoader::GetHeroHpByRarity(heroId, rarity);
  const int attack = MasterLoader::GetHeroAllAttackByRarity(heroId, rarity);
  ShowHeroIcon(rarity);
  newIcon->GetRect()->SetAnchoredPosition(newIconOriginPos);

  if (prize.rarityMax) {
    productionPattern = ProductionPattern::CharacterRealityMax;
    createPointIconObject = ReplaceIcon(exchangePointIconTransform, IconId::GachaPoint, ItemIconSize);
    statusGachaPoint.SetValues(prize.beforeGachaPoint, prize.afterGachaPoint);
  } else if (prize.isNew) {
    productionPattern = ProductionPattern::CharacterNew;
    statusFirstCharaParamRare->SetSprite(RaritySprite(rarity));
    statusFirstCharaParamHp->SetText(std::to_string(hp));
    statusFirstCharaParamPower->SetText(std::to_string(attack));
  } else {
    productionPattern = ProductionPattern::CharacterRealityUp;
    // A rise is shown as a single step: a hero at 3 gets the values and stars of 3 beside those of
    // 4. The rarity after the draw is not consulted.
    statusCharaParamHp.SetValues(hp, MasterLoader::GetHeroHpByRarity(heroId, rarity + 1));
    statusCharaParamPower.SetValues(attack, MasterLoader::GetHeroAllAttackByRarity(heroId, rarity + 1));
    statusParamBeforeRare->SetSprite(RaritySprite(rarity));
    statusParamAfterRare->SetSprite(RaritySprite(rarity + 1));
  }
}

// Reads the hero from the current prize, so that prize must be set first and have a row in the
// gacha table. Calling it again with another rarity replaces the icon.
void GachaProduction::ShowHeroIcon(int rarity) {
  const int heroId = MasterLoader::RequireGachaTable(selectProductionPrize.gachaTableId)->prizeId;
  createItemIconObject = ReplaceIcon(lottyItemIconTransform, HeroIconId(heroId, rarity), CharaIconSize);
}

void GachaProduction::ShowProgress(std::size_t shown) {
  if (!progressText || !IsMultiGacha()) return;
  const auto localized = progressText->GetComponent<LocalizeTextId>();
  if (!localized) return;
  // The index counts from 0 and the label from 1, so index 2 of 10 prizes fills in 3 and 10. Both
  // numbers are captured by value, as the function is kept by the label after this call returns.
  localized->RegisterReplaceFunction([shown, count = gachaProductionPrizes.size()](const std::string& text) {
    return ReplaceAll(ReplaceAll(text, "<1>", std::to_string(shown + 1)), "<2>", std::to_string(count));
  });
  localized->SetText();
  progressText->GetNode().SetActive(true);
}

// Gives each prize the same blank start, so whatever a prize needs must be switched on after this,
// as ShowProgress does. The skip, share and retry buttons are left as they are; InitSetUp hides
// those once.
void GachaProduction::HideObject() {
  if (progressText) progressText->GetNode().SetActive(false);
  for (const auto& part :
       {lottyItemIconTransform, magicCircle, resultFrame, getEffectCopper, getEffectSilverGold, getEffectRainbow,
        statusPointFrame, statusCharaParamFrame, statusFirstCharaParamFrame, statusEquipParamFrame, whiteFlashTransform,
        textImageGet, textImageRarityUp, textImageRarityMax, newIcon, scrollContents, exchangePointIconTransform}) {
    part->SetActive(false);
  }
  backButton->GetNode().SetActive(false);
}

void GachaProduction::GachaStartFunction(int gachaId, MasterGachaConsumeType costType) {
  // The price is checked again at the click, as the held amount may have changed since the button
  // was prepared. If it can't be paid, nothing happens.
  if (HomeGachaPanel::CheckGachaCost(gachaId, costType)) HomeGachaPanel::ConfirmDraw(gachaId, costType, retryGachaFunc);
}

void GachaProduction::OpenDetail(int gachaTableId) {
  const auto row = MasterLoader::FindGachaTable(gachaTableId);
  if (!row) return;
  if (IsHero(*row)) {
    UIPopWindow::DetailHeroInstance()->OpenWindow();
    // Heroes, equipment and other items each have their own popup, and the prize id means a hero
    // or an item according to the row's type.
    UIPopWindow::DetailHeroInstance()->SetDetail(row->prizeId, DetailHeroPanel::DisplayScene::ListDetail);
  } else if (MasterLoader::IsItemCollectiveEquip(row->prizeId)) {
    UIPopWindow::DetailEquipStatusInstance()->OpenWindow();
    UIPopWindow::DetailEquipStatusInstance()->SetStatusByMasterId(row->prizeId);
  } else {
    UIPopWindow::DetailSkillItemInstance()->OpenWindow();
    UIPopWindow::DetailSkillItemInstance()->SetItemDetail(row->prizeId);
  }
}

void GachaProduction::OnPostingSnsButtonClicked() {
  // The callback holds no pointer to this panel and asks for the contributor again, so it doesn't
  // depend on either still being there when the capture finishes. A failed capture posts nothing.
  SnsContributor::Instance()->CaptureCurrentScreen([](bool isCaptured, const std::string& path) {
    const auto contributor = SnsContributor::Instance();
    if (!isCaptured || !contributor) return;
    contributor->Post(MasterLoader::GetLocalizedText(TextId::PostingSnsGacha),
                      MasterLoader::GetLocalizedText(TextId::PostingSnsUrl), path);
  });
}

}  // namespace home
