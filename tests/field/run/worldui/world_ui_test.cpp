/*
 * Puts texts, item labels and health gauges into the in-world container, steps it by hand and
 * reads back from the widget tree what shows and where. The step given to OnUpdate is the time
 * that passes, so a step of 0 lays widgets out without ageing them; the test of the shaken gauge
 * runs engine frames as well. Questions of overlap come down to rectangles in layout units, which
 * AreaOf works out from what a widget prints. Cases of one table share a container, so each pass
 * must clear its texts, labels or bodies before the next, or leftovers would be counted or push
 * the new ones aside.
 */
#include "field/run/worldui/world_ui_test.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "field/run/worldui/field_character_marker.h"
#include "field/run/worldui/field_character_ui_controller.h"
#include "field/run/worldui/field_character_ui_hp_gauge.h"
#include "field/run/worldui/field_character_ui_text.h"
#include "field/run/worldui/field_object_ui_following_text.h"
#include "support/near.h"

namespace field {
namespace {

using Condition = FieldCharacterStatusCondition;
using Floating = FieldCharacterUIText;
using Gauge = FieldCharacterUIHpGauge;

class WorldUI : public WorldUITest {
 protected:
  // One node is passed for all three that Init takes, so a test places the whole character by
  // moving that node. The maximum is fixed at 100, so hp reads as a percentage: 40 gives a slider
  // value of 0.4.
  template <class Controller>
  Ref<Controller> AddCharacter(int hp) {
    const auto body = Node::Create("Body");
    const auto controller = body->AddComponent<Controller>();
    controller->Init(container, body, body, body);
    controller->CreateHpGauge(hp, 100);
    return controller;
  }

  /// What a text shows, and a gauge with its number, in layout units from the middle.
  static Rect AreaOf(const Component& widget) {
    const RectTransform& rect = widget.GetRect();
    const Vector2 at = rect.AnchoredPosition();
    Vector2 half = rect.Size() / 2;
    // A text's rect may be much larger than its print, so the printed size is used, capped at the
    // rect and scaled with the node. A print of 60 by 20 in a rect of 200 by 40 at scale 0.5 gives
    // a half size of 15 by 5.
    if (const auto text = widget.GetComponent<Text>()) {
      half =
          Vector2{std::min(text->PreferredWidth(), rect.Size().x), std::min(text->PreferredHeight(), rect.Size().y)} *
          widget.GetNode().LocalScale().x / 2;
    }
    Rect area = Rect::Between(at - half, at + half);
    // A gauge's number is a child, so its position is added to the gauge's own. Its printed width
    // is not capped, because a long number may reach past the bar; the union then covers both.
    if (const auto number = widget.GetNode().Find("Hp")) {
      const Vector2 over = at + number->GetRect()->AnchoredPosition();
      const Vector2 halfNumber{number->GetComponent<Text>()->PreferredWidth() / 2, number->GetRect()->Size().y / 2};
      area = area.Union(Rect::Between(over - halfNumber, over + halfNumber));
    }
    return area;
  }

  // The colour is told by which sprite fills the bar, so a tint on the image would not count.
  static bool IsRed(const Gauge& gauge) {
    return gauge.GetNode().Find("Fill")->GetComponent<Image>()->GetSprite() == Assets::Get<Sprite>("Field/GaugeRed");
  }
};

TEST_F(WorldUI, ATextSaysWhatHappenedInItsColour) {
  // The second value picks the form. A number is a change in health, printed without its sign, so
  // -125 reads 125; a third value of true adds the "!" to damage but not to a heal. A bool there
  // gives a word instead, and the third value chooses between Miss and Blocked. Where fire and
  // poison are both set, the colour is fire's.
  const struct {
    FieldCharacterUITextInfo info;
    const char* text;
    Color color;
  } cases[] = {
      {{true, -125}, "125", Floating::NormalDamageColor},
      {{true, -125, true}, "125!", Floating::NormalDamageColor},
      {{false, 30, true}, "30", Floating::HealColor},
      {{true, -7, Condition::SlipFire | Condition::SlipPoison}, "7", Floating::FireSlipColor},
      {{true, -7, Condition::Stun}, "7", Floating::PoisonSlipColor},
      {{true, true, false}, "Miss", Floating::MissColor},
      {{true, true, true}, "Blocked", Floating::InvalidColor},
  };
  for (const auto& c : cases) {
    container->ShowText(c.info, {}, 0, 0);
    const auto shown = Shown<Floating>();
    ASSERT_EQ(shown.size(), 1u) << c.text;
    EXPECT_EQ(TextOf(*shown[0]), c.text);
    EXPECT_EQ(shown[0]->GetComponent<Text>()->GetColor(), c.color) << c.text;
    // Ends this text, since the next pass expects exactly one to show.
    container->OnUpdate(Floating::ShowDuration);
  }
}

TEST_F(WorldUI, AHealDriftsUpTheFieldAndFadesWhileDamageShrinksOnTheSpot) {
  // The offsets 1 and 2 are added to x and z, so the heal starts at (2, 0, 2). Half a second later
  // it is expected at (2, 0, 3), one unit further up the field.
  container->ShowText({false, 30}, {1, 0, 0}, 1, 2);
  container->ShowText({true, -30}, {}, 0, 0);
  container->OnUpdate(0.5f);
  const auto shown = Shown<Floating>();
  ASSERT_EQ(shown.size(), 2u);
  const auto uiCamera = container->GetComponentInChildren<Camera>();
  // The text lies under the UI camera and the field point under the main one, so their world
  // positions cannot be compared. Equal viewport points mean the same place on the screen.
  EXPECT_TRUE(test::Near(uiCamera->WorldToViewportPoint(shown[0]->GetNode().Position()),
                         Camera::Main()->WorldToViewportPoint({2, 0, 3}), 0.005f));
  EXPECT_NEAR(shown[0]->GetComponent<Text>()->Alpha(), 0.5f, 1e-3f);
  // One second of 1.5 is left, which gives 2/3. The damage text was shown second and is read as
  // the second in the list.
  EXPECT_NEAR(shown[1]->GetNode().LocalScale().x, 2.0f / 3, 1e-3f);
}

TEST_F(WorldUI, ADamageNumberShrinksEachStepByTheShareOfItsTimeLeftAndEndsWithIt) {
  // Each step multiplies the scale by 0.0001 + 0.9999 x (time left / 1.5).
  const auto factor = [](float left) { return 0.0001f + 0.9999f * left / 1.5f; };
  // The scale depends on how the time is cut up, not just on how much has passed. Steps of 0.5,
  // 0.5 and 0.49 leave 1, 0.5 and 0.01 s, and the product is 0.6667 x 0.3334 x 0.0068, about
  // 0.0015. A single step of 1.49 multiplies once, by 0.0068. A step that reaches 1.5 exactly ends
  // the text just as one that passes it does.
  const struct {
    std::vector<float> steps;
    bool shows;
    float scale;
  } cases[] = {
      {{0.5f}, true, factor(1)},
      {{0.5f, 0.5f}, true, factor(1) * factor(0.5f)},
      {{0.5f, 0.5f, 0.49f}, true, factor(1) * factor(0.5f) * factor(0.01f)},
      {{0.5f, 0.5f, 0.5f}, false, 0},
      {{0.5f, 0.5f, 0.51f}, false, 0},
      {{1.49f}, true, factor(0.01f)},
      {{1.5f}, false, 0},
  };
  for (const auto& c : cases) {
    container->ShowText({true, -30}, {}, 0, 0);
    for (const float step : c.steps) container->OnUpdate(step);
    const auto shown = Shown<Floating>();
    ASSERT_EQ(shown.size(), c.shows ? 1u : 0u) << c.steps.size() << " steps, the last " << c.steps.back();
    if (c.shows) EXPECT_NEAR(shown[0]->GetNode().LocalScale().x, c.scale, 1e-4f) << c.steps.size() << " steps";
    // Texts that still show at the end of a row are finished here, so that they are not counted in
    // the next.
    container->OnUpdate(Floating::ShowDuration);
  }
  // Ties the formula to a plain number, as the rows above take their expected scales from the same
  // lambda.
  EXPECT_NEAR(factor(1) * factor(0.5f), 0.2223f, 1e-4f);

  // Frame by frame it stays on for the whole of its time, ever smaller, while a heal beside it scrolls for its 0.6 s.
  container->ShowText({true, -30}, {}, 0, 0);
  container->ShowText({false, 30}, {}, 0, 0);
  // Two texts show at first, so the damage is picked out by its colour. An empty Ref means that it
  // has gone, which the assertion in the loop catches before the Ref is used.
  const auto number = [this] {
    for (const auto& text : Shown<Floating>()) {
      if (text->GetComponent<Text>()->GetColor() == Floating::NormalDamageColor) return text;
    }
    return Ref<Floating>();
  };
  float scale = 1;
  // 88 frames are 1.467 s, just short of 1.5; frame 90 would fall on the end itself, where
  // rounding could decide either way. The heal is looked at in frame 30, at 0.5 s, and in frame
  // 37, at 0.617 s, for the same reason.
  for (int frame = 1; frame <= 88; ++frame) {
    container->OnUpdate(1.0f / 60);
    ASSERT_TRUE(number()) << frame;
    EXPECT_LT(number()->GetNode().LocalScale().x, scale) << frame;
    scale = number()->GetNode().LocalScale().x;
    if (frame == 30) EXPECT_EQ(Shown<Floating>().size(), 2u) << "the heal is still scrolling";
    if (frame == 37) EXPECT_EQ(Shown<Floating>().size(), 1u) << "the heal has ended";
  }
  EXPECT_LT(scale, 0.001f);
  // Four more frames bring the total to 92, or 1.533 s, clearly past the end.
  for (int frame = 0; frame < 4; ++frame) container->OnUpdate(1.0f / 60);
  EXPECT_TRUE(Shown<Floating>().empty());
}

TEST_F(WorldUI, TextsBeyondThePoolJoinIt) {
  // No update comes between the calls, so twelve texts are out at once. The exact count afterwards
  // shows that those made beyond the stock were kept and that none was put back twice.
  for (int i = 0; i < 12; ++i) container->ShowText({true, -1}, {}, 0, 0);
  container->OnUpdate(Floating::ShowDuration);
  EXPECT_EQ(container->GetComponentInChildren<FieldCharacterUITextPool>()->GetPoolCount(), 12);
}

TEST_F(WorldUI, ItemsThatFallTogetherEachShowALabelThatCanBeRead) {
  const struct {
    const char* where;
    bool byHero;
    Vector2 onScreen;                   // 0 to 1, where the first item lies
    std::vector<Vector3> fromTheFirst;  // in the field
  } cases[] = {
      {"two on one spot", false, {0.4f, 0.5f}, {{0, 0, 0}, {0, 0, 0}}},
      {"a boss's drops in a heap",
       false,
       {0.5f, 0.5f},
       {{0, 0, 0}, {0.3f, 0, 0.2f}, {-0.4f, 0, -0.1f}, {0.1f, 0, -0.3f}}},
      {"two by the right wall", false, {0.97f, 0.5f}, {{0, 0, 0}, {-0.2f, 0, 0}}},
      {"a heap under the top of the screen", false, {0.5f, 0.985f}, {{}, {}, {}}},
      {"two almost side by side", false, {0.5f, 0.5f}, {{0, 0, 0}, {2.45f, 0, 0}}},
      {"two under the hero's feet", true, {0.5f, 0.5f}, {{0, 0, 0}, {0.2f, 0, 0.1f}}},
  };
  for (const auto& c : cases) {
    Ref<FieldPlayerUIController> hero;
    if (c.byHero) hero = AddCharacter<FieldPlayerUIController>(100);
    container->OnUpdate(0);
    // The third coordinate is the distance from the camera, so the first item lies 20 units in
    // front of it at the given place on the screen.
    const Vector3 first = Camera::Main()->ViewportToWorldPoint({c.onScreen.x, c.onScreen.y, 20});
    if (hero) hero->GetNode().SetPosition(first);
    std::vector<Ref<FieldObjectUIFollowingText>> labels;
    for (const Vector3 offset : c.fromTheFirst) {
      const auto item = Node::Create("Item");
      item->SetPosition(first + offset);
      // The names are meant from the container's side: Release hands a label out and Retain takes
      // it back. What is released here must be retained at the end of the pass.
      labels.push_back(container->ReleaseFollowingText());
      labels.back()->Init(item, "Thunder Feather x4");
    }
    // The labels are laid out together, once the last has its item, so each can make room for the
    // others.
    container->OnUpdate(0);
    const Rect heroArea = hero ? AreaOf(*Shown<Gauge>().at(0)) : Rect{};
    const float halfScreen = labels[0]->GetNode().Parent()->GetRect()->Size().x / 2;
    for (size_t i = 0; i < labels.size(); ++i) {
      const Rect area = AreaOf(*labels[i]);
      // Layout positions count from the middle of the screen, so the larger of the two reaches
      // decides. An area from -100 to 60 reaches 100, which must not exceed half the screen's
      // width.
      EXPECT_LE(std::max(-area.x, area.Max().x), halfScreen) << c.where << ": label " << i << " off the screen";
      if (hero) EXPECT_FALSE(area.Overlaps(heroArea)) << c.where << ": label " << i << " on the hero's health";
      for (size_t j = i + 1; j < labels.size(); ++j) {
        // Side by side, two labels need a space between them not to read as one.
        const Rect other = AreaOf(*labels[j]);
        // Widens the other label by 12 on both sides but not in height: 100 to 180 becomes 88 to
        // 192. Labels in one row thus need a gap, while stacked ones only have to stay off each
        // other.
        const Rect spaced{other.x - 12, other.y, other.width + 24, other.height};
        EXPECT_FALSE(area.Overlaps(spaced)) << c.where << ": label " << i << " on or against label " << j;
      }
    }
    for (const auto& label : labels) container->RetainFollowingText(label);
    // The gauge has to go with its hero at once, because the next row takes the first gauge shown
    // for its own.
    if (hero) hero->GetNode().DestroyImmediate();
  }
}

// Where enemies fall in a crowd, the labels of what they drop, their gauges and the numbers of the last hits all show
// at once: none lies on another.
TEST_F(WorldUI, InACrowdLabelsGaugesAndNumbersEachStandClear) {
  const Vector3 spot = Camera::Main()->ViewportToWorldPoint({0.5f, 0.5f, 20});
  std::vector<Ref<FieldEnemyUIController>> enemies;
  for (const float x : {-0.6f, 0.0f, 0.6f}) {
    enemies.push_back(AddCharacter<FieldEnemyUIController>(100));
    enemies.back()->GetNode().SetPosition(spot + Vector3{x, 0, 0});
  }
  container->OnUpdate(0);
  for (const auto& enemy : enemies) container->ShowText({true, -250}, enemy->GetNode().Position(), 0, 0.5f);
  std::vector<Ref<FieldObjectUIFollowingText>> labels;
  for (const float x : {-0.3f, 0.3f}) {
    const auto item = Node::Create("Item");
    item->SetPosition(spot + Vector3{x, 0, 0.6f});
    labels.push_back(container->ReleaseFollowingText());
    labels.back()->Init(item, "Thunder Feather x4");
  }
  // One frame takes a number's scale only to about 0.99, so the overlaps are tested at nearly full
  // size.
  container->OnUpdate(1.0f / 60);

  std::vector<std::pair<std::string, Rect>> shown;
  for (const auto& gauge : Shown<Gauge>()) shown.emplace_back("a gauge", AreaOf(*gauge));
  for (const auto& number : Shown<Floating>()) shown.emplace_back("number " + TextOf(*number), AreaOf(*number));
  for (const auto& label : labels) shown.emplace_back("a label", AreaOf(*label));
  // Three gauges, three numbers and two labels. Without this count, a widget that failed to show
  // would pass the overlap checks unseen.
  ASSERT_EQ(shown.size(), 8u);
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      EXPECT_FALSE(shown[i].second.Overlaps(shown[j].second)) << shown[i].first << " on " << shown[j].first;
    }
  }
  for (const auto& label : labels) container->RetainFollowingText(label);
  container->OnUpdate(Floating::ShowDuration);
  for (const auto& enemy : enemies) enemy->GetNode().DestroyImmediate();
}

// Enemies that stand on each other each show a gauge that can be read: none lies on another, each stays right over
// its own enemy and no lower than it would alone, the nearest of a heap and one apart keep their places, and the next
// frame shows them where this one did.
TEST_F(WorldUI, InACrowdEachEnemysGaugeCanBeRead) {
  const Vector3 spot = Camera::Main()->ViewportToWorldPoint({0.5f, 0.5f, 20});
  // Enemies 0 and 1 share one spot exactly, so distance alone cannot order them. Enemy 3 has the
  // lowest z and is thus nearest to the camera, which looks up the field from z = -7. Enemy 6
  // stands 4 units to the side of the heap.
  const std::vector<Vector3> crowd = {{0, 0, 0},        {0, 0, 0},       {0.1f, 0, 0.05f}, {0.3f, 0, -0.1f},
                                      {-0.4f, 0, 0.2f}, {0.2f, 0, 0.3f}, {4, 0, 0}};
  constexpr size_t Nearest = 3, Apart = 6;
  // Each enemy's health tells its gauge.
  const auto hp = [](size_t enemy) { return 10 * static_cast<int>(enemy + 1); };
  // Finds a gauge by its slider, as enemy 2 has 30 of 100 and so shows 0.3. Neighbouring values
  // lie 0.1 apart, far more than the tolerance. If none fits, the throw ends the test rather than
  // let it compare a wrong area.
  const auto areaOf = [this, &hp](size_t enemy) {
    for (const auto& gauge : Shown<Gauge>()) {
      if (std::abs(gauge->GetComponentInChildren<Slider>()->Value() - static_cast<float>(hp(enemy)) / 100) < 1e-4f) {
        return AreaOf(*gauge);
      }
    }
    throw std::runtime_error("no gauge shows that health");
  };
  // Measures where each gauge stands with no other near, as the yardstick for the crowd. Each
  // enemy is destroyed before the next is added, or the second would already be moved aside.
  std::vector<Rect> alone;
  for (size_t i = 0; i < crowd.size(); ++i) {
    const auto enemy = AddCharacter<FieldEnemyUIController>(hp(i));
    enemy->GetNode().SetPosition(spot + crowd[i]);
    container->OnUpdate(0);
    alone.push_back(areaOf(i));
    enemy->GetNode().DestroyImmediate();
  }
  std::vector<Ref<FieldEnemyUIController>> enemies;
  for (size_t i = 0; i < crowd.size(); ++i) {
    enemies.push_back(AddCharacter<FieldEnemyUIController>(hp(i)));
    enemies.back()->GetNode().SetPosition(spot + crowd[i]);
  }
  container->OnUpdate(1.0f / 60);
  std::vector<Rect> shown;
  for (size_t i = 0; i < crowd.size(); ++i) shown.push_back(areaOf(i));
  for (size_t i = 0; i < crowd.size(); ++i) {
    // The centre may not shift sideways, and y is the lower edge, so the one way out of an overlap
    // is upwards.
    EXPECT_NEAR(shown[i].Center().x, alone[i].Center().x, 0.01f) << "enemy " << i;
    EXPECT_GE(shown[i].y, alone[i].y - 0.01f) << "enemy " << i;
    for (size_t j = i + 1; j < crowd.size(); ++j) {
      EXPECT_FALSE(shown[i].Overlaps(shown[j])) << "the gauges of enemies " << i << " and " << j;
    }
  }
  EXPECT_NEAR(shown[Nearest].y, alone[Nearest].y, 0.01f);
  EXPECT_NEAR(shown[Apart].y, alone[Apart].y, 0.01f);
  container->OnUpdate(1.0f / 60);
  // The comparison is exact on purpose: a layout that started from last frame's moved places would
  // creep or swap gauges here, though nothing in the field has changed.
  for (size_t i = 0; i < crowd.size(); ++i) EXPECT_EQ(areaOf(i), shown[i]) << "enemy " << i << " in the next frame";
  for (const auto& enemy : enemies) enemy->GetNode().DestroyImmediate();
}

TEST_F(WorldUI, ALabelMovedAsideGoesBackOverItsItemOnceTheOtherIsPickedUp) {
  const auto item = Node::Create("Item");
  const auto first = container->ReleaseFollowingText();
  first->Init(item, "Frost Crystal x4");
  const auto second = container->ReleaseFollowingText();
  second->Init(item, "Thunder Feather x4");
  // Read after Init and before the first update, so this is the label's place over its item, not
  // yet moved aside for the other.
  const Vector2 over = second->GetRect().AnchoredPosition();
  container->OnUpdate(0);
  EXPECT_NE(second->GetRect().AnchoredPosition(), over);
  first->Hide();
  container->RetainFollowingText(first);
  container->OnUpdate(0);
  // Exact again: any part of the shift carried from one update to the next would leave the label
  // off its item.
  EXPECT_EQ(second->GetRect().AnchoredPosition(), over);
}

TEST_F(WorldUI, LevelUpRisesOverTheHerosHealthRatherThanAcrossIt) {
  const auto hero = AddCharacter<FieldPlayerUIController>(100);
  container->OnUpdate(0);
  const Rect health = AreaOf(*Shown<Gauge>().at(0));
  hero->ShowTextLevelUp();
  const auto text = Shown<FieldCharacterUILevelUpText>().at(0);
  // Looks at each step of the rise, not just at its end. The text's lower edge has to stay at or
  // above the top of the gauge together with its number, measured before the text appeared.
  for (float time = 0; time < Floating::ScrollDuration; time += 0.05f) {
    container->OnUpdate(0.05f);
    EXPECT_GE(AreaOf(*text).y, health.Max().y) << "after " << time << " s";
  }
}

TEST_F(WorldUI, AnItemsLabelStaysWholeOnTheScreenWhileItsItemCanBeSeen) {
  const auto uiCamera = container->GetComponentInChildren<Camera>();
  // A labelAt of 0 is no position but marks the rows where the label is pushed in against a wall.
  // Other rows give the place itself: an item at 1.2 is so far out that its label stays with it at
  // 1.2 and is not pulled back.
  const struct {
    const char* where;
    float itemAt;  // across the screen, 0 to 1
    float labelAt;
  } cases[] = {
      {"in the middle, over its item", 0.4f, 0.4f},
      {"by the right wall, pushed in", 0.99f, 0.0f},
      {"by the left wall, pushed in", 0.01f, 0.0f},
      {"just past the left wall, while half of it would show", -0.02f, 0.0f},
      {"out of sight, with its item", 1.2f, 1.2f},
  };
  for (const auto& c : cases) {
    const auto item = Node::Create("Item");
    item->SetPosition(Camera::Main()->ViewportToWorldPoint({c.itemAt, 0.5f, 20}));
    const auto label = container->ReleaseFollowingText();
    label->Init(item, "Frost Crystal x3");
    container->OnUpdate(0);
    const float at = uiCamera->WorldToViewportPoint(label->GetNode().Position()).x;
    const float halfScreen = label->GetNode().Parent()->GetRect()->Size().x / 2;
    // Half the text's width as a share of the screen's width, to match viewport units. A text 80
    // wide on a screen 800 wide gives 0.05.
    const float halfText = label->GetComponent<Text>()->PreferredWidth() / 2 / (2 * halfScreen);
    if (c.labelAt > 0) {
      EXPECT_NEAR(at, c.labelAt, 1e-3f) << c.where;
    } else {
      const float margin = FieldObjectUIFollowingText::ScreenMargin / (2 * halfScreen);
      // Takes the gap on whichever side is smaller, so one check serves both walls. With the label
      // at 0.94 and a half width of 0.05, the gaps are 0.89 and 0.01, and 0.01 is compared with
      // the margin.
      EXPECT_NEAR(std::min(at - halfText, 1 - at - halfText), margin, 1e-3f) << c.where;
    }
    container->RetainFollowingText(label);
  }
}

TEST_F(WorldUI, AnItemsLabelStandsAboveTheHeroRatherThanOnHim) {
  // The hero is not moved from where his node is created, and the items' positions below are
  // chosen around that spot.
  AddCharacter<FieldPlayerUIController>(100);
  const RectTransform& gauge = Shown<Gauge>().at(0)->GetRect();
  const struct {
    const char* where;
    Vector3 item;
    bool moves;
  } cases[] = {
      {"under his feet", {0, 0, 0}, true},
      {"just before him", {0.4f, 0, 0.8f}, true},
      {"well away from him", {3, 0, 3}, false},
  };
  for (const auto& c : cases) {
    const auto item = Node::Create("Item");
    item->SetPosition(c.item);
    const auto label = container->ReleaseFollowingText();
    label->Init(item, "Frost Crystal x3");
    // The label's place before an update can move it, against which both outcomes are judged.
    const Vector2 over = label->GetRect().AnchoredPosition();
    container->OnUpdate(0);
    const Vector2 at = label->GetRect().AnchoredPosition();
    EXPECT_FLOAT_EQ(at.x, over.x) << c.where;
    if (c.moves) {
      const float labelBottom = at.y - label->GetComponent<Text>()->PreferredHeight() / 2;
      // The top of the health is taken as 33 units above the gauge's anchor. With the anchor at y
      // = 100, the label's printed lower edge must be at 133 or higher.
      const float healthTop = gauge.AnchoredPosition().y + 17 + 16;
      EXPECT_GE(labelBottom, healthTop) << c.where;
    } else {
      EXPECT_FLOAT_EQ(at.y, over.y) << c.where;
    }
    container->RetainFollowingText(label);
  }
}

TEST_F(WorldUI, AnEnemysNumberStepsAsideFromTheHeroWhileHisOwnStaysOnHim) {
  AddCharacter<FieldPlayerUIController>(100);
  const RectTransform& gauge = Shown<Gauge>().at(0)->GetRect();
  const struct {
    const char* whose;
    bool forEnemy;
    float offsetX;  // in the field, from the hero
    bool movesLeft, movesRight;
  } cases[] = {
      {"an enemy's, a little to his left", true, -0.3f, true, false},
      {"an enemy's, a little to his right", true, 0.3f, false, true},
      {"the hero's own", false, 0.3f, false, false},
  };
  for (const auto& c : cases) {
    container->ShowText(FieldCharacterUITextInfo(c.forEnemy, -200), {0, 1, 0}, c.offsetX, 0);
    const auto number = Shown<Floating>().back();
    // Where the number was first put. The hero's own must still be there after the update.
    const float over = number->GetRect().AnchoredPosition().x;
    container->OnUpdate(0);
    const float at = number->GetRect().AnchoredPosition().x;
    const float halfWidth = number->GetComponent<Text>()->PreferredWidth() / 2;
    const float heroX = gauge.AnchoredPosition().x;
    // The near edge counts, not the centre. A number 60 wide that gives way to the left must have
    // its centre at least 70 units from the hero's middle, 40 of them clear.
    if (c.movesLeft) EXPECT_LE(at + halfWidth, heroX - 40) << c.whose;
    if (c.movesRight) EXPECT_GE(at - halfWidth, heroX + 40) << c.whose;
    if (!c.movesLeft && !c.movesRight) EXPECT_FLOAT_EQ(at, over) << c.whose;
    // Takes the number away before the next row, which would otherwise find its spot partly taken.
    number->Stop();
  }
}

TEST_F(WorldUI, NumbersThatComeTogetherCanEachBeReadOffTheGauges) {
  const auto areaOf = AreaOf;
  using Info = FieldCharacterUITextInfo;
  const struct {
    const char* what;
    bool onHero;
    float upField;            // from the body
    std::vector<Info> shown;  // all at once on that spot
  } cases[] = {
      {"a burst on an enemy's gauge",
       false,
       0.5f,
       {{true, -200}, {true, -200}, {true, -200}, {true, -200}, {true, -200}}},
      {"a miss among an enemy's numbers",
       false,
       0,
       {{true, -32}, {true, true, false}, {true, -320}, {true, -32, true}}},
      {"the hero's own hits and a heal",
       true,
       1,
       {{false, -90}, {false, -1200}, {false, 40}, {false, -7, Condition::SlipFire}}},
  };
  for (const auto& c : cases) {
    // Held as the base class, so that the rest of the pass is the same for a hero and an enemy.
    Ref<FieldCharacterUIController> body;
    if (c.onHero) {
      body = AddCharacter<FieldPlayerUIController>(100);
    } else {
      body = AddCharacter<FieldEnemyUIController>(100);
    }
    container->OnUpdate(0);
    // The texts are asked for on one and the same spot with no update between them, so they would
    // lie on each other if nothing moved them.
    for (const Info& info : c.shown) container->ShowText(info, body->GetNode().Position(), 0, c.upField);
    container->OnUpdate(1.0f / 60);
    const auto numbers = Shown<Floating>();
    ASSERT_EQ(numbers.size(), c.shown.size()) << c.what;
    const Rect gauge = areaOf(*Shown<Gauge>().at(0));
    for (size_t i = 0; i < numbers.size(); ++i) {
      const Rect area = areaOf(*numbers[i]);
      EXPECT_FALSE(area.Overlaps(gauge)) << c.what << ": " << TextOf(*numbers[i]) << " on the gauge";
      for (size_t j = i + 1; j < numbers.size(); ++j) {
        EXPECT_FALSE(area.Overlaps(areaOf(*numbers[j])))
            << c.what << ": " << TextOf(*numbers[i]) << " on " << TextOf(*numbers[j]);
      }
    }
    container->OnUpdate(Floating::ShowDuration);
    body->GetNode().DestroyImmediate();
  }
}

TEST_F(WorldUI, ANumberStandsClearOfAGaugeAsItReadsNowNotAsItReadEarlierInTheFrame) {
  const auto ally = AddCharacter<FieldAllyUIController>(9);
  const auto gauge = Shown<Gauge>().at(0);
  container->OnUpdate(0);
  // Where a number stands, and how big it is, in layout units, from numbers shown a unit apart on the field.
  Vector2 half;
  // Shows a sample number and returns where it was put; it also leaves half the printed size in
  // half, which is used further down. The samples stand 5 or more units up the field, away from
  // the gauge.
  const auto layoutAt = [&](float offsetX, float offsetZ) {
    container->ShowText({false, -7}, ally->GetNode().Position(), offsetX, offsetZ);
    const auto number = Shown<Floating>().back();
    half = Vector2{number->GetComponent<Text>()->PreferredWidth(), number->GetComponent<Text>()->PreferredHeight()} / 2;
    return number->GetRect().AnchoredPosition();
  };
  // Across and up say how far one unit of either offset moves a number in the layout. They turn a
  // wanted layout position back into field offsets below.
  const Vector2 origin = layoutAt(0, 5), across = layoutAt(1, 5) - origin, up = layoutAt(0, 6) - origin;
  container->OnUpdate(Floating::ShowDuration);
  // Both values are divided by later, so they must not be 0, and their sign has to agree with
  // right and up.
  ASSERT_GT(across.x, 0);
  ASSERT_GT(up.y, 0);
  // A number far off, which has the container look at all that shows, before the health grows in the same frame
  // wider than the bar.
  container->ShowText({false, -7}, ally->GetNode().Position(), -4, 4);
  const Rect before = gauge->Area();
  ally->ChangeHp(9'999'999, 9'999'999);
  const Rect now = gauge->Area();
  // The test depends on this growth. The number is aimed 2 units right of the old edge, so a new
  // edge more than 6 units out is sure to reach into it.
  ASSERT_GT(now.Max().x, before.Max().x + 6);

  // Right of the gauge as it was, over its number as it is now.
  const Vector2 target{before.Max().x + 2 + half.x, now.Max().y - 4 + half.y};
  const Vector2 shift = target - origin;
  // Turns the shift into field offsets from the sample at (0, 5). A shift of (30, -60) with 20
  // units across and 15 up gives offsets of 1.5 and 1.
  container->ShowText({false, -7}, ally->GetNode().Position(), shift.x / across.x, 5 + shift.y / up.y);
  // Read without an update in between, so the place has to be right as soon as the number is
  // shown.
  const Vector2 at = Shown<Floating>().back()->GetRect().AnchoredPosition();
  const Rect area = Rect::Between(at - half, at + half);
  EXPECT_FALSE(area.Overlaps(now)) << "the number at " << area.x << ", " << area.y << " to " << area.Max().x << ", "
                                   << area.Max().y << "; the gauge at " << now.x << ", " << now.y << " to "
                                   << now.Max().x << ", " << now.Max().y;
}

TEST_F(WorldUI, TheHerosGaugeShakesAtAHitAndIsRedWhenLow) {
  const auto hero = AddCharacter<FieldPlayerUIController>(100);
  const auto gauge = Shown<Gauge>().at(0);
  const Vector3 rest = gauge->GetNode().Position();
  // Calls add up, as each goes on from the frame where the last one stopped. The second check thus
  // comes 17 frames after the hit.
  const auto isShakenAfter = [&](int frames) {
    RunFrames(frames);
    container->OnUpdate(0);
    return !test::Near(gauge->GetNode().Position(), rest);
  };
  hero->ChangeHp(30, 100);
  EXPECT_TRUE(IsRed(*gauge));
  EXPECT_EQ(TextOf(*gauge), "30");
  EXPECT_TRUE(isShakenAfter(2));
  EXPECT_FALSE(isShakenAfter(15));
  // 30 of 100 is still red and 31 is not, so the limit itself counts as low. Health rises here,
  // and a rise must not shake the gauge.
  hero->ChangeHp(31, 100);
  EXPECT_FALSE(IsRed(*gauge));
  EXPECT_FALSE(isShakenAfter(2));
}

TEST_F(WorldUI, AnAllyRevivedWhileItsGaugeFadesKeepsTheNewOne) {
  const auto ally = AddCharacter<FieldAllyUIController>(100);
  ally->Die();
  container->OnUpdate(0.5f);
  // The new gauge comes half a second into the fade of the old one. After a further second exactly
  // one gauge may show, with the new health, so the end of the old fade must not take it away.
  ally->CreateHpGauge(20, 100);
  container->OnUpdate(1);
  const auto shown = Shown<Gauge>();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(TextOf(*shown[0]), "20");
  EXPECT_FALSE(IsRed(*shown[0])) << "only crossing the line colours an ally's gauge";
}

TEST_F(WorldUI, AFadedEnemyGaugeServesTheNextEnemy) {
  AddCharacter<FieldEnemyUIController>(100)->Die();
  // Taken while the gauge is still fading, to compare it later with the one the next enemy gets.
  const auto first = Shown<Gauge>();
  container->OnUpdate(Gauge::FadeoutDuration);
  EXPECT_TRUE(Shown<Gauge>().empty());

  const auto next = AddCharacter<FieldEnemyUIController>(100);
  // Equal Refs mean the very same gauge was handed out again. Its fade had run to the end, so the
  // alpha must be set back to 1 or the next enemy's health would be invisible.
  EXPECT_EQ(Shown<Gauge>(), first);
  EXPECT_EQ(first.at(0)->GetComponent<Image>()->Alpha(), 1);
  // Here the body goes without Die, so there is no fade: the gauge must vanish at once, with no
  // update in between.
  next->GetNode().DestroyImmediate();
  EXPECT_TRUE(Shown<Gauge>().empty());
}

TEST_F(WorldUI, TheTargetMarkerRollsOnTheFloorHoweverItsParentTurns) {
  const auto body = Node::Create("Body");
  const auto node = Assets::Get<Template>(FieldCharacterMarker::EnemyMarkerResourcePath)->Instantiate(body);
  const auto marker = node->GetComponent<FieldCharacterMarker>();
  marker->Init();
  body->SetPosition({1, 2, 3});
  body->SetForward(Vector3::Back);
  marker->OnUpdate(1);
  // The body stands at height 2 and faces back, yet the marker lies at 0.1 over the floor and its
  // turn is counted in the world. Only x and z come from the body.
  EXPECT_TRUE(test::Near(node->Position(), {1, 0.1f, 3}));
  EXPECT_TRUE(test::Near(node->Forward(), Vector3::Right));
}

}  // namespace
}  // namespace field
