/*
 * Carries currency balances from server replies into the mirror, driven by one table that ties
 * each currency code to its getter and setter. `SetStorageVirtualCurrency` overwrites balances and
 * `AddStorageVirtualCurrency` raises them by a grant. Both walk the table and not the reply, so a
 * code that the table lacks is ignored.
 */
#include "backend/commands/state/command_module.h"

#include <fmt/format.h>

#include "backend/commands/state/communication_local_storage.h"
#include "backend/contract/common.h"

namespace backend {
namespace {

using Mirror = CommunicationLocalStorage;

// A new currency needs just a row here, and both functions then handle it. The getter and setter
// of a row must belong to the same balance, since adding reads through one and writes through the
// other.
constexpr struct {
  const char* code;
  int (Mirror::*get)() const;
  void (Mirror::*set)(int);
} Currencies[] = {
    {ContentsData::VIRTUAL_CURRENCY_PRIMARY, &Mirror::PaidAmount, &Mirror::SetPaidAmount},
    {ContentsData::VIRTUAL_CURRENCY_GACHA_POINT, &Mirror::GachaPoint, &Mirror::SetGachaPoint},
    {ContentsData::VIRTUAL_CURRENCY_TICKET, &Mirror::GachaTicket, &Mirror::SetGachaTicket},
    {ContentsData::VIRTUAL_CURRENCY_CONTINUE_TICKET, &Mirror::ContinueTicket, &Mirror::SetContinueTicket},
};

}  // namespace

void PlayFabCommandModule::SetStorageVirtualCurrency(const std::optional<CurrencyMap>& virtualCurrency) {
  if (!virtualCurrency) return;
  for (const auto& currency : Currencies) {
    const auto named = virtualCurrency->find(currency.code);
    if (named != virtualCurrency->end()) (Mirror::Instance().*currency.set)(named->second);
  }
}

// The sum goes through the ordinary setter, so a grant of paid currency can also count towards the
// achievement in `SetPaidAmount`. With a known balance of 100, a grant of 50 sets 150 and counts a
// rise of 50.
void PlayFabCommandModule::AddStorageVirtualCurrency(const GrantMap& virtualCurrency) {
  Mirror& mirror = Mirror::Instance();
  for (const auto& currency : Currencies) {
    const auto named = virtualCurrency.find(currency.code);
    if (named == virtualCurrency.end()) continue;
    (mirror.*currency.set)(Common::SaturatingAdd((mirror.*currency.get)(), named->second));
  }
}

std::string PlayFabCommandModule::FormatError(const ResponseMeta& meta, std::string_view replyText) {
  return fmt::format("code={}, message={}, report={} , response={}", meta.responseCode, meta.divelopErrorMessage,
                     meta.reportMessage, replyText);
}

}  // namespace backend
