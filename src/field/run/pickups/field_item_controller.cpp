/*
 * Takes pickups from a pool, follows them through two lists and puts them back. Splash fills the
 * first list, in which they hop and rest; StartFlight moves them to the second, and OnUpdate pools
 * them again when they arrive. Subclasses hook in between these steps to start flights early or to
 * handle labels and pictures. Init has to finish before the first Splash, which draws on its pool
 * and its preloaded models.
 */
#include "field/run/pickups/field_item_controller.h"

#include <fmt/format.h>

#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/stages.h"
#include "engine/core/pending.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "field/run/pickups/field_circle_shadow.h"
#include "field/run/pickups/field_drop_item_ui_controller.h"
#include "frame/localize/atlas_manager.h"
#include "frame/resources/resource_preloader.h"
#include "frame/utility/walk_backwards.h"

namespace field {
namespace {

constexpr float FullTurn = 360;
/// Each pickup of a burst leaves at twice the last one's angle, plus a little.
constexpr float FirstSplashAngle = 90;
constexpr float MaxExtraSplashAngle = 10;

// Looks for a label without adding one, so kinds that show no text do not gain the component here.
void ResetUIController(const FieldItem& item) {
  if (const auto label = item.GetComponent<FieldDropItemUIController>()) label->Destroy();
}

}  // namespace

Routine FieldItemController::Init(Ref<FieldObjectUIContainer> container, int poolCount, std::string objName,
                                  Action<int> onAbsorbed) {
  fieldUIContainer = container;
  preloadAssetPathList = {FieldCircleShadow::CircleShadowResourcePath, ItemAssetPath()};
  const Pending<bool> shadow, model;
  ResourcePreloader::Instance()->Preload<Node>(preloadAssetPathList[0], shadow, ResourceManagedLevel::InBattle);
  ResourcePreloader::Instance()->Preload<Node>(preloadAssetPathList[1], model, ResourceManagedLevel::InBattle);
  co_await shadow;
  co_await model;

  pool = GetNode().AddComponent<FieldItemPool>();
  sceneObjectName = std::move(objName);
  onAbsorbFinished = std::move(onAbsorbed);
  // Filling the pool needs both assets and the node name, so it comes last.
  for (int i = 0; i <= poolCount; ++i) ReturnToPool(CreateFieldItem());
}

Ref<FieldItem> FieldItemController::CreateFieldItem() const {
  const auto preloader = ResourcePreloader::Instance();
  const Ref<FieldItem> item = AddItemComponent(*Node::Create(sceneObjectName, GetNode()));
  item->InitSync(preloader->Instantiate(ItemAssetPath()),
                 preloader->Instantiate(FieldCircleShadow::CircleShadowResourcePath));
  return item;
}

void FieldItemController::ReturnToPool(Ref<FieldItem> item) {
  pool->Retain(item);
  item->Hide();
}

void FieldItemController::Splash(const std::vector<int>& valueList, Vector3 startPos) {
  const float base = Random::Range(0.0f, FullTurn);
  float offset = FirstSplashAngle;
  for (const int value : valueList) {
    Ref<FieldItem> item = pool->Release();
    // A burst that empties the pool makes new pickups, which join the pool when they come back.
    if (!item) item = CreateFieldItem();
    item->Show();
    item->SetValue(value);
    // Labels are made from the value, so it has to be set by now.
    PreSplash(item);
    item->Splash(startPos, Quaternion::AngleAxis(base + offset, Vector3::Up) * Vector3::Forward);
    splashingItemList.push_back(item);
    // With an extra of 5 each time the offsets run 90, 185, 15, 35: twice 185 plus 5 is 375, which
    // wraps round to 15.
    offset = std::fmod(2 * offset + Random::Range(0.0f, MaxExtraSplashAngle), FullTurn);
  }
}

void FieldItemController::Absorb() {
  // From the back, because StartFlight erases the item from this very list. A pickup that is still
  // hopping goes too, without OnSplashFinished.
  WalkBackwards(splashingItemList, [this](Ref<FieldItem> item) {
    PreAbsorb(item);
    StartFlight(item);
  });
}

void FieldItemController::StartFlight(Ref<FieldItem> item) {
  item->Absorb(absorbTarget);
  absorbingItemList.push_back(item);
  std::erase(splashingItemList, item);
}

void FieldItemController::OnUpdate(float delta, const FieldItem::LimitRect& limitPos) {
  // A pickup that OnSplashFinished sends off joins the second list in time for the walk below, and
  // takes its first step of flight in this same update.
  WalkBackwards(splashingItemList, [&](Ref<FieldItem> item) {
    if (item->OnUpdate(delta, limitPos)) OnSplashFinished(item);
  });
  WalkBackwards(absorbingItemList, [&](Ref<FieldItem> item) {
    if (!item->OnUpdate(delta, limitPos)) return;
    // Comes before the pooling, after which the item could be handed out again with another value.
    OnAbsorbFinished(item);
    ReturnToPool(item);
    std::erase(absorbingItemList, item);
  });
}

std::vector<int> FieldItemController::GetPlayingItemValues() const {
  std::vector<int> values;
  for (const auto* items : {&splashingItemList, &absorbingItemList}) {
    for (const auto& item : *items) values.push_back(item->Value());
  }
  return values;
}

void FieldItemController::Reset() {
  for (auto* items : {&splashingItemList, &absorbingItemList}) {
    for (const auto& item : std::exchange(*items, {})) {
      if (!item) continue;
      ResetUIController(*item);
      ReturnToPool(item);
    }
  }
}

void FieldItemController::Destroy() {
  Reset();
  // Init sets the pool only after its loads, so it can still be missing here.
  if (pool) pool->Destroy();
  if (const auto preloader = ResourcePreloader::Instance()) {
    for (const std::string& path : preloadAssetPathList) preloader->Unload(path);
  }
  preloadAssetPathList.clear();
  DestroyComponent();
}

Ref<FieldDropItemUIController> FieldItemController::GetDropItemUIController(const FieldItem& item) const {
  // The component stays on the pooled node, and the next burst finds it there.
  const auto label = item.GetNode().GetOrAddComponent<FieldDropItemUIController>();
  label->Init(fieldUIContainer);
  return label;
}

void FieldDropItemController::PreSplash(Ref<FieldItem> item) {
  const auto drop = MasterLoader::RequireDropItem(item->Value());
  const auto name = MasterLoader::GetLocalizedText(MasterLoader::RequireItem(drop->masterItemId)->itemNameTextId);
  // A row with a count of 2 and a bonus of 1 reads x3. The bonus touches the text alone; the value
  // that is credited stays the row id.
  GetDropItemUIController(*item)->ShowFollowingText(fmt::format("{} x{}", name, drop->dropCount + BonusCount()),
                                                    item.As<FieldDropItem>()->TextPoint());
}

void FieldDropItemController::OnAbsorbFinished(Ref<FieldItem> item) {
  GetDropItemUIController(*item)->FadeoutFollowingText();
  FieldItemController::OnAbsorbFinished(item);
}

void FieldDropCollectiveEquipController::PreSplash(Ref<FieldItem> item) {
  FieldDropItemController::PreSplash(item);
  const auto picture = item.As<FieldDropItem>()->GetSpriteRenderer();
  if (!picture) return;
  // The category names the atlas, and the equipment the picture inside it.
  const auto row = MasterLoader::RequireItem(MasterLoader::RequireDropItem(item->Value())->masterItemId);
  const auto equip = MasterLoader::RequireCollectiveEquip(row->masterCollectiveEquipId);
  const auto category = MasterLoader::RequireCollectiveEquipCategory(equip->masterCollectiveEquipCategoryId);
  picture->sprite = AtlasManager::Instance()->GetSprite(category->atlasName, equip->atlasCollectiveEquipImageName);
}

}  // namespace field
