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
  explicit PlayFabGetCatalogItemsCommand(EndCallback inEndCallback)
      : ServiceCommand({ContentsData::CATALOG_VERSION}, std::move(inEndCallback)) {}
};

class PlayFabGetContentDownloadUrlCommand : public ServiceCommand<GetContentDownloadUrlRequest> {
 public:
  PlayFabGetContentDownloadUrlCommand(std::string addressableId, bool useCDN, EndCallback inEndCallback)
      : ServiceCommand({std::move(addressableId), useCDN}, std::move(inEndCallback)) {}
};

/// The price is in hundredths. A receipt that was credited before fails with `ReceiptAlreadyUsed`.
class PlayFabValidateGooglePlayPurchaseCommand : public ServiceCommand<ValidateGooglePlayPurchaseRequest> {
 public:
  PlayFabValidateGooglePlayPurchaseCommand(std::string inCurrencyCode, std::uint32_t inPurchasePrice,
                                           std::string inReceiptJson, std::string inSignature,
                                           EndCallback inEndCallback)
      : ServiceCommand({std::move(inCurrencyCode), inPurchasePrice, std::move(inReceiptJson), std::move(inSignature)},
                       std::move(inEndCallback)) {}
};

class PlayFabValidateIOSReceiptCommand : public ServiceCommand<ValidateIOSReceiptRequest> {
 public:
  PlayFabValidateIOSReceiptCommand(std::string inCurrencyCode, int inPurchasePrice, std::string inReceiptData,
                                   EndCallback inEndCallback)
      : ServiceCommand({std::move(inCurrencyCode), inPurchasePrice, std::move(inReceiptData)},
                       std::move(inEndCallback)) {}
};

}  // namespace backend
