#pragma once

#include "data/master/master_loader.h"
#include "engine/core/field_values.h"

namespace test {

template <class Row>
data::RowPtr<Row> MakeRow(int id, std::string_view json = "{}") {
  auto row = std::make_shared<Row>(engine::FromJsonText<Row>(json, engine::ReadContext::Mode::Strict));
  row->name = std::to_string(id);
  return row;
}

/// Caches a row, in place of any other of that id.
template <class Row>
void AddRow(int id, std::string_view json = "{}") {
  data::MasterLoader::Cache(MakeRow<Row>(id, json));
}

}  // namespace test
