/*
 * Declares what screens hand over for analytics: a plain struct for each kind of event, and a
 * static `SendServer` overload for each of those structs, so the argument's type alone selects the
 * event. Smaller structs such as `EquipInformation` and `MaterialInformation` are nested in
 * several inputs. None of the inputs has a field for the player's id, so callers do not supply it.
 * Numbers start at zero, so a field that a caller forgets looks the same as a real zero.
 */
#pragma once

#include <string>
#include <vector>

#include "backend/contract/records.h"

namespace backend {

/// Turns what the screens report into analytics events, each with the player's id.
class AnalyticsSender {
 public:
  struct EquipInformation {
    int id = 0, rarity = 0, level = 0;
  };
  struct MaterialInformation {
    int id = 0, count = 0;
  };
  struct PartyInformation {
    int heroId = 0, allyId = 0;
    std::vector<int> equipIds;
  };
  struct PlayerParameter {
    int hp = 0;
    float rawAttack = 0, beastAttack = 0, demonAttack = 0, fairyAttack = 0;
    float fireAttack = 0, freezeAttack = 0, thunderAttack = 0, criticalRate = 0;
    float rawResistance = 0, beastResistance = 0, demonResistance = 0, fairyResistance = 0;
    float fireResistance = 0, freezeResistance = 0, thunderResistance = 0, avoidanceRate = 0;
    float movementSpeed = 0;
  };
  struct SaleEquipInformation {
    int saleMoney = 0, equipId = 0;
  };

  // The only input that carries the party and the player's parameters.
  struct InputResult {
    int floorCount = 0, fieldId = 0, fieldEnterCount = 0, stageScore = 0, dropGold = 0;
    // Holds counts along with the ids, despite its name.
    std::vector<MaterialInformation> dropMaterialIds;
    int partyLevel = 0;
    std::vector<int> equipmentMasterSkillIds;
    PartyInformation partyInformation;
    PlayerParameter playerParameter;
  };
  struct InputContinue {
    int continueCount = 0, continueTicketConsumeCost = 0, consumeGem = 0, floorCount = 0;
  };
  struct InputGacha {
    int totalGetGem = 0, consumeGem = 0, gachaTicketConsumeCost = 0, totalGachaPoint = 0;
    int moneyConsumeCost = 0, totalFusionCount = 0;
    bool changeCharacterToPointCount = false;
    int getEquipId = 0;
    std::vector<HaveCharacter> haveCharacters;
  };
  struct InputShop {
    int totalGetGem = 0, consumeGem = 0;
  };
  struct InputPowerUpEquip {
    int totalPowerUpCount = 0;
    EquipInformation equipInformation;
    std::vector<MaterialInformation> materials;
  };
  struct InputFusionEquip {
    int totalFusionCount = 0;
    EquipInformation equipInformation;
    // Plain ids without counts, unlike the materials of `InputPowerUpEquip`.
    std::vector<int> materialEquipIds;
  };
  struct InputSaleEquip {
    std::vector<SaleEquipInformation> saleEquipInformations;
  };
  struct InputLogin {
    int totalLoginCount = 0;
    // Empty until it is set, where the numbers beside it start at zero.
    std::string lastLoginTime;
    std::vector<EquipInformation> equipInformations;
    std::vector<HaveCharacter> haveCharacters;
    int totalGetGem = 0, totalConsumeGem = 0;
  };
  struct InputReward {
    int rewardType = 0, getGachaTicketCount = 0, getGachaPoint = 0;
    int getItemId = 0, getItemCount = 0, getMoney = 0, getEquipId = 0;
  };
  struct InputServerErrorCode {
    int errorCode = 0;
  };

  // The overloads differ only in the type of their input. Name that type in the call: a bare `{}`
  // could become any of these structs and would be ambiguous. A new kind of event needs its own
  // struct as well as its own overload.
  static void SendServer(const InputResult& input);
  static void SendServer(const InputContinue& input);
  static void SendServer(const InputGacha& input);
  static void SendServer(const InputShop& input);
  static void SendServer(const InputPowerUpEquip& input);
  static void SendServer(const InputFusionEquip& input);
  static void SendServer(const InputSaleEquip& input);
  static void SendServer(const InputLogin& input);
  static void SendServer(const InputReward& input);
  static void SendServer(const InputServerErrorCode& input);
};

}  // namespace backend
