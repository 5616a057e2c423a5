/*
 * Wraps the catalogue, download address and receipt requests as queue commands. Each constructor
 * packs its arguments into the request by position and hands the end callback on to
 * `ServiceCommand`. The two receipt commands share a base that decides which errors end the
 * command for good, so that the store code can deal with them itself.
 */
#pragma once

// The commands that pass one request to the service and leave the mirror alone.

#include "backend/commands/queue/base_command.h"

namespace backend {

using PlayFabGetCatalogItemsResponse = ServiceResponse<GetCatalogItemsResult>;
using PlayFabGetContentDownloadUrlResponse = ServiceResponse<GetContentDownloadUrlResult>;
using PlayFabValidateGooglePlayPurchaseResponse = ServiceResponse<ValidateReceiptResult>;
using PlayFabValidateIOSReceiptResponse = ServiceResponse<ValidateReceiptResult>;

class PlayFabGetCatalogItemsCommand : public ServiceCommand<GetCatalogItemsRequest> {
 public:
  // The catalogue version is fixed here, so callers give only the callback.
  explicit PlayFabGetCatalogItemsCommand(EndCallback inEndCallback)
      : ServiceCommand({ContentsData::CATALOG_VERSION}, std::move(inEndCallback)) {}
};

class PlayFabGetContentDownloadUrlCommand : public ServiceCommand<GetContentDownloadUrlRequest> {
 public:
  // The braces fill the request in the order of its fields, so the id must stay ahead of the CDN
  // flag.
  PlayFabGetContentDownloadUrlCommand(std::string addressableId, bool useCDN, EndCallback inEndCallback)
      : ServiceCommand({std::move(addressableId), useCDN}, std::move(inEndCallback)) {}
};

/// A verdict on a receipt, such as `ReceiptAlreadyUsed` for one that was credited before, is the store's to report: the
/// queue neither retries it nor opens its dialog. Prices are in hundredths.
template <class Request>
class ReceiptCommand : public ServiceCommand<Request> {
 protected:
  using ServiceCommand<Request>::ServiceCommand;

 private:
  // This override replaces the inherited decision, so it has to ask for `IsUncheckedError` itself;
  // without that, an unchecked receipt command would lose its exemption for every other code. The
  // four codes listed are answers about the purchase, which the same receipt would get again. Any
  // other failure of a checked command, such as `ServiceUnavailable`, is not final and is left to
  // the queue.
  bool IsFinalError() const override {
    const int code = this->GetErrorCode();
    return this->IsUncheckedError() || code == PlayFabErrorCode::InvalidReceipt ||
           code == PlayFabErrorCode::ReceiptAlreadyUsed || code == PlayFabErrorCode::WrongPrice ||
           code == PlayFabErrorCode::ItemNotFound;
  }
};

class PlayFabValidateGooglePlayPurchaseCommand : public ReceiptCommand<ValidateGooglePlayPurchaseRequest> {
 public:
  // The price is in hundredths, so 4.99 is passed as 499. The receipt and its signature are both
  // texts, and swapping them would still compile.
  PlayFabValidateGooglePlayPurchaseCommand(std::string inCurrencyCode, std::uint32_t inPurchasePrice,
                                           std::string inReceiptJson, std::string inSignature,
                                           EndCallback inEndCallback)
      : ReceiptCommand({std::move(inCurrencyCode), inPurchasePrice, std::move(inReceiptJson), std::move(inSignature)},
                       std::move(inEndCallback)) {}
};

class PlayFabValidateIOSReceiptCommand : public ReceiptCommand<ValidateIOSReceiptRequest> {
 public:
  // Unlike the Google Play form, this one takes no separate signature, and its price is a signed
  // number.
  PlayFabValidateIOSReceiptCommand(std::string inCurrencyCode, int inPurchasePrice, std::string inReceiptData,
                                   EndCallback inEndCallback)
      : ReceiptCommand({std::move(inCurrencyCode), inPurchasePrice, std::move(inReceiptData)},
                       std::move(inEndCallback)) {}
};

}  // namespace backend
