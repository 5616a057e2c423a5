#pragma once

#include <string_view>

#include "backend/bridges/analytics_sender.h"
#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/save/models.h"

namespace home {

/// A piece of the equipment box together with its row. It shares the record, which so outlives a removal.
struct OwnedPiece {
  static std::optional<OwnedPiece> Find(std::string_view boxId);

  int MasterId() const { return row->GetMasterId(); }
  int Level() const { return record->Level(); }
  int MaxLevel() const { return MasterLoader::GetEquipmentMaxLevelByRarity(row->rarity); }
  bool CanLevel() const { return Level() < MaxLevel(); }
  bool IsWorn() const;
  AnalyticsSender::EquipInformation Information() const { return {MasterId(), row->rarity, Level()}; }

  std::shared_ptr<LocalCollectiveEquip> record;
  RowPtr<MasterCollectiveEquip> row;
};

/// What a piece's next level costs.
struct PowerUpCost {
  struct Material {
    int itemId = 0, need = 0, held = 0;
  };

  explicit PowerUpCost(const OwnedPiece& piece);

  bool HasGold() const;
  bool IsAffordable() const;

  int gold = 0;
  /// Also those of which this level needs none.
  std::vector<Material> materials;
};

}  // namespace home
