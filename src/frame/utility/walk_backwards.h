#pragma once

#include <vector>

#include "frame/vocabulary.h"

namespace frame {

/// Visits the living entries from the last to the first. `visit` may take its own entry out, or empty the list.
template <class T, class Visit>
void WalkBackwards(const std::vector<Ref<T>>& list, Visit visit) {
  for (std::size_t index = list.size(); index-- > 0;) {
    if (index < list.size() && list[index]) visit(Ref<T>(list[index]));
  }
}

}  // namespace frame
