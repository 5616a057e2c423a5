/*
 * Builds a save's key from the shared prefix and the enumerator's name.
 */
#include "backend/contract/constants.h"

#include "engine/core/enum_names.h"

namespace backend {

std::string EnumExtend::GetSaveKey(PlayerData::SaveBinaryKeyType key) {
  return PlayerData::SAVE_BINARY_KEY_PREFIX + std::string(engine::NameOf(key));
}

}  // namespace backend
