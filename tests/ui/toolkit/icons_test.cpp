/*
 * These tests cover item icons and the pool that keeps them for reuse, and the pictures that spell
 * out numbers. Icons are requested ahead, made over the following frames, handed out, released and
 * handed out again, and a reused icon must show nothing of its former use. The fixture initialises
 * the pool before each test and gives the icons a slot to stand in.
 */
#include "engine/ui/image.h"
#include "frame/widgets/ui_manager.h"
#include "playtest/screen_view.h"
#include "support/game_test.h"
#include "ui/toolkit/icons/icon_resource.h"
#include "ui/toolkit/icons/number_image_resource.h"
#include "ui/toolkit/icons/ui_icon_pool.h"

namespace ui {
namespace {

constexpr int Gem = 9, Gold = 11, NoRow = 7777;

struct Icons : test::StageTest {
  Icons() {
    pool->Initialize();
    // The fraction is there to be cut off: an icon created without a size takes 120 from this
    // width, where rounding would give 121.
    slot->AddComponent<RectTransform>()->SetSize({120.7f, 150});
  }

  Ref<UIIconPool> pool = UIIconPool::Instance();
  Ref<Node> slot = Node::Create("Slot", UIManager::Instance()->BaseContainer().DynamicPanel());
};

TEST_F(Icons, AreMadeAheadTenAFrameAndNeverBeyondThePoolsSize) {
  pool->Pool(Gem, 25);
  pool->Pool(Gold, 3);
  pool->Pool(NoRow, 1);
  // After the first frame 10 Gem icons are ready and 15 wait, after the second 20 and 5. The third
  // makes the last 5 and the 3 Gold ones, 28 in all, and the row that does not exist adds nothing.
  for (const int ready : {10, 20, 28}) {
    RunFrames();
    EXPECT_EQ(pool->GetPoolingCount(Gem) + pool->GetPoolingCount(Gold), ready);
    EXPECT_EQ(pool->GetWaitingPoolCount(Gem), std::max(0, 25 - ready));
  }

  const auto spare = IconResource::CreateIcon(slot, Gold);
  // With the limit per frame raised to 1000, one frame deals with all 700 requests. The 3 Gold
  // icons take up part of the pool's size, and what no longer fits is dropped instead of left
  // waiting.
  pool->ChangePoolingLimitCount(1000);
  pool->Pool(Gem, 700);
  RunFrames();
  EXPECT_EQ(pool->GetPoolingCount(Gem), UIIconPool::POOL_ICON_MAX - 3);
  EXPECT_EQ(pool->GetWaitingPoolCount(Gem), 0);
  // The pool is full, so a released icon finds no room and is destroyed.
  IconResource::ReleaseUIIcon(spare);
  RunFrames();
  EXPECT_FALSE(spare);

  pool->Reset();
  RunFrames();
  EXPECT_EQ(pool->GetNode().ChildCount(), 0);
  EXPECT_FALSE(pool->IsPooledCountMax());
  EXPECT_FALSE(IconResource::CreateIconTryPool(slot, Gem)) << "the template is forgotten";
}

TEST_F(Icons, ComeBackFromThePoolAsNew) {
  // `CreateIconByPool` gives nothing while the pool is empty, whereas `CreateIconTryPool` then
  // makes a new icon, unless the id has no row.
  EXPECT_FALSE(IconResource::CreateIconByPool(slot, Gold));
  EXPECT_FALSE(IconResource::CreateIconTryPool(slot, NoRow));
  const auto icon = IconResource::CreateIconTryPool(slot, Gold);
  EXPECT_EQ(icon->GetRect().Size(), Vector2(120, 150));

  int taps = 0;
  icon->GetButton()->onClick.Add([&taps] { ++taps; });
  icon->SetLevel(12);
  icon->Show(/*withText=*/true, /*withButton=*/true);
  Play("expect UIIcon Lv.12\ntap UIIcon");
  // From here to the release the icon is changed in ways that its next user must not see:
  // disabled, faded and anchored to a corner, besides its level text and its listener.
  icon->SetButtonInteractable(false);
  icon->GetCanvasGroup()->SetAlpha(0.2f);
  icon->GetRect().SetAnchors({0, 1}, {0, 1});
  RunFrames();
  IconResource::ReleaseUIIcon(icon);

  // Getting the very same icon back is what gives the checks below their meaning, as a new one
  // would pass them anyway.
  EXPECT_EQ(IconResource::CreateIconByPool(slot, Gold, 64, 64), icon);
  EXPECT_EQ(icon->GetNode().LocalPosition(), Vector3::Zero);
  EXPECT_EQ(icon->GetCanvasGroup()->Alpha(), 1);
  EXPECT_EQ(icon->GetComponentInChildren<Image>()->Tint(), Color::White);
  EXPECT_EQ(playtest::VisibleText("UIIcon"), "");
  EXPECT_TRUE(icon->GetButton()->IsInteractable());
  icon->EnableButton();
  Play("tap UIIcon");
  // The one tap is from before the release: the second reached a working button, but the old
  // listener was gone.
  EXPECT_EQ(taps, 1);
}

TEST_F(Icons, ShowOnlyWhileTheyReachIntoTheirBand) {
  const auto icon = IconResource::CreateIcon(slot, Gold, 100, 100);
  const auto isShownAt = [&icon](float y) {
    icon->GetRect().SetAnchoredPosition({0, y});
    // Moving the icon does not update it here, so the check is called by hand. The button must be
    // enabled exactly while the icon is shown.
    icon->CheckDummyRootActive();
    const bool shown = icon->DummyRootRectTransform()->GetNode().IsActiveSelf();
    EXPECT_EQ(icon->GetButton()->IsEnabled(), shown) << y;
    return shown;
  };
  // The slot is 150 high and the icon 100, so they stop touching when their middles are 75 + 50 =
  // 125 apart: 124 shows and 126 does not, above as well as below.
  icon->SetClipRect(*slot->GetRect());
  for (const float side : {1.0f, -1.0f}) {
    EXPECT_FALSE(isShownAt(126 * side));
    EXPECT_TRUE(isShownAt(124 * side));
  }
  icon->ResetClip();
  for (const float side : {1.0f, -1.0f}) {
    EXPECT_FALSE(isShownAt(700 * side));
    EXPECT_TRUE(isShownAt(680 * side));
  }
}

TEST_F(Icons, NumbersStandInCellsFromTheirAnchor) {
  using namespace NumberImageResource;
  using enum NumberImageType;
  // Cells are 28 wide. Three of them around the middle have their centres at -28, 0 and 28, so the
  // number starts at -28; from the right anchor it starts three whole cells back, at -84.
  EXPECT_EQ(SetCreateNumberSprite(slot, "123", Gacha)->LocalPosition(), Vector3(-28, 0, 0));
  EXPECT_EQ(SetCreateNumberSprite(slot, "123", Gacha, NumberImageAnchor::Right)->LocalPosition(), Vector3(-84, 0, 0));
  EXPECT_EQ(CreateNumberSprite("0123456789/", Gacha)->ChildCount(), 11);
  // Eleven characters give ten pictures, since this type has none for the slash.
  EXPECT_EQ(CreateNumberSprite("0123456789/", ShopSilver)->ChildCount(), 10);

  const auto gapped = CreateNumberSprite("1/2", ShopGold, /*grayedOut=*/true);
  // The second child is the 2, as the slash gets no node, yet its cell stays empty: 2 * 28 = 56.
  EXPECT_EQ(gapped->Child(1)->LocalPosition().x, 56);
  EXPECT_EQ(gapped->Child(1)->GetComponent<Image>()->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace
}  // namespace ui
