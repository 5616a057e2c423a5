#pragma once

#include <array>
#include <vector>

#include "frame/vocabulary.h"

namespace frame {

enum class DPSCharacterType { Hero, Ally, Enemy };
enum class DPSDamageType { Melee, Ranged, DamageFloor, NormalHit };

/// Records damage per second for the developer tools. It is added to the main camera's node on first use.
class DPSChecker : public Component {
 public:
  struct DPSDamage {
    DPSDamageType actionType;
    float damageTime;
    int masterActionId;
    int masterActionTypeId;
    int damage;
  };

  /// All that one attacker has done to one defender.
  struct DPSInfo {
    DPSCharacterType attackerType;
    int attackerMasterId;
    int attackerUniqueId;
    DPSCharacterType defenderType;
    int defenderMasterId;
    int defenderUniqueId;
    float firstDamageTime;
    int totalDamage = 0;
    float dps = 0;
    std::vector<DPSDamage> damages;
  };

  struct Totals {
    float dps = 0;
    int totalDamage = 0;
  };

  static Ref<DPSChecker> Instance();

  void Setup(int fieldId) { currentFieldId = fieldId; }
  int CurrentFieldId() const { return currentFieldId; }
  void On() { isChecking = true; }
  void Off() { isChecking = false; }
  bool IsOn() const { return isChecking; }
  void Clear();
  /// Ends a recording. Nothing is written anywhere.
  void Save() { Clear(); }

  void Damage(DPSCharacterType owner, int ownerId, int ownerUniqueId, DPSCharacterType target, int targetId,
              int targetUniqueId, DPSDamageType damageType, int damage, int damageId, int actionId);

  Totals GetDpsAndTotalDamageOfAttacker(DPSCharacterType attacker, int ownerUniqueId, int targetUniqueId) const;
  float GetDps(DPSCharacterType owner, int ownerUniqueId, int targetUniqueId) const {
    return GetDpsAndTotalDamageOfAttacker(owner, ownerUniqueId, targetUniqueId).dps;
  }

 private:
  using InfoByType = std::array<std::vector<DPSInfo>, 3>;

  bool isChecking = false;
  InfoByType attackersInfo;
  InfoByType defendersInfo;
  int currentFieldId = 0;
};

}  // namespace frame
