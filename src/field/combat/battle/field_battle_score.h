#pragma once

namespace field {

/// What one floor's battle earns for speed and for staying unhurt. The battle manager feeds it, and the run has it
/// calculate once the battle is over. A battle that never started scores nothing. The hero's damage is counted over
/// every battle since the battle manager was made, so a floor's damaged score also pays for the earlier floors of the
/// same field scene.
class FieldBattleScore {
 public:
  /// Forgets the last battle's time and scores, but not the damage taken.
  void Init();
  void StartBattle() { isStartingBattle = true; }
  void SetInitialHp(int hp) { initialHp = static_cast<float>(hp); }
  void AddTime(float delta) { battleTime += delta; }
  void AddDamage(int damage);

  /// Falls linearly from `bestScore` at the best time to 0 at the worst, by whole seconds.
  void CalculateTimeScore(int bestTimeSec, int worstTimeSec, int bestScore, int skipBonus);
  /// `bestScore` times the share of the hero's HP at the start of this battle that attacks since the scene began did
  /// not take.
  void CalculateDamagedScore(int bestScore, int skipBonus);

  int TimeScore() const { return timeScore; }
  int DamagedScore() const { return damagedScore; }
  bool IsStartingBattle() const { return isStartingBattle; }

 private:
  int timeScore = 0;
  int damagedScore = 0;
  bool isStartingBattle = false;
  float battleTime = 0;
  float initialHp = 1;
  int damageValue = 0;
};

}  // namespace field
