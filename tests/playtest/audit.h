#pragma once

#include <filesystem>

#include "playtest/player.h"

namespace playtest {

enum class Destination { Home, Run, Either };

/// From the title, or anywhere in a run or the home, to the home's main screen or a run that can be played. It
/// answers what the start asks as a player who wants to go on: it resumes a saved run and takes every download.
void Enter(Player& player, Destination destination);

/// Checks, on a fresh start, what no kill may take away: that the start gets through, that every draw paid for has
/// been delivered, that the balances agree with the server, and, against what the last audit found and noted in
/// `record`, that no hero, equipment, floor reached or saved run is gone. Then it notes what it found there.
void Audit(Player& player, const std::filesystem::path& record);

}  // namespace playtest
