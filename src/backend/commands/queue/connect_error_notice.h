#pragma once

#include "backend/commands/queue/communication_manager.h"

namespace backend {

/// What the player is told when a command fails with a code.
struct ConnectErrorNotice {
  /// A payment that had no answer in time is told that its outcome is still open.
  static ConnectErrorNotice For(int errorCode, bool isPayment = false);

  /// The code stands in place of the text's marker.
  std::string Message() const;

  int errorCode;
  CommunicationManager::RetryType retryType;
  int messageTextId;
  int titleTextId;
  /// The caption of the button that leads back to the title.
  int exitTextId;
  /// The text that holds the address to open on the way there; 0 for none.
  int pageTextId;
  /// A code with a message of its own, for which backing up the saves would not help.
  bool isKnown;
  bool isReported;
};

}  // namespace backend
