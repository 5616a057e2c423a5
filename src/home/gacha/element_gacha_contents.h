#pragma once

#include <optional>
#include <vector>

#include "data/master/rows/table_list.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/gacha/home_gacha_panel.h"

namespace home {

/// One gacha of the `HomeGachaPanel`: its sliding banners, its rates and the ways to pay for it.
class ElementGachaContents final : public UIControlBase {
 public:
  enum class CostType { Jem, Ticket, Point };

  struct GachaButton {
    Ref<Button> button;
    Ref<Text> haveText;
    Ref<Node> imageNumber;
    FIELDS(button, haveText, imageNumber)
  };

  static constexpr float IMAGE_WIDTH = 602;
  static constexpr float AUTO_SWITCH_IMAGE_TIME = 5;

  /// The lines that a row may say under its buttons: why the gem button gave way to tickets, and where gacha points
  /// come from.
  enum class Note { TicketsFirst, PointsCome };

  void Init(int id, HomeGachaPanel::DrawAction drawAction);
  /// Tickets take the place of gems whenever any are held. Says the first of its notes.
  void SetGachaButtons();
  /// What it could say, the more needed first; it has room for one.
  std::vector<Note> Notes() const;
  /// Says that note, which must be one of its `Notes`, or none.
  void ShowNote(std::optional<Note> note);
  void BuildEmissionProbability(const std::vector<RowPtr<MasterGachaTable>>& prizes);
  void DispRateWindow() const;

  void NextSlideGachaImage();
  void PrevSlideGachaImage();
  /// Ignored during a slide.
  void SlideGachaImage(std::size_t nextIndex, float offsetX);
  bool IsSlideProducting() const { return static_cast<bool>(slideProductionImage); }

 private:
  using UIControlBase::Init;

  void EachFrame() override;

  Node& ShowCostButton(CostType slot, MasterGachaConsumeType costType);
  void ShowArrows(bool shown);
  void ShowBanner(std::size_t index);
  void MoveBanner(float x);
  void StepSlide();

  Ref<Image> gachaImageTransform;
  /// By `CostType`.
  std::vector<GachaButton> gachaButtons;
  Ref<Button> emissionRateButton, arrowButtonRight, arrowButtonLeft;
  Color characterTextColor{1, 0.92f, 0.016f, 1};
  float slideProductionDuration = 1.25f;
  /// The lines of `Note`, under the buttons.
  OptionalRef<Node> ticketsFirstNote, pointsNote;
  FIELDS(gachaImageTransform, gachaButtons, emissionRateButton, arrowButtonRight, arrowButtonLeft, characterTextColor,
         slideProductionDuration, ticketsFirstNote, pointsNote)

  std::vector<std::shared_ptr<Sprite>> gachaImageSprites;
  HomeGachaPanel::DrawAction gachaStartFunc;
  int gachaId = 0;
  std::string emissionItems, emissionRarities, emissionRates;

  Ref<Node> slideProductionImage;
  float slideProductionTime = 0, slideStartPosX = 0, slideEndPosX = 0;
  std::size_t currentGachaImageIndex = 0, nextGachaImageIndex = 0;
  float autoScrolllingTime = 0;
};

}  // namespace home
