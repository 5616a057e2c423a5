#pragma once

#include <string_view>

#include "playtest/player.h"

namespace playtest {

/// Boots the game, then ends its title scene and loads all tables and bundles from the compiled content. What is left
/// is an empty stage on which every manager works, for looking at or testing one piece of the game.
void BootToEmptyStage(Player& player);

/// Shows one template on the empty stage: in the base container if it has a rectangle, else in the world.
void Preview(Player& player, std::string_view address);

}  // namespace playtest
