#pragma once

// What travels between the service client and the server. An operation is one POST of its request, as JSON, to
// `OperationPath` followed by its name. Members are spelt as they are on the wire.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace protocol {

inline constexpr const char* OperationPath = "/Client/";
inline constexpr const char* TicketHeader = "X-Authorization";
/// Chooses the language of the catalog's names and descriptions: ja, ko, zh-TW, zh-CN or en.
inline constexpr const char* LanguageHeader = "Accept-Language";
inline constexpr const char* ProductionTitleId = "THREEGATES";

using TextMap = std::map<std::string, std::string>;
/// Amounts by currency code.
using CurrencyMap = std::map<std::string, int>;
using GrantMap = std::map<std::string, std::uint32_t>;

/// A JSON value that the service passes on without looking inside, kept as its text.
struct RawJson {
  std::string text = "null";

  void ReadJson(const engine::JsonReader& json);
  void WriteJson(engine::JsonWriter& writer) const;
};

/// A request or result that has nothing to say.
struct NoMembers {
  void ReadJson(const engine::JsonReader& json);
  void WriteJson(engine::JsonWriter& writer) const;
};

// Accounts

struct EntityKey {
  std::string Id;
  std::string Type;
  FIELDS(Id, Type)
};

struct LoginResult {
  std::string PlayFabId;
  std::string SessionTicket;
  bool NewlyCreated = false;
  EntityKey Entity;
  FIELDS(PlayFabId, SessionTicket, NewlyCreated, Entity)
};

struct LoginWithAndroidDeviceIDRequest {
  static constexpr const char* Operation = "LoginWithAndroidDeviceID";
  using Result = LoginResult;

  std::string TitleId;
  std::string AndroidDevice;
  std::string OS;
  std::string AndroidDeviceId;
  bool CreateAccount = false;
  RawJson InfoRequestParameters;
  FIELDS(TitleId, AndroidDevice, OS, AndroidDeviceId, CreateAccount, InfoRequestParameters)
};

struct GenericServiceId {
  std::string ServiceName;
  std::string UserId;
  FIELDS(ServiceName, UserId)
};

struct AddGenericIDRequest {
  static constexpr const char* Operation = "AddGenericID";
  using Result = NoMembers;

  GenericServiceId GenericId;
  FIELDS(GenericId)
};

// Title and player data. A read gives the keys asked for and leaves absent ones out.

struct GetTitleDataResult {
  TextMap Data;
  FIELDS(Data)
};

struct GetTitleDataRequest {
  static constexpr const char* Operation = "GetTitleData";
  using Result = GetTitleDataResult;

  std::vector<std::string> Keys;
  FIELDS(Keys)
};

struct UserDataRecord {
  std::string Value;
  FIELDS(Value)
};

struct GetUserDataResult {
  std::map<std::string, UserDataRecord> Data;
  FIELDS(Data)
};

struct GetUserReadOnlyDataRequest {
  static constexpr const char* Operation = "GetUserReadOnlyData";
  using Result = GetUserDataResult;

  std::vector<std::string> Keys;
  FIELDS(Keys)
};

struct GetUserDataRequest {
  static constexpr const char* Operation = "GetUserData";
  using Result = GetUserDataResult;

  /// Empty for the caller's own data.
  std::string PlayFabId;
  std::vector<std::string> Keys;
  FIELDS(PlayFabId, Keys)
};

/// Even public data is shown only to its owner and to the accepted receiver of the owner's transfer.
enum class UserDataPermission { Private, Public };

struct UpdateUserDataResult {
  int DataVersion = 0;
  FIELDS(DataVersion)
};

struct UpdateUserDataRequest {
  static constexpr const char* Operation = "UpdateUserData";
  using Result = UpdateUserDataResult;

  TextMap Data;
  UserDataPermission Permission = UserDataPermission::Private;
  FIELDS(Data, Permission)
};

// Catalog and inventory

struct CatalogItem {
  std::string ItemId;
  std::string ItemClass;
  std::string DisplayName;
  std::string Description;
  std::string CustomData;
  GrantMap VirtualCurrencyPrices;
  /// In hundredths, by ISO currency code. Only the store's products have any.
  GrantMap RealCurrencyPrices;
  FIELDS(ItemId, ItemClass, DisplayName, Description, CustomData, VirtualCurrencyPrices, RealCurrencyPrices)
};

struct GetCatalogItemsResult {
  std::vector<CatalogItem> Catalog;
  FIELDS(Catalog)
};

struct GetCatalogItemsRequest {
  static constexpr const char* Operation = "GetCatalogItems";
  using Result = GetCatalogItemsResult;

  std::string CatalogVersion;
  FIELDS(CatalogVersion)
};

struct ItemInstance {
  std::string ItemInstanceId;
  std::string ItemId;
  std::string ItemClass;
  std::string DisplayName;
  TextMap CustomData;
  /// Unix seconds.
  std::optional<std::int64_t> PurchaseDate;
  std::optional<int> RemainingUses;
  std::string Annotation;
  FIELDS(ItemInstanceId, ItemId, ItemClass, DisplayName, CustomData, PurchaseDate, RemainingUses, Annotation)
};

struct GetUserInventoryResult {
  std::vector<ItemInstance> Inventory;
  CurrencyMap VirtualCurrency;
  FIELDS(Inventory, VirtualCurrency)
};

struct GetUserInventoryRequest : NoMembers {
  static constexpr const char* Operation = "GetUserInventory";
  using Result = GetUserInventoryResult;
};

struct ConsumeItemResult {
  std::string ItemInstanceId;
  int RemainingUses = 0;
  FIELDS(ItemInstanceId, RemainingUses)
};

struct ConsumeItemRequest {
  static constexpr const char* Operation = "ConsumeItem";
  using Result = ConsumeItemResult;

  std::string ItemInstanceId;
  int ConsumeCount = 0;
  FIELDS(ItemInstanceId, ConsumeCount)
};

struct UnlockContainerItemResult {
  std::vector<ItemInstance> GrantedItems;
  std::string UnlockedItemInstanceId;
  std::string UnlockedWithItemInstanceId;
  GrantMap VirtualCurrency;
  FIELDS(GrantedItems, UnlockedItemInstanceId, UnlockedWithItemInstanceId, VirtualCurrency)
};

struct UnlockContainerInstanceRequest {
  static constexpr const char* Operation = "UnlockContainerInstance";
  using Result = UnlockContainerItemResult;

  std::string CatalogVersion;
  std::string ContainerItemInstanceId;
  std::string KeyItemInstanceId;
  FIELDS(CatalogVersion, ContainerItemInstanceId, KeyItemInstanceId)
};

struct PurchaseItemResult {
  std::vector<ItemInstance> Items;
  FIELDS(Items)
};

struct PurchaseItemRequest {
  static constexpr const char* Operation = "PurchaseItem";
  using Result = PurchaseItemResult;

  std::string CatalogVersion;
  std::string ItemId;
  int Price = 0;
  std::string VirtualCurrency;
  FIELDS(CatalogVersion, ItemId, Price, VirtualCurrency)
};

// Store receipts. Prices are in hundredths.

struct Fulfillment {
  std::string ItemId;
  GrantMap VirtualCurrency;
  FIELDS(ItemId, VirtualCurrency)
};

struct ValidateReceiptResult {
  std::vector<Fulfillment> Fulfillments;
  FIELDS(Fulfillments)
};

struct ValidateGooglePlayPurchaseRequest {
  static constexpr const char* Operation = "ValidateGooglePlayPurchase";
  using Result = ValidateReceiptResult;

  std::string CurrencyCode;
  std::uint32_t PurchasePrice = 0;
  std::string ReceiptJson;
  std::string Signature;
  FIELDS(CurrencyCode, PurchasePrice, ReceiptJson, Signature)
};

struct ValidateIOSReceiptRequest {
  static constexpr const char* Operation = "ValidateIOSReceipt";
  using Result = ValidateReceiptResult;

  std::string CurrencyCode;
  int PurchasePrice = 0;
  std::string ReceiptData;
  FIELDS(CurrencyCode, PurchasePrice, ReceiptData)
};

// Content and functions

struct GetContentDownloadUrlResult {
  std::string URL;
  FIELDS(URL)
};

struct GetContentDownloadUrlRequest {
  static constexpr const char* Operation = "GetContentDownloadUrl";
  using Result = GetContentDownloadUrlResult;

  std::string Key;
  bool ThruCDN = false;
  FIELDS(Key, ThruCDN)
};

struct ExecuteFunctionResult {
  RawJson FunctionResult;
  FIELDS(FunctionResult)
};

struct ExecuteFunctionRequest {
  static constexpr const char* Operation = "ExecuteFunction";
  using Result = ExecuteFunctionResult;

  EntityKey Entity;
  std::string FunctionName;
  RawJson FunctionParameter;
  bool GeneratePlayStreamEvent = false;
  FIELDS(Entity, FunctionName, FunctionParameter, GeneratePlayStreamEvent)
};

}  // namespace protocol
