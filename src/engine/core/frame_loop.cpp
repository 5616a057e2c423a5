/*
 * Keeps one list of systems per phase and runs the lists in the order of `Phase`, each in the
 * order of adding.
 */
#include "engine/core/frame_loop.h"

#include <array>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/per_boot.h"

namespace engine {
namespace {

// `Destruction` must stay last in `Phase`: its 13 + 1 gives 14 lists.
constexpr std::size_t PhaseCount = static_cast<std::size_t>(Phase::Destruction) + 1;

PerBoot<std::array<std::vector<Action<>>, PhaseCount>> systems;

}  // namespace

// Added mid-frame to a phase already past, a system first runs in the next frame.
void FrameLoop::Add(Phase phase, Action<> system) {
  (*systems)[static_cast<std::size_t>(phase)].push_back(std::move(system));
}

void FrameLoop::RunFrame(bool draws) {
  for (std::size_t phase = 0; phase < PhaseCount; ++phase) {
    if (!draws && static_cast<Phase>(phase) == Phase::Draw) continue;
    // By index: a system may bring another into being.
    const auto& list = (*systems)[phase];
    for (std::size_t i = 0; i < list.size(); ++i) Guarded(NameOf(static_cast<Phase>(phase)), list[i]);
  }
}

}  // namespace engine
