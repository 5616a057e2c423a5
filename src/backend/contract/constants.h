/*
 * Constant texts and enums that tie stored data to the code, grouped by where the names occur. The
 * save keys are not written out: EnumExtend::GetSaveKey composes them from a prefix and an
 * enumerator's name. GiftMessageItem reads the gift keys from a catalog item's custom data, and
 * ConsumeCurrencyType reaches a stored record as a number, so names and order of enumerators
 * matter as much as the texts.
 */
#pragma once

// The names under which the game and its server keep a player's things. Stored data relies on their spelling.

#include <string>

namespace backend {

struct ContentsData {
  static constexpr const char* VIRTUAL_CURRENCY_PRIMARY = "JM";
  static constexpr const char* VIRTUAL_CURRENCY_TICKET = "TK";
  static constexpr const char* VIRTUAL_CURRENCY_GACHA_POINT = "GP";
  static constexpr const char* VIRTUAL_CURRENCY_CONTINUE_TICKET = "CT";
  // Loops over this array see only what it lists, so a currency code added above has to be added
  // here too.
  static constexpr const char* Currencies[] = {VIRTUAL_CURRENCY_PRIMARY, VIRTUAL_CURRENCY_TICKET,
                                               VIRTUAL_CURRENCY_GACHA_POINT, VIRTUAL_CURRENCY_CONTINUE_TICKET};
  static constexpr const char* CATALOG_VERSION = "item_01";
  static constexpr const char* ITEM_ID_GACHA_RESULT = "gachaResult";
  static constexpr const char* ITEM_CLASS_GIFT = "GIFT";
  static constexpr const char* ITEM_CLASS_GACHA_RESULT = "GACHA_RESULT";
  // Names a member in the JSON of an inventory item's annotation. Its value is read as a whole
  // number, and a missing one counts as 0.
  static constexpr const char* ANNOTATION_KEY_ORIGIN_PURCHASE_DATE = "OriginGetDate";
};

/// Keys in the custom data of gacha results and of gifts.
struct CustomData {
  static constexpr const char* CUSTOM_DATA_LOTTY_UUID_KEY = "Uuid";
  static constexpr const char* CUSTOM_DATA_LOTTY_ITEM_KEY = "resItem";
  static constexpr const char* CUSTOM_DATA_LOTTY_UPDATED_KEY = "resUpdated";
  // From here on each key is matched to an int member of GiftMessageItem through the GiftMembers
  // table. A key added here without a row there is ignored when a gift is read.
  static constexpr const char* CUSTOM_DATA_GIFT_CATEGORY_TAG = "CategoryTag";
  static constexpr const char* CUSTOM_DATA_GIFT_PAID_JEM = "PaidJem";
  static constexpr const char* CUSTOM_DATA_GIFT_GACHA_TICKET = "GachaTicket";
  static constexpr const char* CUSTOM_DATA_GIFT_GACHA_POINT = "GachaPoint";
  static constexpr const char* CUSTOM_DATA_GIFT_CONTINUE_TICKET = "ContinueTicket";
  static constexpr const char* CUSTOM_DATA_GIFT_MASTER_REWARD_ID1 = "MasterRewardId1";
  static constexpr const char* CUSTOM_DATA_GIFT_MASTER_REWARD_ID2 = "MasterRewardId2";
  static constexpr const char* CUSTOM_DATA_GIFT_MASTER_REWARD_ID3 = "MasterRewardId3";
  static constexpr const char* CUSTOM_DATA_GIFT_MASTER_REWARD_ID4 = "MasterRewardId4";
  static constexpr const char* CUSTOM_DATA_GIFT_MASTER_REWARD_ID5 = "MasterRewardId5";
};

struct ExecuteData {
  static constexpr int GAME_PARAMETER_MASTER_ID = 1;
  static constexpr const char* APP_VERSION_REGEX = R"(^\d+.\d+.\d+)";
  static constexpr const char* REGISTER_APP_VERSION_REGEX = R"(^\d+.\d+)";
  static constexpr const char* MASTER_VERSION_REGEX = R"(^\d+.\d+.[0-9a-zA-Z]+$)";
  static constexpr const char* GENERIC_ID_SERVICE_NAME = "ThreeGates";
};

/// Keys of a player's data. The game writes only the saves; the rest is written by server functions.
struct PlayerData {
  // Changing this prefix changes the key of each save at once, and saves stored under the old keys
  // would no longer be found.
  static constexpr const char* SAVE_BINARY_KEY_PREFIX = "SaveBinary_";
  static constexpr const char* BATTLE_CONTINUE_STATE = "BattleContinueState";
  static constexpr const char* IS_MIGRATION_KEY = "MigrationCode";
  static constexpr const char* LOGIN_INFO_KEY = "LoginInfo";
  static constexpr const char* CLEARED_MISSION_KEY = "ClearMissionAchievement";
  static constexpr const char* HAVE_CHARACTERS_INFO = "HaveCharacterInfo";
  static constexpr const char* FORM_MIGRATE_ACCOUNT = "FromMigrateAccount";
  static constexpr const char* DISABLED_MIGRATE_ACCOUNT_KEY = "DisabledMigrateAccount";
  static constexpr const char* DISABLED_MIGRATE_LOG_KEY = "DisabledMigrateLog";
  static constexpr const char* MIGRATE_RETRY_PASS_CODE = "MigrateRetryPassCode";

  // The enumerators' names are part of the stored keys: LocalParty becomes
  // "SaveBinary_LocalParty". Renaming one changes its key although the code still compiles.
  enum class SaveBinaryKeyType {
    LocalHeroBox,
    LocalCollectiveEquipBox,
    LocalItemBox,
    LocalPlayer,
    LocalParty,
    LocalField,
    LocalAchievement,
    LocalGameSettings,
    LocalComebackField,
    LocalServerManages,
  };
};

// Master data version and app version bounds exist separately for Android and iOS, so a change for
// both platforms needs both keys.
struct TitleData {
  static constexpr const char* ANDROID_MASTER_DATA_VERSION = "AndroidMasterDataVersion";
  static constexpr const char* IOS_MASTER_DATA_VERSION = "IOSMasterDataVersion";
  static constexpr const char* ANDROID_APP_VERSION_MAX = "AndroidAppVersionMax";
  static constexpr const char* ANDROID_APP_VERSION_MIN = "AndroidAppVersionMin";
  static constexpr const char* IOS_APP_VERSION_MAX = "IOSAppVersionMax";
  static constexpr const char* IOS_APP_VERSION_MIN = "IOSAppVersionMin";
  static constexpr const char* APP_VERSION_QA = "ApplicationVersionQa";
  static constexpr const char* FORWARD_QA_TITLE_ID = "ForwardQaTitleId";
  static constexpr const char* MAINTENANCE_MODE = "MaintenanceMode";
  static constexpr const char* MAINTENANCE_ALLOW_PLAYER_IDS = "MaintenanceAllowPlayerIds";
};

// BattleContinueState keeps this as a number: 0, 1 and 2 in the order written. New values belong
// at the end, or stored continues change their meaning.
enum class ConsumeCurrencyType { None, BattleContinueJem, BattleContinueTicket };
// None is what a release request holds until its argument has been read.
enum class ReleasePlayerState { None, BattleContinue, MigrateRetryPass };

struct EnumExtend {
  /// The player-data key of an uploaded save file: "SaveBinary_LocalHeroBox".
  static std::string GetSaveKey(PlayerData::SaveBinaryKeyType key);
};

}  // namespace backend
