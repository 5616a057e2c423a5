/*
 * Gathers a run's record and the facades over its parts into one object. The constructor asks the
 * record for its party, info, camera and skill lottery and wraps each. Random draws and floor
 * lotteries skip the facades and go straight to the record. The skill lottery is handed the whole
 * LocalLogicField at each call instead of keeping a pointer to it.
 */
#pragma once

#include "data/rules/run/local_logic_field_info.h"
#include "data/rules/run/local_logic_field_party.h"
#include "data/save/run/local_field.h"

namespace data {

/// The camera's saved place.
class LocalLogicFieldCamera {
 public:
  explicit LocalLogicFieldCamera(std::shared_ptr<LocalFieldCamera> record) : camera(std::move(record)) {}

  // Shares the record itself, so a later SetPosition() shows through the returned pointer as well.
  std::shared_ptr<LocalFieldCamera> CurrentFieldCameraData() const { return camera; }
  Vector3 Position() const { return camera->Position(); }
  void SetPosition(Vector3 position) { camera->SetPosition(position); }

 private:
  std::shared_ptr<LocalFieldCamera> camera;
};

/// The run's skill lottery; `LocalFieldLotterySkillBox` explains each operation.
class LocalLogicFieldLotterySkillBox {
 public:
  explicit LocalLogicFieldLotterySkillBox(std::shared_ptr<LocalFieldLotterySkillBox> record) : box(std::move(record)) {}

  std::shared_ptr<LocalFieldLotterySkillBox> CurrentFieldLotterySkillBoxData() const { return box; }
  void Init(int masterHeroId, int rarity, bool existAlly) { box->Init(masterHeroId, rarity, existAlly); }
  void EquipSkill(int masterSkillId) { box->EquipSkill(masterSkillId); }
  // Const covers only the pointer held here: the call may still change the lottery's record, and
  // it takes the parent as changeable. Test the optional before reading the ids, since no result
  // is distinct from an empty list.
  std::optional<std::vector<int>> TryLineUpSkillOfNormalLottery(LocalLogicField& parent, int number) const {
    return box->TryLineUpSkillOfNormalLottery(parent, number);
  }
  std::optional<std::vector<int>> TryLineUpSkillOfSpecialLottery(LocalLogicField& parent, int number) const {
    return box->TryLineUpSkillOfSpecialLottery(parent, number);
  }
  std::vector<int> GetDecorationDisplaySkill(int number) const { return box->GetDecorationDisplaySkill(number); }

 private:
  std::shared_ptr<LocalFieldLotterySkillBox> box;
};

/// The one door to a run's state and rules. The field manager builds it over a deep copy of the saved run.
class LocalLogicField {
 public:
  // The record must not be null, as its parts are read during construction.
  explicit LocalLogicField(std::shared_ptr<LocalField> record);

  std::shared_ptr<LocalField> CurrentFieldData() const { return field; }
  // These references last only as long as this object; copy the pointer to keep a part longer.
  const std::shared_ptr<LocalLogicFieldParty>& LocalLogicFieldPartyData() const { return party; }
  const std::shared_ptr<LocalLogicFieldInfo>& LocalLogicFieldInfoData() const { return info; }
  const std::shared_ptr<LocalLogicFieldCamera>& LocalLogicFieldCameraData() const { return camera; }
  const std::shared_ptr<LocalLogicFieldLotterySkillBox>& LocalLogicFieldLotterySkillBoxData() const { return skillBox; }

  /// Replaces the record in the run and in the info facade alike.
  void SetFieldInfo(const std::shared_ptr<LocalFieldInfo>& record);
  /// Empties the run. The four part facades go on showing what it was.
  void ClearFieldData() { field->ClearFieldData(); }

  void ResetRandomSeed() { field->ResetRandomSeed(); }
  // Draws are named by purpose and pass their bounds on unchanged. Use the one that matches the
  // purpose, since the record decides how each is drawn.
  int GetRandomOfEnemy(int min, int max) { return field->GetRandomOfEnemy(min, max); }
  int GetRandomOfLotteryWeapon(int min, int max) { return field->GetRandomOfLotteryWeapon(min, max); }
  int GetRandomOfLotterySkill(int min, int max) { return field->GetRandomOfLotterySkill(min, max); }
  int GetRandomOfLotteryDevil(int min, int max) { return field->GetRandomOfLotteryDevil(min, max); }
  int GetRandomOfLotteryFloor(int min, int max) { return field->GetRandomOfLotteryFloor(min, max); }
  int GetRandomOfLotteryFloorSkipEasy(int min, int max) { return field->GetRandomOfLotteryFloorSkipEasy(min, max); }
  int GetRandomOfLotteryFloorSkipNormal(int min, int max) { return field->GetRandomOfLotteryFloorSkipNormal(min, max); }
  int GetRandomOfLotteryFloorSkipHard(int min, int max) { return field->GetRandomOfLotteryFloorSkipHard(min, max); }

  // Returns the chosen field id, whereas the three lotteries below return nothing and leave their
  // outcome to the record.
  int LotteryMasterFieldIdOfFirstFloor(int masterFloorId, FloorElement element) {
    return field->LotteryMasterFieldIdOfFirstFloor(masterFloorId, element);
  }
  void LotterySkippingFloorCount(int masterFloorId) { field->LotterySkippingFloorCount(masterFloorId); }
  void LotteryNextFieldElement(int masterFloorId) { field->LotteryNextFieldElement(masterFloorId); }
  // Takes a stage id where the two calls above take a floor id. Both are plain ints, so the
  // compiler will not notice a mix-up.
  void LotteryNextField(int masterStageId) { field->LotteryNextField(masterStageId); }

 private:
  // Has to stay declared first: members are initialised in order of declaration, and the four
  // below are built from it.
  std::shared_ptr<LocalField> field;
  std::shared_ptr<LocalLogicFieldParty> party;
  // Never pointed at another facade after construction. SetFieldInfo() swaps the record inside it,
  // so code that holds this pointer sees the new progress.
  std::shared_ptr<LocalLogicFieldInfo> info;
  std::shared_ptr<LocalLogicFieldCamera> camera;
  std::shared_ptr<LocalLogicFieldLotterySkillBox> skillBox;
};

}  // namespace data
