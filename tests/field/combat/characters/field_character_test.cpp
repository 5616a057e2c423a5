/*
 * Exercises the body of a character rather than its decisions: warping, the damage flash, the
 * cape, pausing and trigger reports. One idle enemy at the origin serves most tests, and its model
 * scale is recorded at the start as the full size to compare with.
 */
#include "arena_test.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "field/run/bodies/models/character_model.h"

namespace field {
namespace {

class Body : public ArenaTest {
 protected:
  // The members below are initialised before this body runs, so the enemy already exists; None
  // reaches it through the shared row.
  Body() { ai->aiType = MasterAiType::None; }

  // Returns the strongest value of all materials, so 0 means that none of them is lit.
  static float RimLight(const FieldCharacterController& character) {
    float lit = 0;
    for (const auto& material : character.GetControlCharacter()->GetComponentInChildren<ModelRenderer>()->Materials()) {
      lit = std::max(lit, material->rimLight);
    }
    return lit;
  }

  FieldEnemyController& enemy = AddEnemy({});
  Ref<FieldCharacter> body = enemy.GetControlCharacter();
  float fullSize = ModelScale(enemy);
};

TEST_F(Body, WarpsByShrinkingOverItsLastSecondAndSurvivesAHitMeanwhile) {
  // The warp begins with 2 seconds, and the shrinking fills the second half: full size at 0.9,
  // half size at 1.5.
  monster->animationDurationOfBeginningWarp = 2000;
  body->Warp({3, 9, 4});
  Play(0.9f);
  EXPECT_EQ(ModelScale(enemy), fullSize);
  Play(0.6f);
  EXPECT_NEAR(ModelScale(enemy), fullSize / 2, 0.02f);
  body->Damage();
  Play(1);
  EXPECT_FALSE(body->IsWarping());
  // The target height of 9 is not kept; the body arrives on the ground.
  EXPECT_TRUE(test::Near(At(enemy), {3, 0, 4}));

  body->Damage();
  Play(1.1f);
  EXPECT_NEAR(ModelScale(enemy), fullSize, 1e-4f);
}

TEST_F(Body, FlashesAloneAndBriefly) {
  const auto& twin = AddEnemy({3, 0, 0});
  body->Damage();
  Play(0.2f);
  EXPECT_EQ(RimLight(enemy), 1);
  // Both enemies use the same model, so this fails if they share a material.
  EXPECT_EQ(RimLight(twin), 0);
  Play(0.2f);
  EXPECT_EQ(RimLight(enemy), 0);
}

TEST_F(Body, SwaysItsCapeOnlyWhileTheQualityAllows) {
  CharacterModel::SetOffSpringBone(false);
  const auto& swaying = AddHero({2, 0, 0});
  // The hero keeps the setting that was in force when it was made; the later switch affects only
  // the ally.
  CharacterModel::SetOffSpringBone(true);
  const auto& stiff = AddAlly({-2, 0, 0});
  const auto springs = [](const FieldCharacterController& character) {
    return character.GetControlCharacter()->GetComponentInChildren<Animator>()->SpringBones();
  };
  EXPECT_TRUE(springs(swaying));
  EXPECT_FALSE(springs(stiff));
}

TEST_F(Body, StandsStillWhilePaused) {
  body->SetAgentDestination({0, 0, 8});
  body->Pause();
  // Two pauses are undone by the single Resume below, so pauses are not counted.
  body->Pause();
  bool hasFallen = false;
  body->GetCharacterModel()->Die(0, [&] { hasFallen = true; });
  // Only the engine runs here, without controller updates. The 8 units would take 2 seconds, so 3
  // are enough to expose any movement.
  RunSeconds(3);
  EXPECT_FALSE(hasFallen);
  EXPECT_TRUE(test::Near(At(enemy), {}));

  body->Resume();
  RunSeconds(3);
  EXPECT_TRUE(hasFallen);
  EXPECT_TRUE(test::Near(At(enemy), {0, 0, 8}));
}

TEST_F(Body, ReportsTheTriggersThatItEntersAndLeaves) {
  const auto shrine = Make(R"({"position": [0, 0, 4], "SphereCollider": {"radius": 1, "isTrigger": true}})");
  std::string seen;
  const auto note = [&](char mark) {
    return [&, mark](const auto& collider) {
      if (shrine == &collider->GetNode()) seen += mark;
    };
  };
  body->RegisterCallbacks(note('+'), note('-'));
  body->SetAgentDestination({0, 0, 8});
  Play(1);
  body->DetectCollisionsAlreadyInRange();
  Play(1);
  // The sphere spans z = 3 to 5 and the body is at about 4 after one second. Entering gives the
  // first plus, the explicit detection reports the same trigger again, and leaving gives the
  // minus.
  EXPECT_EQ(seen, "++-");
}

}  // namespace
}  // namespace field
