#pragma once

#include <deque>
#include <map>
#include <memory>

#include "frame/core/singleton_behaviour.h"

namespace engine {
class Template;
}

namespace ui {

class UIIcon;

/// Keeps ready icons by icon id, and makes more ahead of need, a few each frame, so that long lists open smoothly.
class UIIconPool : public SingletonBehaviour<UIIconPool> {
 public:
  static constexpr int POOL_ICON_MAX = 600;

  /// Loads the template, without which no icon can be made.
  void Initialize();
  /// Forgets the template and the waiting icons, and destroys the ready ones.
  void Reset();

  /// A new icon without a parent; none when there is no such row.
  Ref<UIIcon> CreateIcon(int masterIconId) const;

  /// Has that many more made in the coming frames. Those that find the pool full are dropped.
  void Pool(int masterIconId, int count);
  void PoolBySkillId(int masterSkillId, int count);
  /// How many are made per frame.
  void ChangePoolingLimitCount(int limit) { poolingLimit = limit; }

  int GetPoolingCount(int masterIconId) const;
  int GetPoolingCountBySkillId(int masterSkillId) const;
  int GetWaitingPoolCount(int masterIconId) const;
  bool IsPooledCountMax() const { return pooledListTotalCount >= POOL_ICON_MAX; }

  /// Takes out the oldest ready icon, if there is one.
  Ref<UIIcon> Release(int masterIconId);
  /// Puts one in, unless the pool is full.
  bool Retain(int masterIconId, Ref<UIIcon> icon);

 private:
  void EachFrame() override;

  std::map<int, std::deque<Ref<UIIcon>>> pooledList;
  std::map<int, int> waitingPoolList;
  int poolingLimit = 10;
  std::shared_ptr<Template> originalObject;
  int pooledListTotalCount = 0;
};

}  // namespace ui
