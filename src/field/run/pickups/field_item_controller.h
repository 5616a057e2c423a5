#pragma once

#include <string>
#include <vector>

#include "field/run/pickups/field_item.h"
#include "frame/core/pool.h"

namespace field {

class FieldDropItemUIController;
class FieldObjectUIContainer;

using FieldItemPool = ComponentPool<FieldItem>;

/// Pools and steps the pickups of one kind. It stands on the battle manager's node.
class FieldItemController : public Component {
 public:
  /// Makes one more pickup than `poolCount`. `onAbsorbed` is told the value of each that arrives.
  Routine Init(Ref<FieldObjectUIContainer> container, int poolCount, std::string objName, Action<int> onAbsorbed);
  void SetAbsorbTarget(Ref<Node> target) { absorbTarget = target; }

  /// Scatters one pickup per value.
  void Splash(const std::vector<int>& valueList, Vector3 startPos);
  /// Sends every scattered pickup flying to the target.
  void Absorb();
  void OnUpdate(float delta, const FieldItem::LimitRect& limitPos);

  /// Resting pickups count too.
  bool HasPlayingItem() const { return !splashingItemList.empty() || !absorbingItemList.empty(); }
  std::vector<int> GetPlayingItemValues() const;

  /// Takes every pickup back without crediting it.
  void Reset();
  void Destroy();

 protected:
  virtual std::string ItemAssetPath() const = 0;
  virtual Ref<FieldItem> AddItemComponent(Node& node) const = 0;

  virtual void PreSplash(Ref<FieldItem> /*item*/) {}
  virtual void PreAbsorb(Ref<FieldItem> /*item*/) {}
  virtual void OnSplashFinished(Ref<FieldItem> /*item*/) {}
  virtual void OnAbsorbFinished(Ref<FieldItem> item) { onAbsorbFinished(item->Value()); }

  void StartFlight(Ref<FieldItem> item);
  Ref<FieldDropItemUIController> GetDropItemUIController(const FieldItem& item) const;

 private:
  Ref<FieldItem> CreateFieldItem() const;
  void ReturnToPool(Ref<FieldItem> item);

  Ref<FieldItemPool> pool;
  /// Hopping or resting.
  std::vector<Ref<FieldItem>> splashingItemList;
  std::vector<Ref<FieldItem>> absorbingItemList;
  std::string sceneObjectName = "field_item";
  Ref<FieldObjectUIContainer> fieldUIContainer;
  Ref<Node> absorbTarget;
  Action<int> onAbsorbFinished;
  std::vector<std::string> preloadAssetPathList;
};

/// Gives a controller its kind of pickup.
template <class Kind, class Base = FieldItemController>
class FieldItemControllerOf : public Base {
  std::string ItemAssetPath() const final { return FieldItem::GetItemAssetPath<Kind>(); }
  Ref<FieldItem> AddItemComponent(Node& node) const final { return node.AddComponent<Kind>(); }
};

class FieldGoldController final : public FieldItemControllerOf<FieldGold> {};
class FieldExpItemController final : public FieldItemControllerOf<FieldExpItem> {};

/// Its pickups fly to the hero as soon as they rest.
class FieldHealItemController final : public FieldItemControllerOf<FieldHealItem> {
  void OnSplashFinished(Ref<FieldItem> item) override { StartFlight(item); }
};

/// Its values are drop rows, and each pickup is labelled with its item's name and count.
class FieldDropItemController : public FieldItemController {
 protected:
  void PreSplash(Ref<FieldItem> item) override;
  void OnAbsorbFinished(Ref<FieldItem> item) override;
  virtual int BonusCount() const { return 0; }
};

class FieldDropMaterialController final : public FieldItemControllerOf<FieldDropMaterial, FieldDropItemController> {
 public:
  /// Added to the count on the labels.
  void SetBonusCount(int count) { bonusCount = count; }

 private:
  int BonusCount() const override { return bonusCount; }

  int bonusCount = 0;
};

/// Its pickups also show their equipment's picture.
class FieldDropCollectiveEquipController final
    : public FieldItemControllerOf<FieldDropCollectiveEquip, FieldDropItemController> {
  void PreSplash(Ref<FieldItem> item) override;
};

class FieldDropSoulController final : public FieldItemControllerOf<FieldDropSoul, FieldDropItemController> {};

}  // namespace field
