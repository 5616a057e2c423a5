/*
 * Flattens game events into named custom events for the analytics sink. Each SendServer overload
 * names its event and parameters, the Fold overloads pack a structure into one text with colons,
 * and the list helpers join such texts with commas. All of them end in SendEvent, which adds the
 * player's id. The receiver can tell packed values apart only by position, so their order is part
 * of the format.
 */
#include "backend/bridges/analytics_sender.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/master/master_loader.h"
#include "data/save/player/local_player.h"
#include "data/save/store/local_model_loader.h"
#include "platform/analytics/analytics_sink.h"

namespace backend {
namespace {

using Sender = AnalyticsSender;
using platform::AnalyticsSink;

// Stands for an empty list or a hero not held, so that the place is still visibly filled.
constexpr const char* Nothing = "--";
// Counted in bytes, with the star included.
constexpr std::size_t MaxTextLength = 99;

// Takes the parameters by value because it puts one more in front of them.
void SendEvent(std::string_view categoryName, std::vector<AnalyticsSink::Parameter> parameters) {
  const LocalModelLoader& saves = LocalModelLoader::Instance();
  // Events may be sent before the saves are loaded; the id is then empty, and the player is not
  // asked for.
  parameters.emplace(parameters.begin(), "playerId", saves.IsLoaded() ? saves.Player()->PlayerId() : "");
  AnalyticsSink::CustomEvent(categoryName, parameters);
}

/// A star in front marks a text that was cut.
std::string CheckLimitString(const std::string& text) {
  // A text of 98 bytes passes whole. From 99 on, the first 98 stay behind the star, so the result
  // is at most 99 bytes long.
  return text.size() < MaxTextLength ? text : "*" + text.substr(0, MaxTextLength - 1);
}

// GetListParameterString picks among these overloads by the type of its entries, so a list of a
// new type needs a Fold of its own.
std::string Fold(int number) { return std::to_string(number); }
std::string Fold(const Sender::MaterialInformation& item) { return fmt::format("{}:{}", item.id, item.count); }
// The money comes first here, unlike the other folds, which begin with an id: equipment 12 sold
// for 500 gives "500:12".
std::string Fold(const Sender::SaleEquipInformation& sale) {
  return fmt::format("{}:{}", sale.saleMoney, sale.equipId);
}

std::string Fold(const Sender::EquipInformation& equip) {
  return fmt::format("{}:{}:{}", equip.id, equip.rarity, equip.level);
}

std::string Fold(const Sender::PartyInformation& party) {
  // Without equipment the hero and the ally are left out too, and the whole party is "--".
  // Otherwise hero 3 and ally 7 with equipment 11 and 12 give "3:7:11,12".
  if (party.equipIds.empty()) return Nothing;
  return fmt::format("{}:{}:{}", party.heroId, party.allyId, fmt::join(party.equipIds, ","));
}

std::string Fold(const Sender::PlayerParameter& p) {
  // The order is the format: seven attacks, the critical rate, seven resistances, avoidance and
  // speed, 17 values in all after the hit points.
  const float rates[] = {p.rawAttack,      p.beastAttack,      p.demonAttack,       p.fairyAttack,
                         p.fireAttack,     p.freezeAttack,     p.thunderAttack,     p.criticalRate,
                         p.rawResistance,  p.beastResistance,  p.demonResistance,   p.fairyResistance,
                         p.fireResistance, p.freezeResistance, p.thunderResistance, p.avoidanceRate,
                         p.movementSpeed};
  // The hit points get a literal ".00" to match the two decimals of the rates: 120 with a raw
  // attack of 1.5 begins "120.00:1.50".
  return fmt::format("{}.00:{:.2f}", p.hp, fmt::join(rates, ":"));
}

// Joins the folded entries with commas: materials 5 and 8, with counts 2 and 1, give "5:2,8:1".
template <class Entry>
std::string GetListParameterString(const std::vector<Entry>& entries) {
  if (entries.empty()) return Nothing;
  std::vector<std::string> texts;
  for (const Entry& entry : entries) texts.push_back(Fold(entry));
  // The limit applies to the joined text, so a cut can fall inside an entry. Behind a star, the
  // last entry may be incomplete.
  return CheckLimitString(fmt::to_string(fmt::join(texts, ",")));
}

// Gives one place to each hero of the master list, in that list's order, held or not. The texts
// carry no hero id, so a change in the master list shifts what the places mean.
std::string GetCharacterParameterString(const std::vector<HaveCharacter>& haveCharacters) {
  std::vector<std::string> texts;
  for (const int heroId : MasterLoader::GetHeroIdList()) {
    // The search starts from the master list, so a held character whose id is not in it is not
    // reported.
    const auto held = std::ranges::find(haveCharacters, heroId, &HaveCharacter::charaId);
    // Rarity and count stand side by side with no separator: rarity 3 with 2 held gives "32".
    texts.push_back(held == haveCharacters.end() ? Nothing : fmt::format("{}{}", held->rarity, held->totalHave));
  }
  return fmt::to_string(fmt::join(texts, ","));
}

}  // namespace

// Floor and field share one parameter: floor 4 of field 2 is sent as "4:2".
void AnalyticsSender::SendServer(const InputResult& input) {
  SendEvent("Event08_Result", {{"floorInfo", fmt::format("{}:{}", input.floorCount, input.fieldId)},
                               {"fieldEnterCount", input.fieldEnterCount},
                               {"stageScore", input.stageScore},
                               {"partyLevel", input.partyLevel},
                               {"dropGold", input.dropGold},
                               {"equipmentMasterSkillIds", GetListParameterString(input.equipmentMasterSkillIds)},
                               {"dropMaterials", GetListParameterString(input.dropMaterialIds)},
                               {"partyInformation", Fold(input.partyInformation)},
                               {"playerParameter", Fold(input.playerParameter)}});
}

void AnalyticsSender::SendServer(const InputContinue& input) {
  SendEvent("Event08_Continue", {{"continueCount", input.continueCount},
                                 {"continueTicketConsumeCost", input.continueTicketConsumeCost},
                                 {"consumeGem", input.consumeGem},
                                 {"floorCount", input.floorCount}});
}

// The flag changeCharacterToPointCount is sent as the number 1 or 0, so it tells whether it
// happened and not how often.
void AnalyticsSender::SendServer(const InputGacha& input) {
  SendEvent("Event08_Gacha", {{"totalGetGem", input.totalGetGem},
                              {"consumeGem", input.consumeGem},
                              {"gachaTicketConsumeCost", input.gachaTicketConsumeCost},
                              {"totalGachaPoint", input.totalGachaPoint},
                              {"moneyConsumeCost", input.moneyConsumeCost},
                              {"totalFusionCount", input.totalFusionCount},
                              {"changeCharacterToPointCount", input.changeCharacterToPointCount ? 1 : 0},
                              {"getEquipId", input.getEquipId},
                              {"haveCharacters", GetCharacterParameterString(input.haveCharacters)}});
}

void AnalyticsSender::SendServer(const InputShop& input) {
  SendEvent("Event08_Shop", {{"totalGetGem", input.totalGetGem}, {"consumeGem", input.consumeGem}});
}

// The materials travel under the key that the result event uses for its drops, so only the event's
// name tells the two apart.
void AnalyticsSender::SendServer(const InputPowerUpEquip& input) {
  SendEvent("Event08_PowerUpEquip", {{"totalPowerUpCount", input.totalPowerUpCount},
                                     {"equipInformation", Fold(input.equipInformation)},
                                     {"dropMaterials", GetListParameterString(input.materials)}});
}

void AnalyticsSender::SendServer(const InputFusionEquip& input) {
  SendEvent("Event08_FusionEquip", {{"totalFusionCount", input.totalFusionCount},
                                    {"equipInformation", Fold(input.equipInformation)},
                                    {"materialEquipIds", GetListParameterString(input.materialEquipIds)}});
}

// Despite the key's name, each entry holds the money as well as the equipment's id.
void AnalyticsSender::SendServer(const InputSaleEquip& input) {
  SendEvent("Event08_SaleEquip", {{"saleEquipIds", GetListParameterString(input.saleEquipInformations)}});
}

// The consumed gems are sent under the key totalConsumeCost, which differs from the field's name.
void AnalyticsSender::SendServer(const InputLogin& input) {
  SendEvent("Event08_Login", {{"totalLoginCount", input.totalLoginCount},
                              {"lastLoginTime", input.lastLoginTime},
                              {"totalGetGem", input.totalGetGem},
                              {"totalConsumeCost", input.totalConsumeGem},
                              {"haveCharacters", GetCharacterParameterString(input.haveCharacters)},
                              {"equipInformations", GetListParameterString(input.equipInformations)}});
}

// The item's id and count are joined in the same order as a folded material.
void AnalyticsSender::SendServer(const InputReward& input) {
  SendEvent("Event08_Reward", {{"rewardType", input.rewardType},
                               {"getGachaTicketCount", input.getGachaTicketCount},
                               {"getGachaPoint", input.getGachaPoint},
                               {"getItem", fmt::format("{}:{}", input.getItemId, input.getItemCount)},
                               {"getMoney", input.getMoney},
                               {"getEquipId", input.getEquipId}});
}

void AnalyticsSender::SendServer(const InputServerErrorCode& input) {
  SendEvent("Event08_ErrorCode", {{"errorCode", input.errorCode}});
}

}  // namespace backend
