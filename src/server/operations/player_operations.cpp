/*
 * Answers the operations on logins, title data, player records, saves and content links. A login
 * finds the account of a device or makes one with its first heroes and gifts, and issues the
 * ticket for later calls. Saves are checked for key, size, total and pace before any is stored.
 * Limits on new accounts and on writing are buckets kept in the database, and a spent one is
 * refused with the time to wait.
 */
#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "server/functions/grants.h"
#include "server/operations/operations.h"
#include "server/storage/buckets.h"
#include "server/storage/transfers.h"

namespace server {
namespace {

constexpr std::size_t MaxIdLength = 128;
/// The box of equipment, by far the largest save, takes some 45 bytes a piece once packed, and holds at most 9,999.
/// An earlier version's unpacked box took 307 bytes a piece.
constexpr std::int64_t MaxSaveBytes = 2 << 20;
// All saves of one player together may take 4 MiB, as much as two of the largest.
constexpr std::int64_t MaxSaveBytesPerPlayer = 4 << 20;
/// How fast one player may rewrite saves, in KiB: all ten at their largest twice at once, and once a minute after.
/// A device writes a few hundred kilobytes now and then; a script that writes more only slows itself.
constexpr Bucket SaveBudget{.capacity = 2 * (MaxSaveBytesPerPlayer >> 10),
                            .perHour = 60 * (MaxSaveBytesPerPlayer >> 10)};
constexpr const char* PlayerEntityType = "player";

// Counts bytes, not characters: 128 pass and 129 do not.
void RequireId(const std::string& id, std::string_view name) {
  if (id.empty() || id.size() > MaxIdLength)
    throw Refusal(PlayFabErrorCode::InvalidParams, fmt::format("bad {}", name));
}

Account CreatePlayer(const Call& call, std::string_view deviceId) {
  // A value here is the time to wait, and none means that the account was taken from the bucket.
  // This comes before anything is created.
  if (const auto wait = call.newAccounts.Take(call.database, call.caller.address, call.now)) {
    throw Refusal(PlayFabErrorCode::APIClientRequestRateLimitExceeded,
                  fmt::format("too many new accounts from this address; one more in {} s", wait->count()));
  }
  Account player = Account::Create(call.database, deviceId);
  for (const auto& hero : call.content.Tables().Rows<data::MasterHero>()) {
    if (hero->isInitialUnlock) GrantHero(call.content, player, hero->GetMasterId());
  }
  // Gifts are added only as the account is made, so marking another entry as a welcome gift later
  // gives nothing to players who already exist.
  for (const CatalogEntry& entry : call.content.GetCatalog().items) {
    if (entry.isWelcomeGift) player.AddItem(entry.itemId, entry.itemClass, {}, call.now);
  }
  return player;
}

// Moves the wanted entries out of a copy of its own. A key that is missing, or is asked for a
// second time, extracts an empty node, and inserting that does nothing. No keys give an empty
// answer, not the whole map.
TextMap Pick(TextMap values, const std::vector<std::string>& keys) {
  TextMap picked;
  for (const std::string& key : keys) picked.insert(values.extract(key));
  return picked;
}

GetUserDataResult PickRecords(TextMap values, const std::vector<std::string>& keys) {
  GetUserDataResult result;
  for (auto& [key, value] : Pick(std::move(values), keys)) result.Data[key].Value = std::move(value);
  return result;
}

// A save key is the name that `GetSaveKey` gives to some value of the enum, so a new kind of save
// is accepted as soon as the enum has it.
bool IsSaveKey(const std::string& key) {
  const auto types = AllValuesOf<PlayerData::SaveBinaryKeyType>();
  return std::ranges::count(types, key, EnumExtend::GetSaveKey) > 0;
}

}  // namespace

LoginResult Answer(const Call& call, const LoginWithAndroidDeviceIDRequest& request) {
  RequireId(request.AndroidDeviceId, "device id");
  // Checked before the device is looked up, so that a login with an unknown title makes no
  // account.
  if (!call.titles.IsKnownTitle(request.TitleId)) throw Refusal(PlayFabErrorCode::InvalidTitleId, "unknown title");

  const auto known = Account::FindByDevice(call.database, request.AndroidDeviceId);
  // Without `CreateAccount` an unknown device is refused, so a caller can ask whether an account
  // exists without making one.
  if (!known && !request.CreateAccount) throw Refusal(PlayFabErrorCode::AccountNotFound, "unknown device");
  const Account player = known ? *known : CreatePlayer(call, request.AndroidDeviceId);
  return {
      .PlayFabId = player.Id(),
      .SessionTicket = IssueTicket(call.database, {player.Id(), request.TitleId}, call.now),
      .NewlyCreated = !known,
      .Entity = {player.Id(), PlayerEntityType},
  };
}

NoMembers Answer(const Call& call, const AddGenericIDRequest& request) {
  RequireId(request.GenericId.ServiceName, "service name");
  RequireId(request.GenericId.UserId, "user id");
  call.Player().SetGenericId(request.GenericId);
  return {};
}

GetTitleDataResult Answer(const Call& call, const GetTitleDataRequest& request) {
  return {Pick(call.TitleValues(), request.Keys)};
}

GetUserDataResult Answer(const Call& call, const GetUserReadOnlyDataRequest& request) {
  return PickRecords(call.Player().Records(), request.Keys);
}

GetUserDataResult Answer(const Call& call, const GetUserDataRequest& request) {
  const Account player = call.Player();
  // An empty id means the caller's own saves.
  if (request.PlayFabId.empty() || request.PlayFabId == player.Id()) return PickRecords(player.Saves(), request.Keys);

  // The saves hold their owner's login identifier.
  if (!Transfers(call.database).HasClaimOn(request.PlayFabId, player)) {
    throw Refusal(PlayFabErrorCode::NotAuthorized, "another player's data");
  }
  // Reached only with a claim on that account; the check must stay ahead of any reading of its
  // saves.
  return PickRecords(Account(call.database, request.PlayFabId).Saves(), request.Keys);
}

UpdateUserDataResult Answer(const Call& call, const UpdateUserDataRequest& request) {
  Account player = call.Player();
  // Starts from the stored sizes and lets the new ones replace them, so that a rewritten save is
  // not counted twice. With saves of 1.5 and 2 MiB stored, rewriting the first at 2 MiB makes 4
  // MiB, which just fits.
  auto sizes = player.SaveSizes();
  for (const auto& [key, value] : request.Data) {
    if (!IsSaveKey(key)) throw Refusal(PlayFabErrorCode::InvalidParams, "only saves can be written");
    if (std::ssize(value) > MaxSaveBytes) throw Refusal(PlayFabErrorCode::BodyTooLarge, "the save is too large");
    sizes[key] = std::ssize(value);
  }
  std::int64_t total = 0;
  for (const auto& entry : sizes) total += entry.second;
  if (total > MaxSaveBytesPerPlayer) throw Refusal(PlayFabErrorCode::BodyTooLarge, "the saves are too large");
  std::int64_t written = 0;
  for (const auto& entry : request.Data) written += std::ssize(entry.second);
  // Charges only what this request writes, rounded up to whole KiB: 1 byte costs 1, 1,024 bytes
  // cost 1 and 1,025 cost 2. The total checked above keeps a request within 4,096 KiB, and the
  // bucket holds 8,192, so a refused request fits after a wait.
  if (const auto wait = SaveBudget.Take(call.database, "saves " + player.Id(), (written + 1023) >> 10, call.now)) {
    throw Refusal(
        PlayFabErrorCode::DataUpdateRateExceeded,
        fmt::format("saves come too fast; these fit in {} s", std::chrono::ceil<std::chrono::seconds>(*wait).count()));
  }
  // All entries have passed by now, so a request is not stored in part because one of its saves is
  // bad.
  return {player.SetSaves(request.Data)};
}

GetContentDownloadUrlResult Answer(const Call& call, const GetContentDownloadUrlRequest& request) {
  if (!ServerContent::IsContentKey(request.Key)) throw Refusal(PlayFabErrorCode::InvalidParams, "bad content key");
  // `ContentPath` is also the prefix that the HTTP server strips before it looks up a file, so the
  // link leads back to this key.
  return {fmt::format("{}{}{}", call.caller.origin, ContentPath, request.Key)};
}

}  // namespace server
