#pragma once

#include <string_view>

#include "backend/contract/records.h"
#include "frame/vocabulary.h"

namespace home {

// The back end uses a gift up as soon as it answers, while the gift's rewards that the device holds are granted only
// on the answer. So a claim is noted and saved before the back end is asked; the grant, the gift's read mark and the
// end of the claim are saved together; and a start finds any claim still noted and asks again, which the back end
// answers with success and nothing more. Each gift's rewards thus arrive exactly once, whenever the game is stopped.

/// Notes and saves the claim of an unread gift. False, with nothing noted, when it cannot be saved: the back end is
/// then not to be asked.
bool NoteGiftClaim(const InventoryItem& item);

/// After the back end's success: grants the rewards of the noted claim, marks the gift read, ends the claim and saves.
/// Without a noted claim, as for a gift already read, it does nothing.
void GrantGiftClaim(std::string_view itemInstanceId);

/// Ends a claim that the back end refused for good, such as a gift that it does not know.
void DropGiftClaimIfRefused(std::string_view itemInstanceId, int errorCode);

/// Asks the back end again for every claim still noted, one at a time, and grants or drops each.
Routine SettleGiftClaims();

}  // namespace home
