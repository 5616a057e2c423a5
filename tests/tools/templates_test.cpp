/*
 * Expands templates written in JSON against a small style and a constant, then compares the result
 * or the message of a mistake. Some mistakes show while expanding, others only when the expanded
 * text is decoded and checked as a template, so the second test runs all these steps in one go.
 */
#include <gmock/gmock.h>

#include "content_compiler/template_expander.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"

namespace content {
namespace {

using engine::ParseJson;

// Has one reference to a node and one to another template, so that both kinds can be left unbound
// or misdirected.
struct Spawner : engine::Component {
  engine::Ref<engine::Node> point;
  std::shared_ptr<engine::Template> spawned;
  FIELDS(point, spawned)
};
// Makes the name usable in templates; without it, Spawner would be refused just like the misspelt
// Spawnre.
REGISTER_COMPONENT(Spawner)

engine::Json Expand(const char* text) {
  // A new expander for each call, so "Test" is never defined twice.
  TemplateExpander expander;
  expander.DefineConstant("big", 2);
  expander.Define("Card", ParseJson(R"({"params": {"kind": "plain"}, "tag": "$kind", "layer": 1,
                                        "children": [{"name": "Face", "scale": 1, "active": false}]})"));
  expander.Define("Test", ParseJson(text));
  return expander.Expand("Test");
}

// {n} counts the repeats from 1, and $item passes red or blue through "kind" into the tag. The
// null removes the style's layer, and @big turns the scale of Face from 1 into 2 while its
// "active" stays.
TEST(Templates, UseStylesWithParametersChangesAndRepeats) {
  EXPECT_EQ(Expand(R"({"children": [{"repeat": ["red", "blue"], "name": "Card{n}", "use": "Card",
                       "with": {"kind": "$item"}, "layer": null, "set": {"Face": {"scale": "@big"}}}]})"),
            ParseJson(R"({"children": [
              {"tag": "red", "children": [{"name": "Face", "scale": 2, "active": false}], "name": "Card1"},
              {"tag": "blue", "children": [{"name": "Face", "scale": 2, "active": false}], "name": "Card2"}]})"));
}

TEST(Templates, MistakesAreNamed) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"use": "Crad"})", "there is no style or template \"Crad\""},
      {R"({"use": "Test"})", "uses itself"},
      {R"({"use": "Card", "with": {"knid": 1}})", "with.knid: unknown parameter"},
      {R"({"use": "Card", "set": {"Back": {}}})", "set.Back: no such node"},
      {R"({"name": "A", "Spawnre": {}})", "A.Spawnre: unknown component"},
      {R"({"name": "A", "Spawner": {}})", "A.Spawner.point: unbound field"},
      {R"({"name": "A", "Spawner": {"point": "B"}})", "A.Spawner.point: nothing of the right type at \"B\""},
      {R"({"name": "A", "Spawner": {"point": ".", "spawned": "X"}})", "spawned: there is no template \"X\""},
  };
  for (const auto& c : cases) {
    const auto check = [&c] {
      // The callback denies that any template exists, which is what makes "X" unknown. That case
      // binds its point to ".", so that it gets as far as "spawned".
      engine::Template::Decode("Test", Expand(c.text).dump())->Check([](auto, auto) { return false; });
    };
    EXPECT_THAT(check, testing::ThrowsMessage<engine::JsonError>(testing::HasSubstr(c.message)));
  }
}

}  // namespace
}  // namespace content
