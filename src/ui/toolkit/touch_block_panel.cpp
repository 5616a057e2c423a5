/*
 * Runs touch blocks behind one button, each limited by taps, by time or by neither. Begin ends the
 * running block, takes an object from the idle pool and shows the node; taps then arrive through
 * the button's click and time through EachFrame. A block that ends only turns inactive. Collect
 * returns it to the pool after the frame or in Clear.
 */
#include "ui/toolkit/touch_block_panel.h"

#include <algorithm>

#include "engine/core/per_boot.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/button.h"

namespace ui {

REGISTER_COMPONENT(TouchBlockPanel)

namespace {

PerBoot<int> allocateId;

}  // namespace

void TouchBlockContent::Begin(int releaseTapCount, float releaseTime, Action<> callback) {
  uniqueId = (*allocateId)++;
  isActive = true;
  endCallback = std::move(callback);
  beginTime = Time::Now();
  limitTime = releaseTime;
  limitCount = releaseTapCount;
  currentCount = 0;
}

void TouchBlockContent::OnUpdate(float currentTime) {
  // With a limit of 2, a block begun at 10 ends at the first update from 12 on.
  if (limitTime >= 0 && limitTime <= currentTime - beginTime) OnBlockEnd(true);
}

void TouchBlockContent::OnTouch() {
  ++currentCount;
  if (limitCount >= 0 && currentCount >= limitCount) OnBlockEnd(true);
}

void TouchBlockContent::OnBlockEnd(bool invokeCallback) {
  // The flag falls and the callback is taken out before the call, so a callback that ends this
  // block again changes nothing.
  if (!std::exchange(isActive, false)) return;
  const Action<> callback = endCallback.Take();
  if (invokeCallback) callback();
}

template <class Visit>
void TouchBlockPanel::ForEachBlock(Visit visit) {
  // Copying the shared pointers keeps the blocks alive and the loop valid while callbacks change
  // `activeContents`.
  for (const auto& block : std::vector(activeContents)) visit(*block);
}

void TouchBlockPanel::Init(Action<> initializedCallback) {
  touchBlockButton->onClick.Add(Bind([this] { ForEachBlock([](TouchBlockContent& block) { block.OnTouch(); }); }));
  Clear();
  UIControlBase::Init(std::move(initializedCallback));
}

void TouchBlockPanel::Destroy() { touchBlockButton->onClick.Clear(); }

TouchBlockHandle TouchBlockPanel::Begin(int releaseTapCount, float releaseTime, Action<> callback) {
  ForEachBlock([](TouchBlockContent& block) { block.OnBlockEnd(true); });
  if (idlePool.empty()) idlePool.push_back(std::make_shared<TouchBlockContent>());
  const auto block = activeContents.emplace_back(std::move(idlePool.front()));
  idlePool.pop_front();
  block->Begin(releaseTapCount, releaseTime, std::move(callback));
  GetNode().SetActive(true);
  return TouchBlockHandle(block->UniqueId());
}

void TouchBlockPanel::EndBlock(TouchBlockHandle handle, bool invokeCallback) {
  if (!handle) return;
  ForEachBlock([&](TouchBlockContent& block) {
    // Begin gives a pooled block a new id, so a handle from its earlier use matches nothing.
    if (block.UniqueId() == handle.UniqueId()) block.OnBlockEnd(invokeCallback);
  });
  HideIfIdle();
}

void TouchBlockPanel::Clear() {
  ForEachBlock([](TouchBlockContent& block) { block.OnBlockEnd(false); });
  Collect();
}

void TouchBlockPanel::EachFrame() {
  ForEachBlock([](TouchBlockContent& block) { block.OnUpdate(Time::Now()); });
}

void TouchBlockPanel::Collect() {
  std::erase_if(activeContents, [this](const auto& block) {
    if (!block->IsActive()) idlePool.push_back(block);
    return !block->IsActive();
  });
  HideIfIdle();
}

void TouchBlockPanel::HideIfIdle() {
  const auto isActive = [](const auto& block) { return block->IsActive(); };
  // Ended blocks stay listed until Collect, so their flags decide, not whether the list is empty.
  if (std::none_of(activeContents.begin(), activeContents.end(), isActive)) GetNode().SetActive(false);
}

}  // namespace ui
