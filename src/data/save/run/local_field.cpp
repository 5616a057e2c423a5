#include "data/save/run/local_field.h"

namespace data {

void LocalField::OnAfterDeserialize() {
  LocalModel::OnAfterDeserialize();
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
  auto seed = static_cast<std::uint32_t>(Time::TickCount());
  for (RandomStream* stream :
       {&enemyRandomSeed, &lotteryWeaponSeed, &lotterySkillSeed, &lotteryDevilSeed, &lotteryFloorSeed,
        &lotterySkipFloorNumEasySeed, &lotterySkipFloorNumNormalSeed, &lotterySkipFloorNumHardSeed}) {
    *stream = RandomStream(static_cast<std::int32_t>(seed++));
  }
}

}  // namespace data
