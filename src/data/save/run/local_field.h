#pragma once

#include "data/save/run/local_field_info.h"
#include "data/save/run/local_field_lottery_skill_box.h"
#include "data/save/run/local_field_party.h"
#include "data/save/run/random_stream.h"

namespace data {

class LocalFieldCamera {
 public:
  Vector3 Position() const { return {posX, posY, posZ}; }
  void SetPosition(Vector3 position) { std::tie(posX, posY, posZ) = std::tie(position.x, position.y, position.z); }

 private:
  float posX = 0, posY = 0, posZ = 0;
  FIELDS(posX, posY, posZ)
};

/// The run in progress. Its lotteries draw from streams that are saved with it, so a resumed run draws what it would
/// have drawn. A run is played on a `DeepCopy`, through `LocalLogicField`.
class LocalField : public LocalModel<LocalField> {
 public:
  static constexpr std::string_view Name = "LocalField";
  static constexpr std::string_view FileName = "sKvu37Ye7KRwrHvy.bin";

  /// A model that was just made has no parts; this gives it an empty run and seeds it.
  void OnAfterDeserialize();

  std::shared_ptr<LocalFieldInfo> FieldInfo() const { return fieldInfo; }
  void SetFieldInfo(std::shared_ptr<LocalFieldInfo> info) { fieldInfo = std::move(info); }
  std::shared_ptr<LocalFieldParty> FieldParty() const { return fieldParty; }
  std::shared_ptr<LocalFieldCamera> FieldCamera() const { return fieldCamera; }
  std::shared_ptr<LocalFieldLotterySkillBox> FieldLotterySkillBox() const { return fieldLotterySkillBox; }
  /// Replaces the four parts with empty ones; the streams and `IsForceGoHome` stay.
  void ClearFieldData();

  /// The tables have changed since the run was saved, so it is to be settled and not resumed.
  bool IsForceGoHome() const { return isForceGoHome; }
  void SetIsForceGoHome(bool value) { isForceGoHome = value; }

  void ResetRandomSeed();
  /// Each draws from its own stream, `max` excluded.
  int GetRandomOfEnemy(int min, int max) { return enemyRandomSeed.Range(min, max); }
  int GetRandomOfLotteryWeapon(int min, int max) { return lotteryWeaponSeed.Range(min, max); }
  int GetRandomOfLotterySkill(int min, int max) { return lotterySkillSeed.Range(min, max); }
  int GetRandomOfLotteryDevil(int min, int max) { return lotteryDevilSeed.Range(min, max); }
  int GetRandomOfLotteryFloor(int min, int max) { return lotteryFloorSeed.Range(min, max); }
  int GetRandomOfLotteryFloorSkipEasy(int min, int max) { return lotterySkipFloorNumEasySeed.Range(min, max); }
  int GetRandomOfLotteryFloorSkipNormal(int min, int max) { return lotterySkipFloorNumNormalSeed.Range(min, max); }
  int GetRandomOfLotteryFloorSkipHard(int min, int max) { return lotterySkipFloorNumHardSeed.Range(min, max); }

  /// One of the floor's fields of that element which suits this pass through the stage; 0 when there is none.
  int LotteryMasterFieldIdOfFirstFloor(int masterFloorId, FloorElement element);

  /// These three fill in the portals of the floor info, and each needs the ones before it.
  void LotterySkippingFloorCount(int masterFloorId);
  void LotteryNextFieldElement(int masterFloorId);
  void LotteryNextFieldElement(LotteryNextFloorElement method);
  void LotteryNextField(int masterStageId);

 private:
  PerPortal<FloorElement> DrawPortalElements(LotteryNextFloorElement method);
  PerPortal<FloorElement> DrawThreeDifferentElements();
  FloorElement DrawElement();

  std::shared_ptr<LocalFieldInfo> fieldInfo;
  std::shared_ptr<LocalFieldParty> fieldParty;
  std::shared_ptr<LocalFieldCamera> fieldCamera;
  std::shared_ptr<LocalFieldLotterySkillBox> fieldLotterySkillBox;
  RandomStream enemyRandomSeed, lotteryWeaponSeed, lotterySkillSeed, lotteryDevilSeed, lotteryFloorSeed;
  RandomStream lotterySkipFloorNumEasySeed, lotterySkipFloorNumNormalSeed, lotterySkipFloorNumHardSeed;
  Masked<bool> isForceGoHome;
  FIELDS(fieldInfo, fieldParty, fieldCamera, fieldLotterySkillBox, enemyRandomSeed, lotteryWeaponSeed, lotterySkillSeed,
         lotteryDevilSeed, lotteryFloorSeed, lotterySkipFloorNumEasySeed, lotterySkipFloorNumNormalSeed,
         lotterySkipFloorNumHardSeed, isForceGoHome)
};

}  // namespace data
