/*
 * Carries a gift's claim through the local save, from noted to granted or dropped. Both the reply
 * to a claim and `SettleGiftClaims` end in the same grant and drop functions.
 */
#include "home/rewards/gifts/gift_claims.h"

#include "backend/commands/function_commands.h"
#include "backend/commands/queue/communication_manager.h"
#include "backend/contract/server_error.h"
#include "data/save/models.h"
#include "home/rewards/reward_grants.h"

namespace home {
namespace {

LocalServerManages& Handled() { return *LocalModelLoader::Instance().ServerManages(); }

}  // namespace

bool NoteGiftClaim(const InventoryItem& item) {
  if (Handled().ReadMessageInstanceIdExists(item.itemInstanceId)) return true;
  if (!Handled().AddGiftClaim(item.itemInstanceId, GiftMessageItem(item.catalogCustomData).GetGrantMasterRewardIds()))
    return true;
  if (LocalModelLoader::Instance().Save()) return true;
  // Left in memory, the claim would go out with the next successful save, although the caller was
  // told that nothing was noted.
  Handled().RemoveGiftClaim(item.itemInstanceId);
  return false;
}

void GrantGiftClaim(std::string_view itemInstanceId) {
  const auto claim = Handled().FindGiftClaim(itemInstanceId);
  if (!claim) return;
  // The read mark gates the rewards: if the id cannot be newly added, the claim ends without a
  // second grant.
  if (Handled().AddReadMessageInstanceId(itemInstanceId)) {
    for (const int id : claim->masterRewardIds) GrantRewardByMasterRewardId(id);
  }
  Handled().RemoveGiftClaim(itemInstanceId);
  LocalModelLoader::Instance().Save();
}

void DropGiftClaimIfRefused(std::string_view itemInstanceId, int errorCode) {
  using enum ServerErrorCode;
  const auto code = static_cast<ServerErrorCode>(errorCode);
  // After any other error the claim stays noted, since the gift may already be used up, and
  // `SettleGiftClaims` can ask again.
  if (code != ExecuteReceiveGiftNotFound && code != ExecuteReceiveGiftInvalidCustomData) return;
  Handled().RemoveGiftClaim(itemInstanceId);
  LocalModelLoader::Instance().Save();
}

Routine SettleGiftClaims() {
  const auto claims = Handled().GiftClaimList();
  for (const auto& claim : claims) {
    // The id is copied because it is needed after the wait and while the claim itself is being
    // removed.
    const std::string id = claim->itemInstanceId.Get();
    const auto reply = co_await Ask<PlayFabExecuteReceiveGiftMessageCommand>(id);
    reply.IsSuccess() ? GrantGiftClaim(id) : DropGiftClaimIfRefused(id, reply.ErrorCode());
  }
}

}  // namespace home
