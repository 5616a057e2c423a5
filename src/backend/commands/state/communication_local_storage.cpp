/*
 * Holds the one mirror instance and the only setter with a side effect, which counts rises of the
 * paid balance towards an achievement.
 */
#include "backend/commands/state/communication_local_storage.h"

#include "backend/contract/common.h"
#include "data/save/player/local_achievement.h"
#include "data/save/store/local_model_loader.h"
#include "engine/core/per_boot.h"

namespace backend {
namespace {

PerBoot<CommunicationLocalStorage> instance;

}  // namespace

CommunicationLocalStorage& CommunicationLocalStorage::Instance() { return *instance; }

void CommunicationLocalStorage::SetPaidAmount(int amount) {
  // The comparison must come before the new balance is stored. Going from 100 to 130 counts 30; an
  // equal or lower balance counts nothing.
  if (player.isPaidAmountKnown && amount > PaidAmount()) {
    // The old balance is widened before it is negated, because negating the lowest `int` would
    // overflow.
    const int rise = Common::SaturatingAdd(amount, -std::int64_t{PaidAmount()});
    LocalModelLoader::Instance().Achievement()->CountUpTotalConsumeGem(rise);
  }
  player.isPaidAmountKnown = true;
  player.paidAmount = amount;
}

}  // namespace backend
