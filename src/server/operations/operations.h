/*
 * Declares one overload of `Answer` for each type of request, so that the type of the parsed
 * request alone picks the operation. `Call` brings what they share: the caller, the content, the
 * database, the settings and the time of the call.
 */
#pragma once

// The service's operations. Each throws `Refusal` when it will not do as asked.

#include "server/call.h"

namespace server {

// Login is where a session ticket is issued, so it finds or creates the account itself and does
// not ask `call` for the player.
LoginResult Answer(const Call& call, const LoginWithAndroidDeviceIDRequest& request);
NoMembers Answer(const Call& call, const AddGenericIDRequest& request);
GetTitleDataResult Answer(const Call& call, const GetTitleDataRequest& request);
GetUserDataResult Answer(const Call& call, const GetUserReadOnlyDataRequest& request);
GetUserDataResult Answer(const Call& call, const GetUserDataRequest& request);
UpdateUserDataResult Answer(const Call& call, const UpdateUserDataRequest& request);
GetContentDownloadUrlResult Answer(const Call& call, const GetContentDownloadUrlRequest& request);

// The request's catalog version may be empty, which means the current catalog.
GetCatalogItemsResult Answer(const Call& call, const GetCatalogItemsRequest& request);
GetUserInventoryResult Answer(const Call& call, const GetUserInventoryRequest& request);
ConsumeItemResult Answer(const Call& call, const ConsumeItemRequest& request);
UnlockContainerItemResult Answer(const Call& call, const UnlockContainerInstanceRequest& request);
PurchaseItemResult Answer(const Call& call, const PurchaseItemRequest& request);
ValidateReceiptResult Answer(const Call& call, const ValidateGooglePlayPurchaseRequest& request);
ValidateReceiptResult Answer(const Call& call, const ValidateIOSReceiptRequest& request);

/// Where downloadable content is served, before its key.
inline constexpr std::string_view ContentPath = "/content/";

}  // namespace server
