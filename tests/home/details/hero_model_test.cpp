/*
 * Follows the model that the hero pop-up keeps under the home's modeling camera, from a long press
 * in the collection to an immediate close. An ordinary close hides the loaded model, and opening
 * for the same hero shows that very node again.
 */
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "home/details/detail_hero_panel.h"
#include "home/home_test.h"
#include "ui/dialogs/ui_pop_window.h"

namespace home {
namespace {

using HeroPopup = test::HomeTest;

TEST_F(HeroPopup, KeepsItsModelOnlyWhenLoadedAndForTheSameHero) {
  EnterHome();
  EXPECT_EQ(Home().HomeModelingCamera()->GetNode().Name(), "HomeModelingCamera");
  const auto model = [] { return Home().HomeModelingCamera()->GetNode().Find("detailCharacter"); };
  const auto isSeen = [&model] { return model()->GetComponentInChildren<ModelRenderer>()->IsEnabled(); };
  Play("tap Collection \n wait 1.5 \n hold 104 370 1 \n expect DetailHeroPanel Rowan \n wait 1.5");
  const Ref<Node> first = model();
  EXPECT_TRUE(isSeen());
  Play("tap Close \n until-gone DetailHeroPanel");
  EXPECT_FALSE(isSeen());

  const auto popup = UIPopWindow::DetailHeroInstance();
  popup->OpenWindow();
  popup->SetDetail(/*masterHeroId=*/1, DetailHeroPanel::DisplayScene::ListDetail);
  EXPECT_EQ(model(), first);
  EXPECT_TRUE(isSeen());

  popup->SetDetail(/*masterHeroId=*/3, DetailHeroPanel::DisplayScene::ListDetail);
  RunFrames();
  // The reference empties once its node is destroyed, so another hero does not reuse the old
  // model.
  EXPECT_FALSE(first);
  EXPECT_TRUE(model());
  // This close comes right after the change of hero, and the new model must not stay behind.
  popup->ImmediatelyCloseWindow();
  RunFrames();
  EXPECT_FALSE(model());
}

}  // namespace
}  // namespace home
