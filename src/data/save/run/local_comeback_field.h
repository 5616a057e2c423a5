#pragma once

#include "data/save/store/local_model.h"

namespace data {

/// What changes too often to wait for the run's checkpoints: the party's health and its continues.
class LocalComebackField : public LocalModel<LocalComebackField> {
 public:
  static constexpr std::string_view Name = "LocalComebackField";
  static constexpr std::string_view FileName = "6GnPNdRwW6heqosW.bin";

  float HeroHpRatio() const { return heroHpRatio; }
  float AllyHpRatio() const { return allyHpRatio; }
  void StorePartyHp(float heroRatio, float allyRatio) {
    heroHpRatio = heroRatio;
    allyHpRatio = allyRatio;
  }

  int ContinueCount() const { return continueCount; }
  void AddContinue() { ++continueCount; }

  /// Leaves the server continue state as it is.
  void ClearComeBackData() {
    StorePartyHp(1, 1);
    continueCount = 0;
  }

  /// The currency of a continue that was sent to the server and not yet applied: 1 gems, 2 tickets, 0 none.
  int ServerContinueStateConsumeType() const { return serverContinueStateConsumeType; }
  /// The balance that this payment should leave.
  int ServerContinueStateConsumedAmount() const { return serverContinueStateConsumedAmount; }
  bool HasServerContinueState() const {
    return serverContinueStateConsumeType > 0 || serverContinueStateConsumedAmount > 0;
  }
  void SetServerContinueState(int consumeType, int consumedAmount) {
    serverContinueStateConsumeType = consumeType;
    serverContinueStateConsumedAmount = consumedAmount;
  }
  void ResetServerContinueState() { SetServerContinueState(0, 0); }

 private:
  Masked<float> heroHpRatio = 1, allyHpRatio = 1;
  Masked<int> continueCount, serverContinueStateConsumeType, serverContinueStateConsumedAmount;
  FIELDS(heroHpRatio, allyHpRatio, continueCount, serverContinueStateConsumeType, serverContinueStateConsumedAmount)
};

}  // namespace data
