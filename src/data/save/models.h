#pragma once

// The loader with all ten of its models, for code that touches several.

#include "data/save/collection/local_collective_equip_box.h"
#include "data/save/collection/local_hero_box.h"
#include "data/save/collection/local_item_box.h"
#include "data/save/collection/local_party.h"
#include "data/save/player/local_achievement.h"
#include "data/save/player/local_game_settings.h"
#include "data/save/player/local_player.h"
#include "data/save/player/local_server_manages.h"
#include "data/save/run/local_comeback_field.h"
#include "data/save/run/local_field.h"
#include "data/save/store/local_model_loader.h"
