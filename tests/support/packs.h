#pragma once

#include <vector>

#include "engine/assets/assets.h"

namespace test {

/// Adds assets to those of the running engine, hiding any of the same address.
inline void MountAssets(const std::vector<engine::Pack::Entry>& entries) {
  engine::Assets::Mount(engine::Pack::Decode(engine::Pack::Encode(entries)));
}

}  // namespace test
