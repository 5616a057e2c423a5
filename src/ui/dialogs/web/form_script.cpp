/*
 * Builds the JavaScript that fills in a web form by handing the values, as a JSON object, to a
 * fixed function.
 */
#include "ui/dialogs/web/form_script.h"

#include "engine/core/strings.h"
#include "protocol/operations.h"
#include "protocol/wire_text.h"

namespace ui {
namespace {

struct Form {
  std::vector<FormValue> fields;
  FIELDS(fields)
};

// Setting the attribute raises no event, so `input` and `blur` are dispatched for the page's own
// listeners.
constexpr const char* Filler = R"((function (form) {
  function fill() {
    var elements = form.fields.map(function (field) { return document.getElementById(field.id); });
    if (elements.indexOf(null) >= 0) return setTimeout(fill, 1000);
    elements.forEach(function (element, i) {
      element.setAttribute('value', form.fields[i].value);
      element.dispatchEvent(new Event('input', { bubbles: true }));
      element.dispatchEvent(new Event('blur'));
    });
  }
  setTimeout(fill, 1000);
}))";

}  // namespace

std::string ScriptThatFills(std::vector<FormValue> values) {
  // JSON is a script's literal but for these two line ends, which it leaves unescaped.
  const std::string json = protocol::ToWireText(Form{std::move(values)});
  const std::string literal = engine::ReplaceAll(engine::ReplaceAll(json, "\u2028", "\\u2028"), "\u2029", "\\u2029");
  // The filler is a function expression in parentheses, so adding an argument list in parentheses
  // calls it at once.
  return Filler + ('(' + literal + ");");
}

}  // namespace ui
