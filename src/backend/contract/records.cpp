/*
 * Converts stored JSON texts and item instances into typed records. MemberTexts first reads a JSON
 * object as plain texts, from which gift contents and an annotation's date are then parsed.
 * Numbers that cannot be read fall back to 0, so ValidateFormat exists to tell malformed gift data
 * from absent data. The character list converts to a map by charaId and back.
 */
#include "backend/contract/records.h"

#include <algorithm>

#include "backend/contract/argument_text.h"
#include "engine/core/field_values.h"
#include "engine/core/strings.h"

namespace backend {
namespace {

// Drives both the constructor and ValidateFormat, so one new row makes a gift member readable and
// checked.
constexpr std::pair<std::string_view, int GiftMessageItem::*> GiftMembers[] = {
    {CustomData::CUSTOM_DATA_GIFT_CATEGORY_TAG, &GiftMessageItem::categoryTag},
    {CustomData::CUSTOM_DATA_GIFT_PAID_JEM, &GiftMessageItem::paidJem},
    {CustomData::CUSTOM_DATA_GIFT_GACHA_TICKET, &GiftMessageItem::gachaTicket},
    {CustomData::CUSTOM_DATA_GIFT_GACHA_POINT, &GiftMessageItem::gachaPoint},
    {CustomData::CUSTOM_DATA_GIFT_CONTINUE_TICKET, &GiftMessageItem::continueTicket},
    {CustomData::CUSTOM_DATA_GIFT_MASTER_REWARD_ID1, &GiftMessageItem::masterRewardId1},
    {CustomData::CUSTOM_DATA_GIFT_MASTER_REWARD_ID2, &GiftMessageItem::masterRewardId2},
    {CustomData::CUSTOM_DATA_GIFT_MASTER_REWARD_ID3, &GiftMessageItem::masterRewardId3},
    {CustomData::CUSTOM_DATA_GIFT_MASTER_REWARD_ID4, &GiftMessageItem::masterRewardId4},
    {CustomData::CUSTOM_DATA_GIFT_MASTER_REWARD_ID5, &GiftMessageItem::masterRewardId5},
};

/// A JSON object's members as texts, so that a number written without quotes is understood too.
struct MemberTexts {
  TextMap members;

  void ReadJson(const engine::JsonReader& json) {
    json.ForEachMember([this](const std::string& key, const auto& value) { members[key] = TextOf(value.Value()); });
  }
};

std::int64_t OriginDateOf(std::string_view annotation) {
  if (annotation.empty()) return 0;
  // Not const, because operator[] below adds an empty text when the member is absent.
  auto texts = engine::TryFromJsonText<MemberTexts>(annotation).value_or(MemberTexts());
  return engine::ParseInt64(texts.members[ContentsData::ANNOTATION_KEY_ORIGIN_PURCHASE_DATE]).value_or(0);
}

std::optional<engine::WallTime> DateOf(std::optional<std::int64_t> unixSeconds) {
  // The last whole second that WallTime can hold; a larger count would overflow in the conversion
  // below.
  constexpr std::int64_t Latest = engine::WallTime::duration::max() / std::chrono::seconds(1);
  if (!unixSeconds || *unixSeconds < 0 || *unixSeconds > Latest) return std::nullopt;
  return engine::WallTime(std::chrono::seconds(*unixSeconds));
}

}  // namespace

// Keeps only the values, in ascending key order. ConvertDictionary rebuilds the keys from charaId,
// so each key must equal its record's charaId to survive the round trip.
void HaveCharacterInfo::SetHaveList(const std::map<int, HaveCharacter>& characters) {
  haveList.clear();
  for (const auto& entry : characters) haveList.push_back(entry.second);
}

std::map<int, HaveCharacter> HaveCharacterInfo::ConvertDictionary() const {
  std::map<int, HaveCharacter> characters;
  // emplace leaves an existing entry alone: of two records with charaId 7, the first in the list
  // stays.
  for (const HaveCharacter& character : haveList) characters.emplace(character.charaId, character);
  return characters;
}

GiftMessageItem::GiftMessageItem(std::string_view customData) {
  const auto texts = engine::TryFromJsonText<MemberTexts>(customData).value_or(MemberTexts());
  for (const auto& [key, text] : texts.members) {
    for (const auto& [name, member] : GiftMembers) {
      if (engine::Trim(key) == name) this->*member = engine::ParseInt(text).value_or(0);
    }
  }
}

bool GiftMessageItem::ValidateFormat(std::string_view customData) {
  const auto texts = engine::TryFromJsonText<MemberTexts>(customData);
  // An absent member passes, but one that is present has to be a whole number: "x" for PaidJem
  // fails here, whereas the constructor reads it as 0.
  return texts && std::ranges::all_of(GiftMembers, [&](const auto& member) {
           const auto found = texts->members.find(std::string(member.first));
           return found == texts->members.end() || engine::ParseInt(found->second);
         });
}

bool GiftMessageItem::HasGiftItem() const {
  // One positive amount is enough: -5 and 3 still make a gift. categoryTag is no amount and does
  // not count.
  return std::max({paidJem, gachaTicket, gachaPoint, continueTicket}) > 0 || !GetGrantMasterRewardIds().empty();
}

std::vector<int> GiftMessageItem::GetGrantMasterRewardIds() const {
  std::vector ids{masterRewardId1, masterRewardId2, masterRewardId3, masterRewardId4, masterRewardId5};
  // Empty slots may lie anywhere, and order and repeats are kept: 7, 0, 7, 0, 3 becomes 7, 7, 3.
  std::erase_if(ids, [](int id) { return id <= 0; });
  return ids;
}

// In the initializers, description and catalogCustomData name the parameters, which are moved into
// the members. An absent use count becomes 0, so a reader cannot tell it from a real 0.
InventoryItem::InventoryItem(const ItemInstance& item, std::string description, std::string catalogCustomData)
    : itemInstanceId(item.ItemInstanceId),
      displayName(item.DisplayName),
      itemId(item.ItemId),
      itemClass(item.ItemClass),
      customData(item.CustomData),
      purchaseDate(DateOf(item.PurchaseDate)),
      originPurchaseTrick(OriginDateOf(item.Annotation)),
      description(std::move(description)),
      catalogCustomData(std::move(catalogCustomData)),
      remainingUses(item.RemainingUses.value_or(0)) {}

}  // namespace backend
