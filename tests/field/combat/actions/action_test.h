#pragma once

#include "field/combat/actions/field_character_action_director.h"
#include "field/combat/areas/field_attack_area.h"
#include "field/combat/characters/arena_test.h"
#include "frame/resources/resource_loader.h"
#include "frame/resources/resource_manager.h"
#include "frame/resources/resource_preloader.h"
#include "support/rows.h"

namespace field {

/// The arena with a hero at its centre, facing +z, whose actions the test plays by hand.
class ActionTest : public ArenaTest {
 protected:
  ActionTest() {
    const Ref<Node> resources = Node::Create("Resources");
    resources->AddComponent<ResourceManager>();
    resources->AddComponent<ResourceLoader>();
    resources->AddComponent<ResourcePreloader>();
  }

  template <class Row>
  static RowPtr<Row> Define(int id, std::string_view json = "{}") {
    auto row = test::MakeRow<Row>(id, json);
    MasterLoader::Cache(row);
    return row;
  }

  /// An effect that can be played, of one second unless `fields` say otherwise.
  void DefineEffect(int id, std::string_view fields = "") {
    Define<MasterEffect>(id, fmt::format(R"({{"assetName": "Hit"{}{}}})", fields.empty() ? "" : ", ", fields));
    Finish(ResourcePreloader::Instance()->PreloadEffectAndSound(id));
  }

  void Finish(const Routine& routine) {
    ASSERT_TRUE(RunUntil([&routine] { return !routine.Step(); }));
  }

  void Learn(std::string_view skillJson) {
    dynamic_cast<LocalLogicFieldHero&>(*hero.ControlCharacterData())
        .EquipSkill(*test::MakeRow<MasterSkill>(Id, skillJson));
  }
  void LearnDirection(std::string_view name) {
    Learn(fmt::format(R"({{"mainCategory": "AttackDirection", "attackDirectionCategory": "{}"}})", name));
  }
  void LearnSpecial(std::string_view name) {
    Learn(fmt::format(R"({{"mainCategory": "Special", "specialCategory": "{}"}})", name));
  }

  static std::vector<Ref<EffectObject>> EffectsAtPlay() {
    auto effects = EffectPools::Instance()->GetComponentsInChildren<EffectObject>();
    std::erase_if(effects, [](const auto& effect) { return !effect->IsPlaying(); });
    return effects;
  }

  /// In degrees to the right of +z, from 0 up to 360.
  static float Heading(Vector3 direction) {
    return Repeat(std::round(std::atan2(direction.x, direction.z) * RadiansToDegrees * 10) / 10, 360);
  }

  FieldPlayerController& hero = AddHero(Vector3::Zero);
};

}  // namespace field
