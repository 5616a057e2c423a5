/*
 * Turns a failure code into what the error window shows: the text, the title, the exit button, the
 * page to open and whether the failure is reported. Each special code has a row in a constant
 * table, and a code without a row falls back to one general wording. `For` picks the row and takes
 * the retry choice from `CommunicationManager::GetRetryType`; `Message` later looks up the text
 * and fills in the code.
 */
#include "backend/commands/queue/connect_error_notice.h"

#include <algorithm>

#include "backend/contract/server_error.h"
#include "data/master/master_loader.h"

namespace backend {
namespace {

using namespace data::TextId;
using enum ServerErrorCode;

constexpr int TimedOut = PlayFabErrorCode::CloudScriptAzureFunctionsExecutionTimeLimitExceeded;

// The defaults let a row name just its code and message: it then gets the information title, the
// usual exit button, no page and no report. Rows are filled by position, so a new field belongs at
// the end, or every longer row shifts.
struct Wording {
  int code;
  int message;
  int title = WindowTitleInformation;
  int exit = ConnetingErrorExitButton;
  int page = 0;
  bool isReported = false;
};

constexpr Wording Unknown = {0, ConnetingErrorText, ConnetingErrorTitle, ConnetingErrorExitButton, 0, true};
constexpr Wording UnansweredPayment = {
    TimedOut, PaymentOutcomeOpenText, ConnetingErrorTitle, ConnetingErrorExitButton, 0, true};
// `For` takes the first row whose code matches, so a second row for the same code would have no
// effect.
constexpr Wording Known[] = {
    {PlayFabErrorCode::ServiceUnavailable, ServiceUnavailableText, ConnetingErrorTitle},
    {PlayFabErrorCode::NotAuthorizedByTitle, MaintenanceText, WindowTitleInformation, MaintenanceButton, OfficialHpUrl},
    {TimedOut, ServerTimeOutText, ConnetingErrorTitle, ConnetingErrorExitButton, 0, true},
    {PlayFabErrorCode::APIClientRequestRateLimitExceeded, RateLimitedText, RateLimitedTitle},
    // A data folder that began on another back end: the saves are the account, and Support can find it by their id.
    {PlayFabErrorCode::AccountNotFound, AccountUnknownText, AccountUnknownTitle, ConnetingErrorExitButton, 0, true},
    {static_cast<int>(IsMaintenance), MaintenanceText},
    {static_cast<int>(ExecuteGachaNotEnoughMoney), NotEnoughMoneyText},
    {static_cast<int>(ExecuteConsumeCurrencyEnough), NotEnoughMoneyText},
    {static_cast<int>(ExecuteReceiveMigrationInvalidCode), InvalidMigrationCode},
    {static_cast<int>(MasterDataVersionInvalid), FondNewMasterDataText},
    {static_cast<int>(ApplicationDataVersionInvalid), InvalidAppVersion, WindowTitleInformation, AppStoreButton,
     GoogleStoreUrl},
};

}  // namespace

ConnectErrorNotice ConnectErrorNotice::For(int errorCode, bool isPayment) {
  const auto known = std::ranges::find(Known, errorCode, &Wording::code);
  const bool isKnown = known != std::end(Known);
  // The payment case must be tested first, because the timeout also has a row in `Known` that
  // would win otherwise. Only the message differs between the two; `isKnown` is true for both, as
  // it comes from the search and not from the wording chosen.
  const Wording& wording = isPayment && errorCode == TimedOut ? UnansweredPayment : isKnown ? *known : Unknown;
  return {
      .errorCode = errorCode,
      .retryType = CommunicationManager::GetRetryType(errorCode),
      .messageTextId = wording.message,
      .titleTextId = wording.title,
      .exitTextId = wording.exit,
      .pageTextId = wording.page,
      .isKnown = isKnown,
      .isReported = wording.isReported,
  };
}

std::string ConnectErrorNotice::Message() const {
  return MasterLoader::GetLocalizedText(messageTextId, {std::to_string(errorCode)});
}

}  // namespace backend
