/*
 * Builds the notice for a store result.
 */
#include "backend/store/purchase_result.h"

#include "data/master/master_loader.h"

namespace backend {

// The product id is not used. Every code gets the same title and text, and only the number
// differs.
PurchaseResult PurchaseResultExtensions::CreateResult(PurchaseResultCode code, std::string_view, int apiErrorCode) {
  const std::string detail = std::to_string(ConvertResultDetailCode(code, apiErrorCode));
  return {code, MasterLoader::GetLocalizedText(TextId::ConnetingErrorTitle),
          MasterLoader::GetLocalizedText(TextId::ConnetingErrorText, {detail})};
}

}  // namespace backend
