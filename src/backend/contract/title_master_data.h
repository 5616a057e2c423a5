/*
 * Sorts a mixed list of master rows into one typed table per row class, then serves them by type
 * and id. The sorting happens once, in the constructor.
 */
#pragma once

#include <algorithm>
#include <span>
#include <tuple>

#include "data/master/rows/characters.h"
#include "data/master/rows/game_parameter.h"
#include "data/master/rows/offers.h"

namespace backend {

/// The seven tables that the server functions read.
class TitleMasterData {
 public:
  /// Rows of other tables are ignored.
  explicit TitleMasterData(std::span<const data::RowPtr<data::MasterDataModel>> rows) {
    // Offers each row to every table in turn; the cast decides which one keeps it.
    for (const auto& row : rows) std::apply([&row](auto&... table) { (AddIfItFits(table, row), ...); }, tables);
  }

  template <class Row>
  const std::vector<data::RowPtr<Row>>& Rows() const {
    // The lookup is by type, so asking for a class that is not listed in `tables` fails to
    // compile.
    return std::get<std::vector<data::RowPtr<Row>>>(tables);
  }

  /// The first row of that id, or null.
  template <class Row>
  data::RowPtr<Row> Get(int id) const {
    // A linear search in the order the rows were given, so with duplicate ids the earlier row
    // wins.
    const auto found = std::ranges::find(Rows<Row>(), id, &data::MasterDataModel::GetMasterId);
    return found == Rows<Row>().end() ? nullptr : *found;
  }

 private:
  template <class... Row>
  using Tables = std::tuple<std::vector<data::RowPtr<Row>>...>;

  template <class Row>
  static void AddIfItFits(std::vector<std::shared_ptr<Row>>& table, const data::RowPtr<data::MasterDataModel>& row) {
    // The cast gives null for a row of another class, and for a null row, so neither is stored.
    if (auto typed = std::dynamic_pointer_cast<Row>(row)) table.push_back(std::move(typed));
  }

  Tables<data::MasterLoginBonus, data::MasterMission, data::MasterGacha, data::MasterGachaTable,
         data::MasterGameParameter, data::MasterReward, data::MasterHero>
      tables;
};

}  // namespace backend
