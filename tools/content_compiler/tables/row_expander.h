#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content_compiler/build.h"

namespace content {

/// The rows of one table as they are written, with "use", id ranges and their counting values (docs/content.md).
class RowExpander {
 public:
  struct Row {
    /// The row's place in its range, from 0.
    int index = 0;
    std::string key;
    fs::path file;
  };

  /// The key is an id, a range such as "11-17", or the name of a base for others to use. Throws when it is taken.
  void Define(const std::string& key, engine::Json fields, const fs::path& file);

  const std::map<int, Row>& Rows() const { return rows; }
  /// The row's fields with nothing left to resolve. Throws on a mistake.
  engine::Json Expand(int id) const;

 private:
  engine::Json Merge(const std::string& key, int depth) const;

  std::map<int, Row> rows;
  std::map<std::string, std::pair<engine::Json, fs::path>> written;
};

}  // namespace content
