#pragma once

#include <gmock/gmock.h>

#include "data/master/master_loader.h"
#include "data/master/rows/all_rows.h"
#include "data/save/models.h"
#include "engine/core/field_values.h"
#include "support/engine_test.h"

namespace data {

/// Fresh save models over tables that hold only the default parameters and the rows that a test adds.
class SaveTest : public test::EngineTest {
 protected:
  SaveTest() {
    Saves().Load().Step();
    Row<MasterGameParameter>(1);
  }

  static LocalModelLoader& Saves() { return LocalModelLoader::Instance(); }

  /// Drops what is in memory and reads the files again.
  static void ReadFilesAgain() {
    Saves().Unload();
    Saves().Load().Step();
  }

  template <class Table>
  static std::shared_ptr<Table> Row(int id, std::string_view json = "{}") {
    auto row = FromJsonText<std::shared_ptr<Table>>(json, ReadContext::Mode::Strict);
    row->name = std::to_string(id);
    MasterLoader::Cache(row);
    return row;
  }
};

}  // namespace data
