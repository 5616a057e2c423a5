/*
 * Shows one gacha with its pay buttons, rate texts and banner carousel. Init prepares them in
 * turn, and EachFrame then drives the carousel. The arrows and the timer both lead to
 * SlideGachaImage, which hangs a temporary picture beside the banner; StepSlide moves the pair,
 * then puts the new sprite on the banner itself and drops the temporary one. That temporary node
 * doubles as the flag that a slide is running.
 */
#include "home/gacha/element_gacha_contents.h"

#include <fmt/format.h>

#include <cmath>

#include "data/master/ids/text_ids.h"
#include "data/master/master_loader.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tweens.h"
#include "frame/localize/atlas_manager.h"
#include "home/gacha/pop_window_gacha_probability.h"
#include "ui/dialogs/ui_pop_window.h"
#include "ui/toolkit/text_util.h"
#include "ui/toolkit/transitions/easing.h"

namespace home {
namespace {

// These apply when two pay buttons are shown; a lone one sits at 0.
constexpr float FirstButtonX = -167, SecondButtonX = 169;
constexpr float BobDistance = 20, BobSeconds = 0.75f;
constexpr float SlideRestSeconds = 0.01f;
constexpr float LeastShownPercent = 0.01f;

void SetLocalX(Node& node, float x) {
  const Vector3 at = node.LocalPosition();
  node.SetLocalPosition({x, at.y, at.z});
}

// Swings the arrow out and back without end, 0.75 seconds each way. The resting place is read at
// the call, so the arrow must already be in its place.
void Bob(Node& arrow, float offset) {
  const float home = arrow.LocalPosition().x;
  Sequence::Create()
      .Append(Tweens::LocalMoveX(arrow, home + offset, BobSeconds).SetEase(Ease::InSine))
      .Append(Tweens::LocalMoveX(arrow, home, BobSeconds).SetEase(Ease::OutSine))
      .SetLoops(Tween::Endless)
      .SetTarget(arrow);
}

// Rounds each channel to a byte, so channels must lie in 0 to 1 to give two digits each. The
// default hero colour (1, 0.92, 0.016, 1) becomes FFEB04FF.
std::string ColorTag(Color color) {
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

REGISTER_COMPONENT(ElementGachaContents)

void ElementGachaContents::Init(int id, HomeGachaPanel::DrawAction drawAction) {
  // The id comes first because SetGachaButtons reads it. Init is for one call per object, as the
  // sprites below are appended to the list.
  gachaId = id;
  gachaStartFunc = std::move(drawAction);
  SetGachaButtons();
  RegisterClickFunction(emissionRateButton, [this] { DispRateWindow(); });
  RegisterClickFunction(arrowButtonRight, [this] { NextSlideGachaImage(); });
  RegisterClickFunction(arrowButtonLeft, [this] { PrevSlideGachaImage(); });
  BuildEmissionProbability(MasterLoader::GetGachaTableDataByGachaId(gachaId));

  const auto gacha = MasterLoader::RequireGacha(gachaId);
  for (const std::string& name : gacha->imageName) {
    gachaImageSprites.push_back(AtlasManager::Instance()->GetLocalizeSprite(gacha->atlasName, name));
  }
  // With fewer than two banners there is nothing to slide to: the arrows are hidden here and
  // EachFrame leaves its timer alone.
  if (gachaImageSprites.size() < 2) {
    ShowArrows(false);
  } else {
    Bob(arrowButtonRight->GetNode(), BobDistance);
    Bob(arrowButtonLeft->GetNode(), -BobDistance);
  }
  if (!gachaImageSprites.empty()) ShowBanner(0);
  gachaImageTransform->SetKeepAspect(true);
  UIControlBase::Init();
}

void ElementGachaContents::SetGachaButtons() {
  using enum MasterGachaConsumeType;
  // Hiding every slot first lets this run again after the held currencies change, without leaving
  // an old button on screen.
  for (const GachaButton& slot : gachaButtons) slot.button->GetNode().SetActive(false);

  const auto gacha = MasterLoader::RequireGacha(gachaId);
  std::vector<Ref<Node>> shown;
  // Holding one ticket is enough, whatever the price: with a cost of 10 and 1 ticket held, the
  // ticket button still replaces the gem button.
  const bool takesTickets = gacha->ticketConsumeCost > 0 && HomeGachaPanel::GetHaveCurrency(Ticket) > 0;
  if (takesTickets) {
    shown.emplace_back(ShowCostButton(CostType::Ticket, Ticket));
  } else if (gacha->paidConsumeCost > 0) {
    shown.emplace_back(ShowCostButton(CostType::Jem, Jem));
  }
  if (gacha->moneyConsumeCost > 0) shown.emplace_back(ShowCostButton(CostType::Point, Point));
  const auto notes = Notes();
  ShowNote(notes.empty() ? std::nullopt : std::optional(notes.front()));

  if (shown.size() == 1) SetLocalX(*shown[0], 0);
  // The ticket or gem button was added first, so it takes the left place and the point button the
  // right.
  if (shown.size() == 2) {
    SetLocalX(*shown[0], FirstButtonX);
    SetLocalX(*shown[1], SecondButtonX);
  }
}

std::vector<ElementGachaContents::Note> ElementGachaContents::Notes() const {
  using enum MasterGachaConsumeType;
  const auto gacha = MasterLoader::RequireGacha(gachaId);
  std::vector<Note> notes;
  // A gem price is required too, since without one no gem button gave way and there is nothing to
  // explain.
  if (gacha->ticketConsumeCost > 0 && gacha->paidConsumeCost > 0 && HomeGachaPanel::GetHaveCurrency(Ticket) > 0) {
    notes.push_back(Note::TicketsFirst);
  }
  if (gacha->moneyConsumeCost > 0) notes.push_back(Note::PointsCome);
  return notes;
}

void ElementGachaContents::ShowNote(std::optional<Note> note) {
  // An empty optional equals no note, so passing none hides both lines.
  if (ticketsFirstNote) ticketsFirstNote->SetActive(note == Note::TicketsFirst);
  if (pointsNote) pointsNote->SetActive(note == Note::PointsCome);
}

// The slot is an index into gachaButtons, so that list must follow the order of CostType. A
// shortfall turns the held amount red, except for tickets, but the button is not disabled here: a
// click hands the gacha and currency to the draw callback.
Node& ElementGachaContents::ShowCostButton(CostType slot, MasterGachaConsumeType costType) {
  const GachaButton& parts = gachaButtons.at(static_cast<std::size_t>(slot));
  const int held = HomeGachaPanel::GetHaveCurrency(costType), price = HomeGachaPanel::GetCost(gachaId, costType);
  parts.button->GetNode().SetActive(true);
  parts.haveText->SetText(held < price && slot != CostType::Ticket ? TextUtil::RichTextRed(held)
                                                                   : std::to_string(held));
  HomeGachaPanel::ShowPrice(parts.imageNumber, price);
  RegisterClickFunction(parts.button, [this, costType] { gachaStartFunc(gachaId, costType); });
  return parts.button->GetNode();
}

// Builds three parallel columns, with one line per prize in each, so that the same line number
// means the same prize. Weights of 1 and 3 give 25.00 and 75.00. A weight of 1 in 20000 would be
// 0.005 and is raised to 0.01, so the shown rates need not add up to exactly 100.
void ElementGachaContents::BuildEmissionProbability(const std::vector<RowPtr<MasterGachaTable>>& prizes) {
  int sum = 0;
  for (const auto& prize : prizes) sum += prize->weight;

  emissionItems = emissionRarities = emissionRates = "";
  bool isAmongHeroes = false;
  for (const auto& prize : prizes) {
    const bool isHero = prize->prizeType == MasterGachaTablePrizeType::Chara;
    std::string tag;
    // A tag is written just where the list changes between heroes and items: hero, hero, item
    // gives an opening tag, nothing, then a closing tag. Each column gets the same tag, as each is
    // a separate text.
    if (isHero != std::exchange(isAmongHeroes, isHero)) tag = isHero ? ColorTag(characterTextColor) : "</color>";

    // The floor of 1 avoids a division by zero when the weights add up to 0.
    const float percent = static_cast<float>(prize->weight) * 100 / static_cast<float>(std::max(sum, 1));
    const std::string rate = fmt::format("{:.2f}", std::max(percent, LeastShownPercent));
    const std::string rarity = std::to_string(prize->rarity);
    emissionItems += tag + MasterLoader::GetGachaTableItemName(prize->GetMasterId()) + '\n';
    emissionRarities +=
        tag + MasterLoader::GetLocalizedText(TextId::GachaProbabilityDescriptionRarity, {rarity}) + '\n';
    emissionRates += tag + MasterLoader::GetLocalizedText(TextId::GachaProbabilityDescriptionRate, {rate}) + '\n';
  }
}

void ElementGachaContents::DispRateWindow() const {
  UIPopWindow::GachaProbabilityInstance()->StartWindow(emissionItems, emissionRarities, emissionRates,
                                                       MasterLoader::GetLocalizedText(TextId::GachaProbabilityTitle));
}

void ElementGachaContents::NextSlideGachaImage() {
  const std::size_t count = gachaImageSprites.size();
  if (count > 0) SlideGachaImage((currentGachaImageIndex + 1) % count, -IMAGE_WIDTH);
}

void ElementGachaContents::PrevSlideGachaImage() {
  const std::size_t count = gachaImageSprites.size();
  // The count is added before 1 is taken away because the index is unsigned: from 0 of 3 banners,
  // (0 + 3 - 1) % 3 gives 2.
  if (count > 0) SlideGachaImage((currentGachaImageIndex + count - 1) % count, IMAGE_WIDTH);
}

void ElementGachaContents::SlideGachaImage(std::size_t nextIndex, float offsetX) {
  if (IsSlideProducting()) return;
  Node& banner = gachaImageTransform->GetNode();
  nextGachaImageIndex = nextIndex;
  slideStartPosX = banner.LocalPosition().x;
  slideEndPosX = slideStartPosX + offsetX;
  slideProductionTime = autoScrolllingTime = 0;

  slideProductionImage = Node::Create("NextBanner", banner);
  slideProductionImage->SetLayer(banner.GetLayer());
  slideProductionImage->GetOrAddComponent<RectTransform>()->SetSizeDelta(banner.GetRect()->Size());
  // The picture is a child of the banner and travels with it. From 0 with an offset of -602 it
  // starts at 602, and reaches the banner's old place when the banner arrives at -602.
  slideProductionImage->SetLocalPosition({slideStartPosX - offsetX, 0, 0});
  const auto picture = slideProductionImage->AddComponent<Image>();
  picture->SetSprite(gachaImageSprites.at(nextIndex));
  picture->SetKeepAspect(true);
  ShowArrows(false);
}

void ElementGachaContents::EachFrame() {
  if (gachaImageSprites.size() > 1) {
    autoScrolllingTime += Time::Delta();
    // The timer keeps running during a slide, but a call made then is ignored, and StepSlide sets
    // it back to 0 at the end. The wait thus counts from the end of a slide.
    if (autoScrolllingTime > AUTO_SWITCH_IMAGE_TIME) NextSlideGachaImage();
  }
  if (IsSlideProducting()) StepSlide();
}

void ElementGachaContents::StepSlide() {
  slideProductionTime += Time::Delta();
  MoveBanner(Easing::QuintInOut(slideProductionTime, slideProductionDuration, slideStartPosX, slideEndPosX));
  if (slideProductionTime < slideProductionDuration + SlideRestSeconds) return;

  // The sprite swap, the jump back and the removal happen in one frame, so the view seems not to
  // change. Clearing the node's reference is what allows the next slide.
  ShowBanner(nextGachaImageIndex);
  MoveBanner(slideStartPosX);
  std::exchange(slideProductionImage, nullptr)->Destroy();
  ShowArrows(true);
  autoScrolllingTime = 0;
}

void ElementGachaContents::ShowArrows(bool shown) {
  arrowButtonRight->GetNode().SetActive(shown);
  arrowButtonLeft->GetNode().SetActive(shown);
}

void ElementGachaContents::ShowBanner(std::size_t index) {
  currentGachaImageIndex = index;
  gachaImageTransform->SetSprite(gachaImageSprites.at(index));
}

void ElementGachaContents::MoveBanner(float x) {
  const auto rect = gachaImageTransform->GetNode().GetRect();
  rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

}  // namespace home
