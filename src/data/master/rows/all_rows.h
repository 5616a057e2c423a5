#pragma once

// For the few files that deal with every table. Others include only the rows that they read.

#include "data/master/rows/actions.h"
#include "data/master/rows/ai.h"
#include "data/master/rows/characters.h"
#include "data/master/rows/effects.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/game_parameter.h"
#include "data/master/rows/hits.h"
#include "data/master/rows/icons.h"
#include "data/master/rows/offers.h"
#include "data/master/rows/skills.h"
#include "data/master/rows/sounds.h"
#include "data/master/rows/stages.h"
#include "data/master/rows/stories.h"
#include "data/master/rows/texts.h"
