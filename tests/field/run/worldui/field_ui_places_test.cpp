/*
 * Checks the search that shifts a box clear of the boxes already placed. FreeMoveAmong is first
 * held to moves worked out by hand, then serves as the yardstick for FieldUIPlaces, which must
 * give the same answer from the boxes it stores. Crowd feeds random boxes to both, keeping its
 * list in step with the places as boxes move, vanish and arrive between searches.
 */
#include "field/run/worldui/field_ui_places.h"

#include <gtest/gtest.h>

#include <random>

namespace field {
namespace {

const Rect Screen = Rect::Between({-360, -640}, {360, 640});
constexpr Rect Number{0, 0, 60, 40};

Rect At(Rect box, Vector2 at) { return {at.x, at.y, box.width, box.height}; }

TEST(FreeMoveAmong, StepsANumberToTheNearestPlaceThatCoversNothing) {
  // A move clears the overlap and leaves a gap of 2: with the gauge's top at 10, a box whose
  // bottom is at 5 rises by 5 + 2 = 7.
  const Rect gauge{-50, -10, 100, 20};
  const struct {
    const char* what;
    Rect box;
    std::vector<Rect> taken;
    // Empty when the box may stay, but also when no place is found.
    std::optional<Vector2> move;
  } cases[] = {
      {"clear of all", At(Number, {0, 100}), {gauge}, std::nullopt},
      {"just touching is clear", At(Number, {-30, 10}), {gauge}, std::nullopt},
      {"on the gauge's top edge, up by the overlap and the gap", At(Number, {-30, 5}), {gauge}, Vector2{0, 7}},
      {"low on the gauge, down", At(Number, {-30, -45}), {gauge}, Vector2{0, -7}},
      {"over its right end, across", At(Number, {40, -20}), {gauge}, Vector2{12, 0}},
      {"up would leave the screen, so down", At(Number, {-30, 590}), {Rect{-360, 580, 720, 40}}, Vector2{0, -52}},
      {"one step up is taken too, so the next",
       At(Number, {-30, 0}),
       {Rect{-100, -5, 200, 30}, Rect{-100, 27, 200, 20}, Rect{-100, -150, 200, 105}},
       Vector2{0, 49}},
  };
  // In the last case a rise of 27 lands on the second box, whose top at 47 asks for 49. Going down
  // would take 192 and going across 132, so 49 is the shortest.
  for (const auto& c : cases) EXPECT_EQ(FreeMoveAmong(c.box, Screen, c.taken), c.move) << c.what;
}

TEST(FreeMoveAmong, StaysPutInACrowdWithNoRoomNearby) {
  std::vector<Rect> crowd;
  for (int x = -6; x <= 6; ++x) {
    // Steps of 52 and 36 are smaller than the 60 by 40 box, so no hole is left. The crowd ends at
    // 9 x 36 + 40 = 364, below the screen's edge at 640: the free space there is too far away to
    // be offered.
    for (int y = -9; y <= 9; ++y) crowd.push_back(At(Number, {x * 52.0f, y * 36.0f}));
  }
  EXPECT_EQ(FreeMoveAmong(At(Number, {3, 3}), Screen, crowd), std::nullopt);
}

/// Boxes kept in the places and in a list of the same order, moved, removed and added back between searches.
class Crowd {
 public:
  explicit Crowd(unsigned seed) : random(seed) {}

  void Scatter(int count, float spread, float snap) {
    for (int i = 0; i < count; ++i) boxes.push_back({RandomBox(spread, snap), nextOrder++, FieldUIPlaces::None});
    for (auto& box : boxes) box.id = places.Put(box.id, &box, box.rect, box.order);
  }

  // Survivors must be put between BeginRound and Sweep. Erased boxes are not removed from the
  // places one by one; Sweep drops them because they were not put again.
  void Stir(float spread, float snap) {
    places.BeginRound();
    for (auto& box : boxes) {
      if (Chance(0.3f)) box.rect = RandomBox(spread, snap);
    }
    std::erase_if(boxes, [this](const Box&) { return Chance(0.1f); });
    // Erasing shifts the later boxes within the vector, so each is put with its new address as
    // owner.
    for (auto& box : boxes) box.id = places.Put(box.id, &box, box.rect, box.order);
    places.Sweep();
  }

  std::vector<Rect> InOrder(std::optional<Rect> first) const {
    std::vector<Rect> taken;
    if (first) taken.push_back(*first);
    for (const auto& box : boxes) taken.push_back(box.rect);
    return taken;
  }

  Rect RandomBox(float spread, float snap) {
    std::uniform_real_distribution<float> across(-spread, spread), size(20, 120);
    // A snap of 0 must skip the rounding, which would divide by it.
    const auto snapped = [snap](float at) { return snap > 0 ? std::round(at / snap) * snap : at; };
    return {snapped(across(random)), snapped(across(random) * 1.6f), snapped(size(random)), snapped(size(random) / 2)};
  }

  bool Chance(float share) { return std::uniform_real_distribution<float>(0, 1)(random) < share; }

  struct Box {
    Rect rect;
    std::uint64_t order;
    FieldUIPlaces::Id id;
  };
  // Reserved, so that the boxes stay where the places' owners point.
  std::vector<Box> boxes = [] {
    std::vector<Box> reserved;
    reserved.reserve(2000);
    return reserved;
  }();
  FieldUIPlaces places;
  std::minstd_rand random;
  std::uint64_t nextOrder = 1;
};

TEST(FieldUIPlaces, AnswersAsASearchOfEverythingOnShow) {
  const struct {
    const char* what;
    int count;
    float spread;
    float snap;  // 0 for anywhere; otherwise on a grid, so that many moves are as long as each other
  } cases[] = {
      {"a few, far apart", 5, 300, 0},
      {"a fight's worth", 60, 300, 0},
      {"a crowd, packed", 400, 250, 0},
      {"a crowd on a grid, with ties", 300, 300, 8},
      {"a tight crowd on a coarse grid", 200, 100, 20},
  };
  for (const auto& c : cases) {
    Crowd crowd(static_cast<unsigned>(c.count));
    crowd.Scatter(c.count, c.spread, c.snap);
    int moved = 0;
    for (int round = 0; round < 6; ++round) {
      for (int query = 0; query < 40; ++query) {
        const Rect box = crowd.RandomBox(c.spread, c.snap);
        const std::optional<Rect> hero =
            crowd.Chance(0.5f) ? std::optional(crowd.RandomBox(c.spread, c.snap)) : std::nullopt;
        // A random box can stick out of the screen, say from x 300 to 420 against an edge at 360;
        // the union keeps its starting place within bounds.
        const auto expected = FreeMoveAmong(box, Screen.Union(box), crowd.InOrder(hero));
        ASSERT_EQ(crowd.places.FreeMove(box, Screen.Union(box), hero), expected)
            << c.what << ", round " << round << ", search " << query;
        moved += expected.has_value();
      }
      crowd.Stir(c.spread, c.snap);
      crowd.Scatter(c.count / 10, c.spread, c.snap);
    }
    // Without a single move, both searches could agree on nothing but empty answers.
    EXPECT_GT(moved, 0) << c.what;
  }
}

TEST(FieldUIPlaces, ForgetsWhatWasRemovedOrSweptAndMeetsABoxBeyondItsGrid) {
  FieldUIPlaces places;
  // Owners are told apart by address, so their equal values do not matter.
  const int gauge = 0, number = 0, banner = 0;
  const Rect box = At(Number, {0, 0});
  auto gaugeId = places.Put(FieldUIPlaces::None, &gauge, At(Number, {10, 10}), 1);
  EXPECT_TRUE(places.FreeMove(box, Screen, std::nullopt));
  places.Remove(gaugeId, &number);
  EXPECT_TRUE(places.FreeMove(box, Screen, std::nullopt)) << "removed by another owner";
  places.Remove(gaugeId, &gauge);
  EXPECT_FALSE(places.FreeMove(box, Screen, std::nullopt)) << "removed";

  gaugeId = places.Put(FieldUIPlaces::None, &gauge, At(Number, {10, 10}), 1);
  places.BeginRound();
  // Only this box is put within the round, so Sweep drops the gauge.
  places.Put(FieldUIPlaces::None, &number, At(Number, {300, 300}), 2);
  places.Sweep();
  EXPECT_EQ(places.Count(), 1u);
  EXPECT_FALSE(places.FreeMove(box, Screen, std::nullopt)) << "swept";

  places.Put(FieldUIPlaces::None, &banner, Rect{-5000, -20, 10000, 30}, 3);
  const std::vector<Rect> taken = {At(Number, {300, 300}), Rect{-5000, -20, 10000, 30}};
  // The banner's top is at 10, so the box rises by 12.
  EXPECT_EQ(places.FreeMove(box, Screen, std::nullopt), FreeMoveAmong(box, Screen, taken));
  EXPECT_TRUE(places.FreeMove(box, Screen, std::nullopt));
}

TEST(FieldUIPlaces, MeetsBoxesWiderThanItsGridWhenThereAreNoOthers) {
  FieldUIPlaces places;
  const int first = 0, second = 0;
  const std::vector<Rect> banners = {Rect{-5000, -20, 10000, 200}, Rect{-5000, 400, 10000, 200}};
  places.Put(FieldUIPlaces::None, &first, banners[0], 1);
  places.Put(FieldUIPlaces::None, &second, banners[1], 2);
  const Rect box = At(Number, {0, 0});
  // Down takes 40 + 20 + 2 = 62, up 182.
  EXPECT_EQ(places.FreeMove(box, Screen, std::nullopt), FreeMoveAmong(box, Screen, banners));
  EXPECT_TRUE(places.FreeMove(box, Screen, std::nullopt));
}

TEST(FieldUIPlaces, KnowsWhenABoxIsNoNumber) {
  FieldUIPlaces places;
  const int owner = 0;
  const auto id = places.Put(FieldUIPlaces::None, &owner, Rect{NAN, 0, 10, 10}, 1);
  EXPECT_FALSE(places.IsFinite());
  // The same id replaces the NaN box, so the places must count as finite again.
  places.Put(id, &owner, Rect{0, 0, 10, 10}, 1);
  EXPECT_TRUE(places.IsFinite());
  EXPECT_FALSE(IsFiniteBox(Rect{0, 0, INFINITY, 1}));
}

}  // namespace
}  // namespace field
