/*
 * Sends small types through the field macros to JSON text and back, and compares the text or the
 * bits. Ring gathers the harder kinds of field: a base class, enums, shared pointers, an optional
 * and a map with number keys. The later tests give bad, deeply nested or oversized texts and check
 * the error message or the refusal.
 */
#include "engine/core/fields.h"

#include <gmock/gmock.h>

#include <bit>
#include <nlohmann/json.hpp>

#include "engine/core/enum_names.h"
#include "engine/core/field_values.h"
#include "engine/core/random.h"
#include "engine/math/color.h"

namespace engine {
namespace {

// Metal has no ENUM_NAMES list and yet reads and writes by name, across a negative value and the
// gap at 0. Code lists its names, with values far apart.
enum class Metal { None = -1, Iron = 1, Gold = 2 };
enum class Code { Fine = 200, Broken = 3020000 };
ENUM_NAMES(Code, Fine, Broken)

struct Gem {
  int carats = 1;
  FIELDS(carats)
};

class Item {
 public:
  std::string name;

 private:
  FIELDS(name)
};

struct Ring : Item {
  Metal metal = Metal::Iron;
  Code code = Code::Fine;
  std::vector<std::shared_ptr<Gem>> gems;
  std::optional<Vector2> size;
  std::map<int, bool> slots;
  // The fields of Item come before these in the written text, so RingText must start with the
  // name.
  FIELDS_WITH(Item, metal, code, gems, size, slots)

  void OnAfterDeserialize() { isLoaded = true; }
  // Left out of the field list, so it never shows in the text; it proves that the hook ran after
  // reading.
  bool isLoaded = false;
};

constexpr const char* RingText =
    R"({"name":"a \"b\"\u000a","metal":2,"code":3020000,"gems":[{"carats":3},null],"size":{"x":0.1,"y":2.0},)"
    R"("slots":{"4":true}})";

TEST(Fields, ReadAndWriteTheSameText) {
  const auto ring = FromJsonText<Ring>(RingText);
  EXPECT_TRUE(ring.isLoaded);
  EXPECT_EQ(ToJsonText(ring), RingText);

  const std::string withNames = ToJsonText(ring, JsonWriter::Enums::AsNames);
  EXPECT_THAT(withNames, testing::HasSubstr(R"("metal":"Gold","code":"Broken")"));
  EXPECT_EQ(ToJsonText(FromJsonText<Ring>(withNames)), RingText);
  EXPECT_THAT(AllValuesOf<Metal>(), testing::ElementsAre(Metal::None, Metal::Iron, Metal::Gold));
}

TEST(Fields, ADeepCopySharesNothing) {
  const auto ring = FromJsonText<Ring>(RingText);
  const Ring copy = DeepCopy(ring);
  // The gems are shared pointers, so a plain copy of the ring would see this change too.
  ring.gems[0]->carats = 9;
  EXPECT_EQ(ToJsonText(copy), RingText);
}

TEST(Fields, EveryFloatComesBackBitForBit) {
  std::vector<std::uint32_t> patterns = {0x80000000, 0x7f800000, 0x7fa00001, 0xffffffff, 1, 0x15ae43fd, 0x7f7fffff};
  for (int i = 0; i < 20000; ++i) patterns.push_back(Random::Range(INT32_MIN, INT32_MAX));
  for (const std::uint32_t bits : patterns) {
    // Bits are compared rather than floats, since a NaN never equals itself and -0 equals 0.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(FromJsonText<float>(ToJsonText(std::bit_cast<float>(bits)))), bits);
  }
}

TEST(Fields, ErrorsNameTheField) {
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {R"({"gems": [{}, {"carats": "x"}]})", "gems.1.carats: expected a whole number, found string"},
      {R"({"gems": [{"carats": 3000000000}]})", "gems.0.carats: the number is out of range"},
      {R"({"metal": "Tin"})", "metal: unknown value \"Tin\""},
      {R"({"colour": 1})", "colour: unknown field"},
      {std::string(100000, '['), "nested too deeply"},
  };
  // Strict mode is what makes the unknown field an error; the default reading below skips it. In
  // the paths, list items go by their index from 0, so the second gem is gems.1.
  for (const auto& c : cases) {
    EXPECT_THAT([&] { FromJsonText<Ring>(c.text, ReadContext::Mode::Strict); },
                testing::ThrowsMessage<JsonError>(testing::StrEq(c.message)));
  }
  EXPECT_NO_THROW(FromJsonText<Ring>(R"({"colour": 1})"));
}

/// A text from a stranger is refused at its limits while it is parsed; keys count as values and as texts.
TEST(Fields, ATextBeyondItsLimitsIsRefusedWhileParsed) {
  // The container counts as a value too: a list of four texts makes 5 and fits, five texts make 6.
  // An object with two pairs makes 1 + 2 keys + 2 values = 5.
  constexpr JsonLimits Limits{.maxValues = 5, .maxTextBytes = 3};
  const struct {
    const char* text;
    bool fits;
  } cases[] = {
      {R"(["a", "b", "c"])", true},
      {R"(["a", "b", "c", "d"])", true},
      {R"(["a", "b", "c", "d", "e"])", false},
      {R"([[], [], [], {}])", true},
      {R"([[], [], [], {}, 1])", false},
      {R"({"a": 1, "b": 2})", true},
      {R"({"a": 1, "b": 2, "c": 3})", false},
      {R"(["ab"])", true},
      {R"(["abc"])", true},
      {R"(["abcd"])", false},
      {R"({"abc": 1})", true},
      {R"({"abcd": 1})", false},
  };
  for (const auto& c : cases) {
    if (c.fits) {
      EXPECT_NO_THROW(ParseJson(c.text, Limits)) << c.text;
    } else {
      EXPECT_THROW(ParseJson(c.text, Limits), JsonError) << c.text;
    }
  }
  EXPECT_EQ(FromJsonText<std::vector<std::string>>(R"(["ab", "abc"])", Limits).size(), 2U);
  EXPECT_THROW(FromJsonText<std::vector<std::string>>(std::string(100000, '['), Limits), JsonError);
}

}  // namespace
}  // namespace engine
