#pragma once

#include <filesystem>

#include "playtest/player.h"

namespace playtest {

enum class Destination { Home, Run, Either };

/// From the title, or anywhere in a run or the home, to the home's main screen or a run that can be played. It
/// answers what the start asks as a player who wants to go on: it resumes a saved run and takes every download.
void Enter(Player& player, Destination destination);

/// Checks, on a fresh start, that no kill has lost or doubled anything: that the start gets through; that every draw
/// and gift that the back end (its database is `serverDatabase`) has let go of was granted, and that the balances and
/// heroes agree with it; and, against what the last audit found and noted in `record`, that the gold, materials and
/// pieces changed by exactly what the draws, gifts and a credited run brought, that no run was credited and kept,
/// and that no saved run, record or best floor is gone. It notes what it found there, whatever it found.
void Audit(Player& player, const std::filesystem::path& record, const std::filesystem::path& serverDatabase);

}  // namespace playtest
