/*
 * Gives a run its empty parts and its seeds, then draws what lies behind the portals of a floor.
 * The draws go in three steps that meet in `fieldInfo`: skip counts, then elements, then a field
 * for each portal from both. Skip counts have a stream each, while elements and fields share
 * `lotteryFloorSeed`, so adding, dropping or reordering a draw there shifts the ones that follow.
 */
#include "data/save/run/local_field.h"

#include "data/master/master_loader.h"
#include "data/master/rows/stages.h"

namespace data {
namespace {

/// The elements that a lottery can give are those before `Raw`.
constexpr int DrawnElementCount = static_cast<int>(FloorElement::Raw);

}  // namespace

void LocalField::OnAfterDeserialize() {
  LocalModel::OnAfterDeserialize();
  // `fieldInfo` stands for all four parts. A run that was loaded returns here with its streams
  // untouched, since new seeds would change what it draws next.
  if (fieldInfo) return;
  ClearFieldData();
  ResetRandomSeed();
}

void LocalField::ClearFieldData() {
  fieldInfo = std::make_shared<LocalFieldInfo>();
  fieldParty = std::make_shared<LocalFieldParty>();
  fieldCamera = std::make_shared<LocalFieldCamera>();
  fieldLotterySkillBox = std::make_shared<LocalFieldLotterySkillBox>();
}

void LocalField::ResetRandomSeed() {
  // One fresh seed serves all eight streams by counting up: 100 gives 100 to 107, in the order
  // listed. Being unsigned, it wraps to 0 past its top value.
  auto seed = static_cast<std::uint32_t>(Random::FreshSeed());
  for (RandomStream* stream :
       {&enemyRandomSeed, &lotteryWeaponSeed, &lotterySkillSeed, &lotteryDevilSeed, &lotteryFloorSeed,
        &lotterySkipFloorNumEasySeed, &lotterySkipFloorNumNormalSeed, &lotterySkipFloorNumHardSeed}) {
    *stream = RandomStream(static_cast<std::int32_t>(seed++));
  }
}

int LocalField::LotteryMasterFieldIdOfFirstFloor(int masterFloorId, FloorElement element) {
  std::vector<int> fieldIds = MasterLoader::RequireFloor(masterFloorId)->FieldIdsOf(element);
  std::erase_if(fieldIds, [this](int id) {
    return !MasterLoader::RequireField(id)->IsEligibleInLoop(fieldInfo->stageLoopCount);
  });
  return lotteryFloorSeed.Pick(fieldIds);
}

void LocalField::LotterySkippingFloorCount(int masterFloorId) {
  const auto floor = MasterLoader::RequireFloor(masterFloorId);
  fieldInfo->SetSkippingFloorCount(lotterySkipFloorNumEasySeed.Pick(floor->easyPortalSkipFloorNumbers),
                                   lotterySkipFloorNumNormalSeed.Pick(floor->normalPortalSkipFloorNumbers),
                                   lotterySkipFloorNumHardSeed.Pick(floor->hardPortalSkipFloorNumbers));
}

void LocalField::LotteryNextFieldElement(int masterFloorId) {
  LotteryNextFieldElement(MasterLoader::RequireFloor(masterFloorId)->nextFloorElement);
}

void LocalField::LotteryNextFieldElement(LotteryNextFloorElement method) {
  const auto [easy, normal, hard] = DrawPortalElements(method);
  fieldInfo->easyNextFloorElement = easy;
  fieldInfo->normalNextFloorElement = normal;
  fieldInfo->hardNextFloorElement = hard;
}

void LocalField::LotteryNextField(int masterStageId) {
  const auto stage = MasterLoader::RequireStage(masterStageId);
  LocalFieldInfo& info = *fieldInfo;
  const auto drawField = [&](int skipCount, FloorElement element) {
    const int floorIndex = info.GetFloorIndexOfPortal(0, static_cast<int>(stage->floorIds.size()) - 1, skipCount);
    return LotteryMasterFieldIdOfFirstFloor(stage->floorIds.at(floorIndex), element);
  };
  info.easyNextMasterFieldId = drawField(info.easyPortalSkippingFloorCount, info.easyNextFloorElement);
  // With a count of 0 the portal takes no draw and its field id stays as it was. The easy portal
  // is drawn whatever its count.
  if (info.normalPortalSkippingFloorCount > 0) {
    info.normalNextMasterFieldId = drawField(info.normalPortalSkippingFloorCount, info.normalNextFloorElement);
  }
  if (info.hardPortalSkippingFloorCount > 0) {
    info.hardNextMasterFieldId = drawField(info.hardPortalSkippingFloorCount, info.hardNextFloorElement);
  }
}

PerPortal<FloorElement> LocalField::DrawPortalElements(LotteryNextFloorElement method) {
  const auto all = [](FloorElement element) { return PerPortal<FloorElement>{element, element, element}; };
  switch (method) {
    case LotteryNextFloorElement::Fire: return all(FloorElement::Fire);
    case LotteryNextFloorElement::Frozen: return all(FloorElement::Frozen);
    case LotteryNextFloorElement::Thunder: return all(FloorElement::Thunder);
    case LotteryNextFloorElement::Raw: return all(FloorElement::Raw);
    // Braces evaluate from left to right, so easy takes the first draw, normal the second and hard
    // the third.
    case LotteryNextFloorElement::RandomForEachPortal: return {DrawElement(), DrawElement(), DrawElement()};
    case LotteryNextFloorElement::AllocateRandom: return DrawThreeDifferentElements();
    default: return all(fieldInfo->floorElement);
  }
}

PerPortal<FloorElement> LocalField::DrawThreeDifferentElements() {
  using enum FloorElement;
  const FloorElement easy = DrawElement();
  // The two elements that are left, in a fixed order: Fire leaves Frozen and Thunder, Frozen
  // leaves Fire and Thunder, Thunder leaves Fire and Frozen.
  const FloorElement lower = easy == Fire ? Frozen : Fire;
  const FloorElement higher = easy == Thunder ? Frozen : Thunder;
  // Draws 0 to 99; the 50 values from 50 up swap the pair, so normal and hard have even chances of
  // either.
  const bool isSwapped = GetRandomOfLotteryFloor(0, 100) >= 50;
  return isSwapped ? PerPortal<FloorElement>{easy, higher, lower} : PerPortal<FloorElement>{easy, lower, higher};
}

FloorElement LocalField::DrawElement() {
  // The upper bound is excluded, so `Raw` never comes out. The cast needs the drawn elements to be
  // numbered from 0 without gaps.
  return static_cast<FloorElement>(GetRandomOfLotteryFloor(0, DrawnElementCount));
}

}  // namespace data
