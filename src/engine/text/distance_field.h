#pragma once

#include "engine/text/font.h"

namespace engine {

/// The signed distance to a glyph's edge, on a bitmap that is `spread` pixels larger on each side: 0 at that distance
/// outside, one half on the edge and 255 at that distance inside.
Font::Bitmap ToDistanceField(const Font::Bitmap& coverage, int spread);

}  // namespace engine
