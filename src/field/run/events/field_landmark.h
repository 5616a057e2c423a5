#pragma once

#include <string>
#include <vector>

#include "frame/vocabulary.h"

namespace field {

/// A named point of a level, which characters' move actions can make for.
class FieldLandmark final : public Component {
 public:
  static std::vector<Ref<FieldLandmark>> FindAllLandmark();

  Node& Transform() const { return GetNode(); }
  /// Its node's name when it was created.
  const std::string& Name() const { return name; }

 private:
  void WhenCreated() override { name = GetNode().Name(); }

  std::string name;
};

}  // namespace field
