#pragma once

namespace home {

/// Empties the icon pool, and has it make the icons of all that the player owns in the coming frames.
void IconResourceLoader();

}  // namespace home
