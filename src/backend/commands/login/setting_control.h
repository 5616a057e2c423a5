#pragma once

#include <string>

namespace backend {

/// Chooses the back-end title that the client talks to. A redirection to a QA title outlasts soft restarts.
class PlayFabSettingControl {
 public:
  static PlayFabSettingControl& Instance();

  PlayFabSettingControl();

  bool IsForwardConnect() const { return forwardConnect; }
  void SetTitleIdProduct();
  void SetForwardTitleId(std::string titleId);
  void Reset();

  // This build has no such titles of its own.
  void SetTitleIdDevelopment() {}
  void SetTitleIdQa() {}

 private:
  bool forwardConnect = false;
  std::string initConnectTitleId;
};

}  // namespace backend
