#pragma once

namespace devtools {

/// Puts the developer overlays over the game: the toast, the party selector, the debug menu and the log viewer, and
/// turns the log on. Only `--dev` calls it, once the tables and the saves are loaded; after a soft restart, which
/// keeps the overlays, it changes nothing.
void OpenDeveloperTools();

}  // namespace devtools
