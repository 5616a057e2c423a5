#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/save/store/local_model.h"

namespace data {

class LocalCollectiveEquip;
enum class MasterCollectiveEquipCategoryTypeId;

class LocalPartyHero {
 public:
  int MasterHeroId() const { return masterHeroId; }
  void Set(int heroId) { masterHeroId = heroId; }

 private:
  Masked<int> masterHeroId;
  FIELDS(masterHeroId)
};

class LocalPartyAlly {
 public:
  int MasterAllyId() const { return masterAllyId; }
  void Set(int allyId) { masterAllyId = allyId; }
  bool Exists() const { return masterAllyId > 0; }

 private:
  Masked<int> masterAllyId;
  FIELDS(masterAllyId)
};

/// The formation chosen at home: a hero, an ally and eight equipment slots. A piece stands in at most one slot.
class LocalParty : public LocalModel<LocalParty> {
 public:
  static constexpr std::string_view Name = "LocalParty";
  static constexpr std::string_view FileName = "sM36VjhQzrjc4xh8.bin";
  static constexpr int EquipSlotCount = 8;
  static constexpr std::string_view EquipEmpty = "";

  void OnAfterDeserialize();

  std::shared_ptr<LocalPartyHero> PlayerHero() const { return playerHero; }
  std::shared_ptr<LocalPartyAlly> Ally() const { return ally; }
  void BootParty(int masterHeroId, int masterAllyId);

  const std::array<std::string, EquipSlotCount>& CollectiveEquipBoxIds() const { return collectiveEquipBoxIds; }
  /// The slots that are not empty, in order.
  std::vector<std::string> ValidateCollectiveEquipBoxIds() const;
  /// Those of their pieces that are in the equipment box.
  Records<LocalCollectiveEquip> EquippedPieces() const;
  /// Fills the slots from the first, and empties the rest.
  void ChangeCollectiveEquips(const std::vector<std::string>& equipBoxIds);

  bool IsEquipedCollectiveEquip(std::string_view equipBoxId) const;
  /// Refuses a piece that is already worn or is not owned.
  bool EquipCollectiveEquip(int slotIndex, std::string_view equipBoxId);
  bool UnequipCollectiveEquip(std::string equipBoxId);
  /// -1 for a piece that is not worn.
  int FindEquipSlotIndex(std::string_view equipBoxId) const;
  /// None for a piece that is not owned or has no row.
  static std::optional<MasterCollectiveEquipCategoryTypeId> TryGetCategoryTypeId(std::string_view equipBoxId);

 private:
  std::shared_ptr<LocalPartyHero> playerHero = std::make_shared<LocalPartyHero>();
  std::shared_ptr<LocalPartyAlly> ally = std::make_shared<LocalPartyAlly>();
  std::array<std::string, EquipSlotCount> collectiveEquipBoxIds;
  FIELDS(playerHero, ally, collectiveEquipBoxIds)
};

}  // namespace data
