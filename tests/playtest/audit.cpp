#include "playtest/audit.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <map>
#include <set>

#include "backend/commands/inventory_commands.h"
#include "backend/commands/queue/communication_manager.h"
#include "backend/commands/state/communication_local_storage.h"
#include "backend/contract/constants.h"
#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/offers.h"
#include "data/save/models.h"
#include "engine/core/files.h"
#include "engine/core/pending.h"
#include "engine/scene/world.h"
#include "field/run/field_manager.h"
#include "playtest/autopilot.h"
#include "playtest/screen_view.h"
#include "server/storage/database.h"
#include "server/storage/schema.h"

namespace playtest {

using namespace engine;

namespace {

constexpr std::string_view HomeStart = "HomeMainPanel/StartPart/Start";

using Counts = std::map<int, int>;
using Ids = std::set<std::string>;

/// Goods that the device holds, by kind: "gold", "material ID", "piece ID".
using Goods = std::map<std::string, std::int64_t>;

void Add(Goods& goods, const Goods& more) {
  for (const auto& [kind, amount] : more) goods[kind] += amount;
}

/// What a stop may lose or double: the goods of the device and of its saved run, the records that say what it has
/// received from the back end, and the back end's balances and gift box.
struct Holdings {
  Goods goods;
  std::map<int, int> heroRarities;
  int bestFloor = 0;
  /// Counted up by each run credited.
  int runsCredited = 0;
  Ids receivedDraws, readGifts, giftClaims;
  /// 0 without a saved run.
  int runFloor = 0;
  /// What the saved run will hand over, and what it holds besides until its floor is won.
  Goods runGoods, runPending;
  std::map<std::string, int> balances;
  int giftBox = 0;
};
// Written to the record after each audit and read back at the next, from one list of names.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Holdings, goods, heroRarities, bestFloor, runsCredited, receivedDraws, readGifts,
                                   giftClaims, runFloor, runGoods, runPending, balances, giftBox)

Goods GoodsOfRun(const data::Records<data::LocalFieldItem>& items, int gold) {
  Goods goods{{"gold", gold}};
  for (const auto& item : items) {
    if (item->IsItemCollectiveEquip()) {
      goods[fmt::format("piece {}", item->MasterItemId())] += item->Count();
    } else if (data::MasterLoader::IsItemWeaponMaterial(data::MasterLoader::FindItem(item->MasterItemId()))) {
      goods[fmt::format("material {}", item->MasterItemId())] += item->Count();
    }
  }
  return goods;
}

Holdings Count(const std::map<std::string, int>& balances, int giftBox) {
  const auto& saves = data::LocalModelLoader::Instance();
  Holdings found{.bestFloor = saves.Achievement()->GetMaxFloorInAllHero(),
                 .runsCredited = saves.Achievement()->FloorEnterCount(),
                 .balances = balances,
                 .giftBox = giftBox};
  found.goods["gold"] = saves.Player()->Gold();
  for (const auto& stack : saves.ItemBox()->MaterialList())
    found.goods[fmt::format("material {}", stack->MasterItemId())] += stack->Count();
  for (const auto& piece : saves.CollectiveEquipBox()->CollectiveEquipList())
    found.goods[fmt::format("piece {}", piece->MasterCollectiveEquipId())] += 1;
  for (const auto& hero : saves.HeroBox()->HeroList()) {
    if (hero->IsUnlocked()) found.heroRarities[hero->MasterHeroId()] = hero->Rarity();
  }
  const auto& handled = *saves.ServerManages();
  for (const auto& draw : handled.ReceiveGachaList()) found.receivedDraws.insert(draw->itemInstanceId.Get());
  for (const auto& gift : handled.ReadMessageInstanceIdList()) found.readGifts.insert(gift->itemInstanceId.Get());
  for (const auto& claim : handled.GiftClaimList()) found.giftClaims.insert(claim->itemInstanceId.Get());
  if (const auto run = saves.Field()->FieldInfo(); run->IsComebackField()) {
    const auto& party = *saves.Field()->FieldParty();
    found.runFloor = run->GetCurrentFloorNumber();
    found.runGoods = GoodsOfRun(party.items, party.gold);
    found.runPending = GoodsOfRun(party.dropItems, party.dropGold);
  }
  return found;
}

std::optional<Holdings> ReadRecord(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) return std::nullopt;
  return nlohmann::json::parse(*text).get<Holdings>();
}

/// The back end's own record of the player's items: class and catalog id by instance id, of those used up.
struct UsedUpItem {
  std::string itemClass, itemId;
};

std::map<std::string, UsedUpItem> UsedUpItems(const std::filesystem::path& database, const std::string& playerId) {
  if (!std::filesystem::exists(database)) throw std::runtime_error("no database at " + database.string());
  server::Database opened(database, server::Schema);
  std::map<std::string, UsedUpItem> items;
  for (auto& [id, itemClass, itemId] : opened.Rows<std::string, std::string, std::string>(
           "SELECT CAST(id AS TEXT), item_class, item_id FROM items WHERE player = ? AND uses = 0", playerId)) {
    items[id] = {std::move(itemClass), std::move(itemId)};
  }
  return items;
}

/// What the device must have granted for the draws that it has noted since.
Goods GoodsOfDraws(const Ids& draws) {
  Goods goods;
  for (const auto& draw : data::LocalModelLoader::Instance().ServerManages()->ReceiveGachaList()) {
    if (!draws.contains(draw->itemInstanceId.Get())) continue;
    const auto prize = data::MasterLoader::FindGachaTable(draw->hitTableId);
    if (!prize || prize->prizeType != data::MasterGachaTablePrizeType::Item) continue;
    const auto item = data::MasterLoader::FindItem(prize->prizeId);
    if (data::MasterLoader::IsItemCollectiveEquip(item)) {
      goods[fmt::format("piece {}", prize->prizeId)] += 1;
    } else if (data::MasterLoader::IsItemWeaponMaterial(item)) {
      goods[fmt::format("material {}", prize->prizeId)] += 1;
    }
  }
  return goods;
}

/// What the device must have granted for gifts, from their catalog items.
Goods GoodsOfGifts(const std::vector<std::string>& catalogIds, const std::vector<protocol::CatalogItem>& catalog) {
  Goods goods;
  for (const std::string& catalogId : catalogIds) {
    const auto entry = std::ranges::find(catalog, catalogId, &protocol::CatalogItem::ItemId);
    if (entry == catalog.end()) throw std::runtime_error("the catalog has no gift " + catalogId);
    for (const int id : backend::GiftMessageItem(entry->CustomData).GetGrantMasterRewardIds()) {
      const auto reward = data::MasterLoader::FindReward(id);
      if (!reward) continue;
      switch (reward->rewardType) {
        case data::MasterRewardType::Item:
          if (data::MasterLoader::IsItemWeaponMaterial(data::MasterLoader::FindItem(reward->rewardId)))
            goods[fmt::format("material {}", reward->rewardId)] += reward->rewardNum;
          break;
        case data::MasterRewardType::Equip: goods[fmt::format("piece {}", reward->rewardId)] += 1; break;
        case data::MasterRewardType::Money: goods["gold"] += reward->rewardNum; break;
        default: break;
      }
    }
  }
  return goods;
}

std::string Describe(const Holdings& held) {
  std::int64_t materials = 0, pieces = 0;
  for (const auto& [kind, amount] : held.goods) {
    (kind.starts_with("piece")      ? pieces
     : kind.starts_with("material") ? materials
                                    : pieces) += kind == "gold" ? 0 : amount;
  }
  int rarities = 0;
  for (const auto& [hero, rarity] : held.heroRarities) rarities += rarity;
  const auto balance = [&held](const char* currency) {
    const auto found = held.balances.find(currency);
    return found == held.balances.end() ? 0 : found->second;
  };
  using backend::ContentsData;
  return fmt::format(
      "gold {}, materials {}, pieces {}, heroes {} of rarities {}, gems {}, tickets {}, gacha points {}, continue "
      "tickets {}, gift box {}, draws {}, gifts read {}, runs credited {}, run on floor {}",
      held.goods.contains("gold") ? held.goods.at("gold") : 0, materials, pieces, held.heroRarities.size(), rarities,
      balance(ContentsData::VIRTUAL_CURRENCY_PRIMARY), balance(ContentsData::VIRTUAL_CURRENCY_TICKET),
      balance(ContentsData::VIRTUAL_CURRENCY_GACHA_POINT), balance(ContentsData::VIRTUAL_CURRENCY_CONTINUE_TICKET),
      held.giftBox, held.receivedDraws.size(), held.readGifts.size(), held.runsCredited, held.runFloor);
}

/// Every good must have changed by what the draws and gifts noted since brought, and by a run credited, if any: by
/// no less than what the saved run held before, and by no more than that and what it had still to win.
std::vector<std::string> CompareWithBefore(const Holdings& before, const Holdings& now,
                                           const std::map<std::string, UsedUpItem>& usedUp,
                                           const std::vector<protocol::CatalogItem>& catalog) {
  std::vector<std::string> faults;
  const auto expect = [&faults](bool holds, std::string fault) {
    if (!holds) faults.push_back(std::move(fault));
  };
  for (const auto& [hero, rarity] : before.heroRarities) {
    const auto held = now.heroRarities.find(hero);
    expect(held != now.heroRarities.end() && held->second >= rarity, fmt::format("hero {} has gone down", hero));
  }
  expect(std::ranges::includes(now.receivedDraws, before.receivedDraws), "a draw's record is gone");
  expect(std::ranges::includes(now.readGifts, before.readGifts), "a gift's record is gone");
  expect(now.bestFloor >= before.bestFloor,
         fmt::format("the best floor fell from {} to {}", before.bestFloor, now.bestFloor));

  const int credited = now.runsCredited - before.runsCredited;
  expect(credited >= 0, "a credited run is forgotten");
  expect(before.runFloor == 0 || now.runFloor > 0 || credited > 0,
         fmt::format("the run saved on floor {} is gone without its winnings", before.runFloor));

  Ids draws, gifts;
  std::ranges::set_difference(now.receivedDraws, before.receivedDraws, std::inserter(draws, draws.end()));
  std::ranges::set_difference(now.readGifts, before.readGifts, std::inserter(gifts, gifts.end()));
  std::vector<std::string> giftIds;
  for (const std::string& id : gifts) {
    if (const auto item = usedUp.find(id); item != usedUp.end()) giftIds.push_back(item->second.itemId);
  }
  Goods expected = GoodsOfDraws(draws);
  Add(expected, GoodsOfGifts(giftIds, catalog));

  // Without a run before, a run credited since was both begun and ended since: its winnings are unknown.
  const bool isRunKnown = credited == 0 || (credited == 1 && before.runFloor > 0);
  Goods kinds = now.goods;
  Add(kinds, before.goods);
  Add(kinds, before.runGoods);
  Add(kinds, expected);
  Goods credit;
  for (const auto& [kind, unused] : kinds) {
    const auto of = [&kind](const Goods& goods) { return goods.contains(kind) ? goods.at(kind) : 0; };
    const std::int64_t change = of(now.goods) - of(before.goods) - of(expected);
    if (change != 0) credit[kind] = change;
    const std::int64_t least = credited > 0 ? of(before.runGoods) : 0;
    const std::int64_t most = credited > 0 ? least + of(before.runPending) : 0;
    expect(change >= least, fmt::format("{}: {} lost", kind, least - change));
    expect(!isRunKnown || change <= most, fmt::format("{}: {} too many", kind, change - most));
  }
  // A run that was saved with its credit holds just what was credited; a run begun since holds what it won itself.
  Goods kept = now.runGoods;
  std::erase_if(kept, [](const auto& entry) { return entry.second == 0; });
  expect(credited == 0 || now.runFloor == 0 || credit.empty() || credit != kept,
         "a run was credited and is still saved, to be credited again");
  return faults;
}

template <class Value>
Value Await(Player& player, const Pending<Value>& answer) {
  player.WaitUntil([&] { return answer.IsFilled(); }, Player::DefaultPatience, "the back end has not answered");
  return answer.Value();
}

bool IsInRun() { return Autopilot::CanTakeOver() || !FindVisible("FieldContinueWindow").empty(); }

/// One step out of a run: through the window that offers to continue, or the pause menu, and then the result. The
/// reels and stories that a resumed run may show first are answered on the way.
void StepOutOfRun(Player& player) {
  constexpr std::string_view Way[] = {"FieldContinueWindow/Frame/GoHome", "FieldInteractionPanel/Menu", "GoHome",
                                      "Buttons/Yes", "Yes"};
  for (const std::string_view name : Way) {
    if (const auto point = ReachablePoint(name)) return player.Tap(*point);
  }
  const auto controls = ReachableControls();
  if (!FindVisible("FieldSkillSelectPanel").empty() && !controls.empty()) return player.Tap(controls.front());
  player.Tap(LayoutToScreen({360, 1000}));
}

}  // namespace

void Enter(Player& player, Destination destination) {
  constexpr float Patience = 240;
  // What the title and the home ask on the way in: the start, a saved run, a download, a notice, an open transfer
  // that the title offers to cancel, the login bonus; and the way back from the home's other screens.
  constexpr std::string_view Answers[] = {"TitleMainPanel/Start",     "Buttons/Yes",     "Buttons/Ok", "Center",
                                          "DetailLoginBonusPanel/Ok", "FooterPanel/Home"};
  const float deadline = Time::Now() + Patience;
  while (true) {
    if (Time::Now() > deadline) {
      throw std::runtime_error(fmt::format("no way in after {} s:\n{}", Patience, DescribeScreen()));
    }
    if (ReachablePoint(HomeStart)) {
      if (destination != Destination::Run) return;
      player.Tap(*ReachablePoint(HomeStart));
      continue;
    }
    if (World::FindComponent<field::FieldManager>() && destination == Destination::Home) {
      StepOutOfRun(player);
      continue;
    }
    if (IsInRun()) return;
    const auto answer =
        std::ranges::find_if(Answers, [](std::string_view name) { return ReachablePoint(name).has_value(); });
    answer == std::end(Answers) ? player.Wait(0.5f) : player.Tap(*ReachablePoint(*answer));
  }
}

void Audit(Player& player, const std::filesystem::path& record, const std::filesystem::path& serverDatabase) {
  Enter(player, Destination::Either);
  std::vector<std::string> faults;
  const auto expect = [&faults](bool holds, std::string fault) {
    if (!holds) faults.push_back(std::move(fault));
  };

  const auto pending = Await(player, backend::Ask<backend::PlayFabGetYetReceivedGachaCommand>());
  expect(pending.IsSuccess() && pending.itemList.empty(),
         fmt::format("{} drawn prizes have not been delivered", pending.itemList.size()));
  const auto inventory = Await(player, platform::PlayFabClientAPI::Call(protocol::GetUserInventoryRequest()));
  const auto catalog = Await(player, platform::PlayFabClientAPI::Call(protocol::GetCatalogItemsRequest{"item_01"}));
  if (!inventory.result || !catalog.result) throw std::runtime_error("the back end does not give the inventory");
  const auto& mirror = backend::CommunicationLocalStorage::Instance();
  const int gems = inventory.result->VirtualCurrency.at(backend::ContentsData::VIRTUAL_CURRENCY_PRIMARY);
  expect(gems == mirror.PaidAmount(),
         fmt::format("the server holds {} gems, the game shows {}", gems, mirror.PaidAmount()));

  const auto gifts =
      std::ranges::count(inventory.result->Inventory, std::string(backend::ContentsData::ITEM_CLASS_GIFT),
                         &protocol::ItemInstance::ItemClass);
  const Holdings now = Count(inventory.result->VirtualCurrency, static_cast<int>(gifts));
  for (const auto& hero : mirror.HaveCharacterList()) {
    const auto held = now.heroRarities.find(hero.charaId);
    expect(held != now.heroRarities.end() && held->second == hero.rarity,
           fmt::format("the server's hero {} of rarity {} is of rarity {} in the hero box", hero.charaId, hero.rarity,
                       held == now.heroRarities.end() ? 0 : held->second));
  }
  expect(now.giftClaims.empty(), fmt::format("{} gifts claimed are still not granted", now.giftClaims.size()));

  // Whatever the back end has let go of, the device has recorded.
  const std::string playerId = data::LocalModelLoader::Instance().Player()->PlayerId();
  const auto usedUp = UsedUpItems(serverDatabase, playerId);
  for (const auto& [id, item] : usedUp) {
    if (item.itemClass == backend::ContentsData::ITEM_CLASS_GACHA_RESULT) {
      expect(now.receivedDraws.contains(id),
             fmt::format("the drawn prize {} is gone from the server, not granted", id));
    } else if (item.itemClass == backend::ContentsData::ITEM_CLASS_GIFT) {
      expect(now.readGifts.contains(id), fmt::format("the gift {} is used up on the server, not granted", id));
    }
  }

  if (const auto before = ReadRecord(record)) {
    for (std::string& fault : CompareWithBefore(*before, now, usedUp, catalog.result->Catalog))
      faults.push_back(std::move(fault));
  }
  // Noted even after a fault, so that the next audit looks only at what happened since.
  ReplaceFile(record, nlohmann::json(now).dump());
  fmt::print("audit: player {}: {}\n", playerId, Describe(now));
  if (!faults.empty()) throw std::runtime_error("after the kill: " + fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace playtest
