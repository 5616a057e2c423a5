#pragma once

// What nearly every file of the game needs of the engine. Each folder's namespace also sees those of the folders that
// it may depend on, so game code names things plainly; a call that goes the other way stands out by its qualifier.

#include "engine/core/action.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace frame {
using namespace engine;
}
namespace data {
using namespace frame;
}
namespace ui {
using namespace data;
}
namespace backend {
using namespace ui;
}
namespace field {
using namespace backend;
}
namespace home {
using namespace field;
}
namespace devtools {
using namespace home;
}
namespace app {
using namespace devtools;
}
