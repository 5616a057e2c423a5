/*
 * Builds the facades over the parts of one run record and swaps the progress record when asked.
 */
#include "data/rules/run/local_logic_field.h"

namespace data {

LocalLogicField::LocalLogicField(std::shared_ptr<LocalField> record)
    : field(std::move(record)),
      party(std::make_shared<LocalLogicFieldParty>(field->FieldParty())),
      info(std::make_shared<LocalLogicFieldInfo>(field->FieldInfo())),
      camera(std::make_shared<LocalLogicFieldCamera>(field->FieldCamera())),
      skillBox(std::make_shared<LocalLogicFieldLotterySkillBox>(field->FieldLotterySkillBox())) {}

// Both holders must change together, or the run and its info facade would work on different
// records.
void LocalLogicField::SetFieldInfo(const std::shared_ptr<LocalFieldInfo>& record) {
  field->SetFieldInfo(record);
  info->SetLocalFieldInfo(record);
}

}  // namespace data
