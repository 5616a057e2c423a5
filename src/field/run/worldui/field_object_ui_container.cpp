#include "field/run/worldui/field_object_ui_container.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "field/run/worldui/field_character_ui_hp_gauge.h"
#include "field/run/worldui/field_character_ui_text.h"
#include "field/run/worldui/field_object_ui_following_text.h"
#include "frame/utility/walk_backwards.h"

namespace field {
namespace {

using GaugeType = FieldCharacterUIHpGaugeType;

constexpr int PooledTextCount = 11;
constexpr int PooledLevelUpTextCount = 2;
constexpr int PooledFollowingTextCount = 6;
constexpr Vector2 PortraitResolution{720, 1280};
constexpr Vector2 LandscapeResolution{1706.6666f, 1280};

/// What the hero covers on the canvas, in layout units from the middle of his gauge: his health above it, and his body
/// and the ring at his feet below it.
constexpr float HeroHalfWidth = 48;
constexpr float HeroTopOverGauge = 34;
constexpr float HeroFeetUnderGauge = 116;
/// Layout units kept free beside an item's label, so that two side by side do not read as one.
constexpr float LabelGapAcross = 14;
/// Layout units between the top of the hero's health and a text that rises over him.
constexpr float RiseGapOverHero = 6;
/// Layout units between two enemies' gauges, one raised over the other.
constexpr float GaugeGap = 3;
/// How much higher up the screen, in layout units, an enemy's gauge must stand than one raised over it before the two
/// change places, so that two enemies side by side at one depth do not swap them to and fro.
constexpr float GaugeOrderSlack = 6;

}  // namespace

REGISTER_COMPONENT(FieldObjectUIContainer)

void FieldObjectUIContainer::WhenCreated() {
  mainCamera = Camera::Main();
  textPool = textLayer->AddComponent<FieldCharacterUITextPool>();
  levelUpTextPool = levelUpLayer->AddComponent<FieldCharacterUILevelUpTextPool>();
  followingTextPool = followingTextLayer->AddComponent<FieldObjectUIFollowingTextPool>();
  enemyHpGaugePool = hpGaugeLayer->AddComponent<FieldCharacterUIHpGaugePool>();
}

Routine FieldObjectUIContainer::Init() {
  uiCamera->orthographicSize = mainCamera->orthographicSize;
  uiCamera->nearClip = mainCamera->nearClip;
  uiCamera->farClip = mainCamera->farClip;
  uiCamera->depth = mainCamera->depth + 1;
  for (int i = 0; i < PooledTextCount; ++i) textPool->Retain(CreateText());
  for (int i = 0; i < PooledLevelUpTextCount; ++i) levelUpTextPool->Retain(CreateLevelUpText());
  for (int i = 0; i < PooledFollowingTextCount; ++i) followingTextPool->Retain(CreateFollowingText());
  co_await NextFrame();
}

void FieldObjectUIContainer::OnUpdate(float delta) {
  placesStale = true;
  if (uiCamera && mainCamera) {
    uiCamera->GetNode().SetPosition(mainCamera->GetNode().Position());
    uiCamera->GetNode().SetRotation(mainCamera->GetNode().Rotation());
  }
  const auto step = [delta](const auto& widget) { widget->OnUpdate(delta); };
  WalkBackwards(showingTexts, step);
  WalkBackwards(showingLevelUpTexts, step);
  WalkBackwards(showingFollowingTexts, step);
  WalkBackwards(showingHpGauges, step);
  KeepGaugesApart();
  KeepLabelsApart();
}

void FieldObjectUIContainer::KeepGaugesApart() {
  // From the lowest on the screen, the nearest enemy, up: each gauge stays over its enemy where it lies on none below
  // it, and otherwise rises the least way clear of them, so that a crowd's gauges stand in a column in the order of
  // the bodies below. Each frame starts again from over the bodies. The gauges are of one size, so a gauge that
  // rises over those below it in the order of their bottoms is clear of them all.
  stackedGauges.clear();
  for (const auto& gauge : showingHpGauges) {
    if (!gauge || gauge->GetHpType() != GaugeType::Enemy || !gauge->IsShown()) continue;
    Rect area = gauge->Area();
    area.y -= gauge->Raised();
    stackedGauges.push_back({gauge.Get(), area, area.y + (gauge->wasRaised ? GaugeOrderSlack : 0)});
  }
  std::ranges::stable_sort(stackedGauges, {}, &StackedGauge::rank);
  for (auto placed = stackedGauges.begin(); placed != stackedGauges.end(); ++placed) {
    Rect& area = placed->area;
    gaugesBelow.clear();
    for (auto below = stackedGauges.begin(); below != placed; ++below) {
      if (below->area.x < area.Max().x && area.x < below->area.Max().x) gaugesBelow.push_back(below->area);
    }
    std::ranges::sort(gaugesBelow, {}, &Rect::y);
    const float natural = area.y;
    for (const Rect& below : gaugesBelow) {
      if (below.y < area.Max().y + GaugeGap && area.y < below.Max().y + GaugeGap) area.y = below.Max().y + GaugeGap;
    }
    placed->gauge->Raise(area.y - natural);
    placed->gauge->wasRaised = area.y > natural;
  }
}

std::optional<Rect> FieldObjectUIContainer::HeroArea() const {
  const auto hero = std::ranges::find_if(showingHpGauges, [](const Ref<FieldCharacterUIHpGauge>& gauge) {
    return gauge && gauge->GetHpType() == GaugeType::Player && gauge->GetNode().IsActiveInHierarchy();
  });
  if (hero == showingHpGauges.end()) return std::nullopt;
  const Vector2 gauge = (*hero)->GetRect().AnchoredPosition();
  return Rect::Between({gauge.x - HeroHalfWidth, gauge.y - HeroFeetUnderGauge},
                       {gauge.x + HeroHalfWidth, gauge.y + HeroTopOverGauge});
}

void FieldObjectUIContainer::KeepLabelsApart() {
  const auto hero = HeroArea();
  if (hero) {
    for (const auto& number : showingTexts) {
      if (number && number->IsForEnemy()) number->KeepClearOf(*hero);
    }
  }
  // Each label in the order the items fell: an earlier one keeps its place over its item, and a later one steps
  // the least way clear of it, of the hero, and of the gauges and numbers on show. Each frame starts again from over
  // the items, so a label comes back to its item once the other has gone.
  std::vector<Rect> taken = Taken(hero);
  for (const auto& label : showingFollowingTexts) {
    if (!label) continue;
    if (hero) label->KeepClearOf(*hero);
    const auto room = label->Room();
    if (!room) continue;
    if (const auto move = FreeMoveAmong(label->Area(), *room, taken)) label->StepBy(*move);
    const Rect area = label->Area();
    taken.push_back({area.x - LabelGapAcross, area.y, area.width + 2 * LabelGapAcross, area.height});
  }
}

void FieldObjectUIContainer::StandApart(FieldCharacterUIText& text) {
  auto hero = HeroArea();
  if (hero && text.IsForEnemy()) {
    text.KeepClearOf(*hero);
  } else {
    hero.reset();
  }
  const auto room = text.Room();
  if (!room) return;
  const Rect box = text.Reach();
  RefreshPlaces();
  const bool isIndexed = places.IsFinite() && IsFiniteBox(box) && (!hero || IsFiniteBox(*hero));
  const auto move = isIndexed ? places.FreeMove(box, *room, hero) : FreeMoveAmong(box, *room, Taken(hero));
#ifndef NDEBUG
  // The places must answer as a search of everything on show does.
  if (isIndexed && move != FreeMoveAmong(box, *room, Taken(hero))) {
    throw std::logic_error("the kept places of the world's interface answer otherwise than a search of it all");
  }
#endif
  if (move) text.StepBy(*move);
}

std::vector<Rect> FieldObjectUIContainer::Taken(std::optional<Rect> hero) const {
  std::vector<Rect> taken;
  if (hero) taken.push_back(*hero);
  for (const auto& gauge : showingHpGauges) {
    if (gauge && gauge->IsShown()) taken.push_back(gauge->Area());
  }
  for (const auto& other : showingTexts) {
    if (other) taken.push_back(other->Reach());
  }
  return taken;
}

FieldObjectUIContainer::View FieldObjectUIContainer::CurrentView() const {
  View view;
  if (mainCamera) {
    view.mainPose = mainCamera->GetNode().PoseStamp();
    view.mainAspect = mainCamera->Aspect();
    view.mainSize = mainCamera->orthographic ? mainCamera->orthographicSize : -mainCamera->fieldOfView;
  }
  if (uiCamera) {
    view.uiPose = uiCamera->GetNode().PoseStamp();
    view.uiAspect = uiCamera->Aspect();
    view.uiSize = uiCamera->orthographic ? uiCamera->orthographicSize : -uiCamera->fieldOfView;
  }
  view.layerPose = textLayer->PoseStamp();
  return view;
}

void FieldObjectUIContainer::Place(FieldObjectUIWidget& widget, std::optional<Rect> box) {
  if (box) {
    widget.place = places.Put(widget.place, &widget, *box, widget.placeOrder);
  } else {
    places.Remove(std::exchange(widget.place, FieldUIPlaces::None), &widget);
  }
}

void FieldObjectUIContainer::RefreshPlaces() {
  // A scrolling text's reach runs to where the cameras will put the end of its way.
  const View view = CurrentView();
  if (view != placesView) placesStale = true;
  if (!placesStale) {
    for (const auto& gauge : std::exchange(changedGauges, {})) {
      if (gauge) Place(*gauge, gauge->IsShown() ? std::optional(gauge->Area()) : std::nullopt);
    }
    return;
  }
  // The hero's area comes first, and then each in the order of its list; what has left the lists is swept away.
  std::uint64_t order = 1;
  places.BeginRound();
  for (const auto& gauge : showingHpGauges) {
    if (!gauge) continue;
    gauge->placeOrder = order++;
    Place(*gauge, gauge->IsShown() ? std::optional(gauge->Area()) : std::nullopt);
  }
  for (const auto& text : showingTexts) {
    if (!text) continue;
    text->placeOrder = order++;
    Place(*text, text->Reach());
  }
  places.Sweep();
  nextTextOrder = order;
  changedGauges.clear();
  placesStale = false;
  placesView = view;
}

void FieldObjectUIContainer::Destroy() {
  if (std::exchange(isDestroied, true)) return;
  // The camera, the canvas and every widget, pooled or not, are below it.
  GetNode().Destroy();
}

template <class Widget>
Ref<Widget> FieldObjectUIContainer::CreateWidget(Ref<Widget> origin, Ref<Node> layer) {
  const Ref<Widget> widget = Clone(origin, layer);
  widget->GetNode().SetLocalRotation(Quaternion::Identity);
  widget->GetNode().SetLocalScale(Vector3::One);
  widget->RegisterConvertPositionFunction([this](Vector3 point) { return ConvertPositionMainCameraToUICamera(point); });
  return widget;
}

Ref<FieldCharacterUIText> FieldObjectUIContainer::CreateText() {
  const auto text = CreateWidget(textOrigin, textLayer);
  text->SetCallback(Bind(&FieldObjectUIContainer::RetainText));
  return text;
}

void FieldObjectUIContainer::ShowText(const FieldCharacterUITextInfo& info, Vector3 worldPos, float worldOffsetX,
                                      float worldOffsetZ) {
  auto text = textPool->Release();
  if (!text) text = CreateText();
  text->Play(info, worldPos, worldOffsetX, worldOffsetZ);
  StandApart(*text);
  showingTexts.push_back(text);
  if (!placesStale) {
    text->placeOrder = nextTextOrder++;
    Place(*text, text->Reach());
  }
}

void FieldObjectUIContainer::RetainText(Ref<FieldCharacterUIText> text) {
  placesStale = true;
  std::erase(showingTexts, text);
  if (text && textPool) textPool->Retain(text);
}

Ref<FieldCharacterUILevelUpText> FieldObjectUIContainer::CreateLevelUpText() {
  const auto text = CreateWidget(levelUpTextOrigin, levelUpLayer);
  text->SetCallback(Bind(&FieldObjectUIContainer::RetainLevelUpText));
  return text;
}

void FieldObjectUIContainer::ShowLevelUpText(Vector3 worldPos, float worldOffsetX, float worldOffsetZ) {
  auto text = levelUpTextPool->Release();
  if (!text) text = CreateLevelUpText();
  text->Play(worldPos, worldOffsetX, worldOffsetZ);
  RiseOverHero(*text);
  showingLevelUpTexts.push_back(text);
}

void FieldObjectUIContainer::RiseOverHero(FieldCharacterUIText& text) {
  const auto hero = HeroArea();
  if (!hero || !text.Reach().Overlaps(*hero)) return;
  // Clear of its whole box, which stands taller than its letters.
  const RectTransform& rect = text.GetRect();
  const float bottom = rect.AnchoredPosition().y - rect.Size().y * text.GetNode().LocalScale().y / 2;
  text.StepBy({0, hero->Max().y + RiseGapOverHero - bottom});
}

void FieldObjectUIContainer::RetainLevelUpText(Ref<FieldCharacterUIText> text) {
  std::erase(showingLevelUpTexts, text);
  if (text && levelUpTextPool) levelUpTextPool->Retain(text.As<FieldCharacterUILevelUpText>());
}

Ref<FieldObjectUIFollowingText> FieldObjectUIContainer::CreateFollowingText() {
  return CreateWidget(followingTextOrigin, followingTextLayer);
}

Ref<FieldObjectUIFollowingText> FieldObjectUIContainer::ReleaseFollowingText() {
  const auto pooled = followingTextPool->Release();
  return showingFollowingTexts.emplace_back(pooled ? pooled : CreateFollowingText());
}

void FieldObjectUIContainer::RetainFollowingText(Ref<FieldObjectUIFollowingText> text) {
  if (!text) return;
  std::erase(showingFollowingTexts, text);
  if (followingTextPool) {
    followingTextPool->Retain(text);
  } else {
    text->GetNode().Destroy();
  }
}

Ref<FieldCharacterUIHpGauge> FieldObjectUIContainer::CreateHpGauge(GaugeType type) {
  const auto& origin = type == GaugeType::Player ? playerHpGaugeOrigin
                       : type == GaugeType::Ally ? allyHpGaugeOrigin
                                                 : enemyHpGaugeOrigin;
  const auto gauge = CreateWidget(origin, hpGaugeLayer);
  gauge->RegisterChangeFunction([this, gauge] {
    if (!placesStale) changedGauges.push_back(gauge);
  });
  return gauge;
}

Ref<FieldCharacterUIHpGauge> FieldObjectUIContainer::ReleaseHpGauge(GaugeType type) {
  placesStale = true;
  const auto pooled = type == GaugeType::Enemy ? enemyHpGaugePool->Release() : nullptr;
  return showingHpGauges.emplace_back(pooled ? pooled : CreateHpGauge(type));
}

Ref<FieldPlayerUIHpGauge> FieldObjectUIContainer::ReleasePlayerHpGauge() {
  return ReleaseHpGauge(GaugeType::Player).As<FieldPlayerUIHpGauge>();
}

Ref<FieldAllyUIHpGauge> FieldObjectUIContainer::ReleaseAllyHpGauge() {
  return ReleaseHpGauge(GaugeType::Ally).As<FieldAllyUIHpGauge>();
}

Ref<FieldEnemyUIHpGauge> FieldObjectUIContainer::ReleaseEnemyHpGauge() {
  return ReleaseHpGauge(GaugeType::Enemy).As<FieldEnemyUIHpGauge>();
}

void FieldObjectUIContainer::RetainHpGauge(Ref<FieldCharacterUIHpGauge> gauge) {
  if (!gauge) return;
  placesStale = true;
  std::erase(showingHpGauges, gauge);
  if (gauge->GetHpType() == GaugeType::Enemy && enemyHpGaugePool) {
    enemyHpGaugePool->Retain(gauge);
  } else {
    gauge->GetNode().Destroy();
  }
}

Vector3 FieldObjectUIContainer::ConvertPositionMainCameraToUICamera(Vector3 worldPos) const {
  if (!mainCamera || !uiCamera) return Vector3::Zero;
  return uiCamera->ViewportToWorldPoint(mainCamera->WorldToViewportPoint(worldPos));
}

void FieldObjectUIContainer::ChangeResolusion(int width, int height) {
  placesStale = true;
  const bool isLandscape = width > height;
  uiCanvasScaler->SetMatch(isLandscape ? 1 : 0);
  uiCanvasScaler->SetReferenceResolution(isLandscape ? LandscapeResolution : PortraitResolution);
}

bool FieldObjectUIContainer::IsShown() const { return uiCamera->IsEnabled(); }

void FieldObjectUIContainer::ShowAll() { uiCamera->SetEnabled(true); }

void FieldObjectUIContainer::HideAll() { uiCamera->SetEnabled(false); }

void FieldObjectUIContainer::Enable() {
  placesStale = true;
  GetNode().SetActive(true);
  ShowAll();
}

void FieldObjectUIContainer::Disable() {
  placesStale = true;
  HideAll();
  GetNode().SetActive(false);
}

}  // namespace field
