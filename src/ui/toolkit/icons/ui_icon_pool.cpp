/*
 * Keeps ready icons in one queue per icon id, and fills the queues from a list of orders. Pool
 * adds to the orders, EachFrame works them off through CreateIcon and Retain, and Release takes
 * icons out again. Initialize has to come first, since CreateIcon gives nothing without the
 * template. Retain and Release keep pooledListTotalCount in step with the queues, and the limit is
 * checked against that count.
 */
#include "ui/toolkit/icons/ui_icon_pool.h"

#include "data/master/master_loader.h"
#include "data/master/rows/icons.h"
#include "data/master/rows/skills.h"
#include "engine/assets/assets.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "frame/localize/atlas_manager.h"
#include "ui/toolkit/icons/ui_icon.h"

namespace ui {

REGISTER_COMPONENT(UIIconPool)

namespace {

constexpr std::string_view IconAddress = "Prefab/UI/UIIcon";

int IconIdOfSkill(int masterSkillId) {
  const auto skill = MasterLoader::FindSkill(masterSkillId);
  // An unknown skill gives 0, which Pool ignores.
  return skill ? skill->masterIconId : 0;
}

}  // namespace

void UIIconPool::Initialize() {
  if (!originalObject) originalObject = Assets::Get<Template>(IconAddress);
}

void UIIconPool::Reset() {
  waitingPoolList.clear();
  // Icons that are out with a screen are not in these queues, so they survive a reset.
  for (const auto& [id, icons] : std::exchange(pooledList, {})) {
    for (const auto& icon : icons) {
      if (icon) icon->GetNode().Destroy();
    }
  }
  originalObject.reset();
  pooledListTotalCount = 0;
}

Ref<UIIcon> UIIconPool::CreateIcon(int masterIconId) const {
  const auto row = MasterLoader::FindIcon(masterIconId);
  if (!row || !originalObject) return nullptr;
  const auto sprite = [&row](std::string_view name) {
    return AtlasManager::Instance()->GetSprite(row->atlasPath, name);
  };
  const auto icon = originalObject->Instantiate()->GetComponent<UIIcon>();
  icon->SetIconMasterId(masterIconId);
  icon->SetSprite(sprite(row->bgFileName), sprite(row->iconFileName), sprite(row->frameFileName));
  icon->Show(/*withText=*/false, /*withButton=*/false);
  return icon;
}

void UIIconPool::Pool(int masterIconId, int count) {
  if (masterIconId > 0 && count > 0) waitingPoolList[masterIconId] += count;
}

void UIIconPool::PoolBySkillId(int masterSkillId, int count) { Pool(IconIdOfSkill(masterSkillId), count); }

void UIIconPool::EachFrame() {
  // Orders are served by ascending id. With a limit of 10, and 4 waiting for id 3 and 20 for id 7,
  // the first frame takes all 4 and then 6 of the 20.
  for (int budget = poolingLimit; budget > 0 && !waitingPoolList.empty(); --budget) {
    const auto waiting = waitingPoolList.begin();
    const int id = waiting->first;
    // Counted off before the icon is made, whether or not that succeeds, so an id without a row
    // cannot hold up the orders behind it. The id was copied above because the erase ends the
    // entry.
    if (--waiting->second == 0) waitingPoolList.erase(waiting);
    if (!IsPooledCountMax()) Retain(id, CreateIcon(id));
  }
}

int UIIconPool::GetPoolingCount(int masterIconId) const {
  const auto ready = pooledList.find(masterIconId);
  return ready == pooledList.end() ? 0 : static_cast<int>(ready->second.size());
}

int UIIconPool::GetPoolingCountBySkillId(int masterSkillId) const {
  return GetPoolingCount(IconIdOfSkill(masterSkillId));
}

int UIIconPool::GetWaitingPoolCount(int masterIconId) const {
  const auto waiting = waitingPoolList.find(masterIconId);
  return waiting == waitingPoolList.end() ? 0 : waiting->second;
}

Ref<UIIcon> UIIconPool::Release(int masterIconId) {
  // Asked first because operator[] below would add an empty queue for an id that was never pooled.
  if (GetPoolingCount(masterIconId) == 0) return nullptr;
  auto& ready = pooledList[masterIconId];
  const Ref<UIIcon> icon = ready.front();
  ready.pop_front();
  --pooledListTotalCount;
  return icon;
}

bool UIIconPool::Retain(int masterIconId, Ref<UIIcon> icon) {
  // On false the icon still belongs to the caller, who has to dispose of it as ReleaseUIIcon does.
  // A null comes here when CreateIcon had nothing to give.
  if (IsPooledCountMax() || !icon) return false;
  pooledList[masterIconId].push_back(icon);
  icon->GetNode().SetParent(GetNode(), Keep::Local);
  icon->Hide();
  ++pooledListTotalCount;
  return true;
}

}  // namespace ui
