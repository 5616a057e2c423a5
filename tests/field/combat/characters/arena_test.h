/*
 * Sets up a small arena in which hero, ally and enemy controllers can be stepped without the rest
 * of the game. The constructor caches linked data rows that share one id, and the Add functions
 * build a body and its controller from them and file the body under party or enemies. Play then
 * advances the controllers and the engine together, frame by frame. Tests tune behaviour by
 * changing the shared rows, which also affects characters that have already been added.
 */
#pragma once

#include "data/master/master_loader.h"
#include "data/master/rows/all_rows.h"
#include "data/rules/characters/local_logic_field_ally.h"
#include "data/rules/characters/local_logic_field_enemy.h"
#include "data/rules/characters/local_logic_field_hero.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "field/combat/characters/field_ally_controller.h"
#include "field/combat/characters/field_enemy_controller.h"
#include "field/combat/characters/field_player_controller.h"
#include "field/run/bodies/field_ally.h"
#include "field/run/bodies/field_enemy.h"
#include "field/run/bodies/field_hero.h"
#include "field/run/bodies/models/character_model.h"
#include "field/run/field_floor_parameter.h"
#include "frame/effects/effect_pools.h"
#include "support/engine_test.h"
#include "support/level.h"
#include "support/near.h"

namespace field {

/// A bare floor, 20 by 20, for characters with rows of the test's own and without gauges.
/// Everyone has 100 HP, runs 4 units a second and has one attack of half a second that hurts nobody.
class ArenaTest : public test::EngineTest {
 protected:
  using State = FieldCharacterController::State;

  static constexpr int Id = 1;

  // The base constructor finishes before the members of a derived fixture are initialised, so
  // those may call AddHero or AddEnemy in their initialisers.
  ArenaTest() {
    Node::Create("EffectPools")->AddComponent<EffectPools>();
    floor->SetFieldLimitPosRect({-10, 10, -10, 10});
    game = AddRow<MasterGameParameter>(Id);
    // Durations are in milliseconds, so 500 is the half second of the attack.
    AddRow<MasterAction>(Id)->actionDuration = 500;
    AddRow<MasterActionSequence>(Id)->masterActionIds = {Id};
    AddRow<MasterAiList>(Id)->masterAiIds = {Id};
    ai = AddRow<MasterAi>(Id);
    ai->targetType = MasterAiTargetType::Near;
    ai->actionPercent = 0;

    const auto hero = AddRow<MasterHero>(Id);
    const auto ally = AddRow<MasterAlly>(Id);
    monster = AddRow<MasterMonster>(Id);
    hero->masterActionSequenceId = ally->masterActionSequenceId = Id;
    // The same id links the rows: a monster leads to a sequence, which leads to the action, and
    // its AI list leads to the row held in ai.
    monster->masterActionSequenceIds = monster->masterAiListIds = ally->masterAiListIds = {Id};
    hero->baseHp = ally->baseHp = monster->baseHp = 100;
    // Speeds are in thousandths, so 4000 gives 4 units a second.
    hero->movementSpeed = ally->movementSpeed = monster->movementSpeed = 4000;
    for (const int effectId : EffectId::StatusConditionEffectIds) AddRow<MasterEffect>(effectId);
  }

  // Callers fill in the row after it has been cached, so the returned pointer must refer to the
  // same object that the loader hands out.
  template <class Row>
  static std::shared_ptr<Row> AddRow(int id) {
    const auto row = std::make_shared<Row>();
    row->name = std::to_string(id);
    MasterLoader::Cache(row);
    return row;
  }

  FieldPlayerController& AddHero(Vector3 at) {
    const auto data = std::make_shared<LocalLogicFieldHero>(std::make_shared<LocalFieldHero>(), 1);
    data->SetMasterHeroId(Id);
    return Add<FieldHero>(std::make_unique<Bare<FieldPlayerController>>(floor), data, at);
  }

  FieldAllyController& AddAlly(Vector3 at) {
    const auto data = std::make_shared<LocalLogicFieldAlly>(std::make_shared<LocalFieldAlly>(), 1);
    data->SetMasterAllyId(Id);
    return Add<FieldAlly>(std::make_unique<Bare<FieldAllyController>>(floor), data, at);
  }

  // The monster id goes into the record before the logic object is built around it, whereas heroes
  // and allies get theirs through a setter afterwards.
  FieldEnemyController& AddEnemy(Vector3 at) {
    const auto record = std::make_shared<LocalFieldEnemy>();
    record->masterMonsterId = Id;
    return Add<FieldEnemy>(std::make_unique<Bare<FieldEnemyController>>(floor, false, false),
                           std::make_shared<LocalLogicFieldEnemy>(record, 0, 1), at);
  }

  /// Steps the controllers and the engine.
  void Play(float seconds) {
    // Rounding keeps a quotient just below a whole number from losing a frame; Play(FrameSeconds)
    // is exactly one step.
    for (long frame = std::lround(seconds / FrameSeconds); frame > 0; --frame) {
      for (const auto& controller : controllers) {
        // Each side is given the opposing list to choose targets from. All controllers move before
        // the engine runs, so it sees the decisions of the same frame.
        controller->OnUpdate(FrameSeconds, controller->IsEnemy() ? party : enemies);
      }
      RunFrames();
    }
  }

  // Only the HP is emptied here; a test has to call Play afterwards for the controller to react.
  static void Kill(FieldCharacterController& victim) { victim.ControlCharacterData()->SetHpRatio(0); }
  static Vector3 At(const FieldCharacterController& character) { return character.GetControlCharacterPosition(); }
  // Reading x alone is enough as long as the model is scaled evenly on all axes.
  static float ModelScale(const FieldCharacterController& character) {
    return character.GetControlCharacter()->GetCharacterModel()->GetNode().LocalScale().x;
  }

  std::shared_ptr<MasterGameParameter> game;
  std::shared_ptr<MasterMonster> monster;
  /// The one AI row of allies and enemies, which never acts unless a test says so.
  std::shared_ptr<MasterAi> ai;
  std::shared_ptr<FieldFloorParameter> floor = std::make_shared<FieldFloorParameter>();
  // Bodies are appended in the order of the Add calls, so party[0] is the first hero or ally that
  // a test added.
  CharacterList party, enemies;

 private:
  // Replaces the UI part of a controller's initialisation, which is how characters do without
  // gauges.
  template <class Controller>
  class Bare final : public Controller {
   public:
    using Controller::Controller;

   private:
    void InitInternal(Ref<FieldObjectUIContainer>) override {
      // The branch is compiled only for controllers that have an AI selector; this-> is needed
      // because the base class depends on the template parameter.
      if constexpr (std::derived_from<Controller, FieldNonPlayerController>) {
        this->fieldNonPlayerAiController.Init(*this->controlCharacter, {Id});
      }
    }
  };

  // Builds the body first and the controller second. Controller is deduced as the Bare type, and
  // callers return it as a reference to its base.
  template <class Body, class Controller>
  Controller& Add(std::unique_ptr<Controller> controller, std::shared_ptr<IFieldCharacterData> data, Vector3 at) {
    const bool isEnemy = controller->IsEnemy();
    data->SetCharacterRarity(1);
    data->SetPosition(at);
    data->SetRotation(Quaternion::Identity);
    data->SetSpawnPosition(at);
    const auto agent = Assets::Get<Template>(isEnemy ? Body::EnemyAgentPath : Body::AllyAgentPath)->Instantiate();
    const auto model = Assets::Get<Template>(isEnemy ? "Prefab/Monster/Slime" : "Prefab/Hero/Rowan")->Instantiate();
    const Ref<Body> body = agent->template AddComponent<Body>();
    // The data must already carry its position and spawn position here, since the body is set up
    // from it.
    body->InitSync({.charaData = data, .agentSceneObject = agent, .bodySceneObject = model});
    body->SetUp();
    (isEnemy ? enemies : party).push_back(body);

    // The reference is taken before the move empties the pointer. It stays valid when the vector
    // grows, because the controller itself is on the heap.
    Controller& added = *controller;
    controllers.push_back(std::move(controller));
    added.Init(body, nullptr, nullptr, nullptr, nullptr, nullptr);
    added.SetUp();
    return added;
  }

  // The navigable ground is 4 longer than the floor on each axis, so a stop at 10 comes from the
  // floor's limit and not from the end of the ground.
  Ref<Node> level = test::MakeLevel(R"({"NavArea": {"kind": "Ground", "size": [24, 24]}})");
  std::vector<std::unique_ptr<FieldCharacterController>> controllers;
};

}  // namespace field
