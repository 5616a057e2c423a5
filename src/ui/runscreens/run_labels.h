#pragma once

#include <string>

namespace ui {

/// Such as "Floor 3".
std::string FloorLabel(int floor);
/// Such as "Lv.5", for a party with that much experience.
std::string PartyLevelLabel(int exp);

}  // namespace ui
