/*
 * Fills the header and balances of a reply. Both setters build a fresh ResponseMeta through
 * MakeMeta, so nothing of an earlier header remains; without version info its two version texts
 * are empty.
 */
#include "backend/contract/envelope.h"

namespace backend {
namespace {

ResponseMeta MakeMeta(int responseCode, const std::optional<VersionInfo>& verInfo) {
  return {
      .responseCode = responseCode,
      .serverTime = std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1),
      .serverVersion = verInfo ? verInfo->serverVersion : "",
      .masterDataVersion = verInfo ? verInfo->masterVersion : "",
  };
}

}  // namespace

void ReturnBase::SetSuccess(const std::optional<VersionInfo>& verInfo, CurrencyMap virtualCurrency) {
  meta = MakeMeta(ServerError::SUCCESS_CODE, verInfo);
  updatedVirtualCurrency = std::move(virtualCurrency);
}

void ReturnBase::SetError(const std::optional<VersionInfo>& verInfo, const ServerError& err) {
  meta = MakeMeta(err.ErrorCode(), verInfo);
  meta->errorMessage = err.ErrorMessage();
  meta->divelopErrorMessage = err.DivelopErrorMessage();
  meta->reportMessage = err.ReportMessage();
  // The member starts as an empty map, so it has to be reset for the reply to carry no balances.
  updatedVirtualCurrency.reset();
}

}  // namespace backend
