#include "platform/web/page_scripts.h"

#include <duktape.h>
#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/app_info.h"
#include "platform/web/web_page.h"

namespace platform {

using namespace engine;

namespace {

constexpr std::string_view MessageScheme = "game:";

/// The page's objects, on top of `ask`. Texts cross as bytes, because the script engine does not hold them in UTF-8.
constexpr const char* Prelude = R"(
var window = this;
var host = { now: 0, timers: [], cookies: {}, elements: {} };

host.ask = function () {
  var answer = ask.apply(null, Array.prototype.map.call(arguments, function (argument) {
    return new TextEncoder().encode(String(argument));
  }));
  return answer === undefined ? null : new TextDecoder().decode(answer);
};
host.element = function (number) {
  return host.elements[number] || (host.elements[number] = new Element(number));
};
host.advance = function (milliseconds) {
  host.now += milliseconds;
  var due = host.timers.filter(function (timer) { return timer.time <= host.now; });
  host.timers = host.timers.filter(function (timer) { return timer.time > host.now; });
  due.forEach(function (timer) { timer.run(); });
};
host.click = function (number) {
  var link = host.element(number);
  if (link.dispatchEvent(new Event('click'))) window.location = link.href;
};

function setTimeout(run, milliseconds) { host.timers.push({ run: run, time: host.now + (milliseconds || 0) }); }

function Event(type) { this.type = type; this.defaultPrevented = false; }
Event.prototype.preventDefault = function () { this.defaultPrevented = true; };

function Element(number) { this.number = number; this.listeners = {}; }
Element.prototype = {
  get href() { return host.ask('resolve', this.getAttribute('href')); },
  getAttribute: function (name) { return host.ask('get', this.number, name); },
  setAttribute: function (name, value) { host.ask('set', this.number, name, value); },
  removeAttribute: function (name) { this.setAttribute(name, ''); },
  addEventListener: function (type, listener) { this.listeners[type] = (this.listeners[type] || []).concat(listener); },
  dispatchEvent: function (event) {
    event.target = this;
    (this.listeners[event.type] || []).forEach(function (listener) { listener.call(event.target, event); });
    return !event.defaultPrevented;
  }
};

var document = {
  URL: host.ask('url'),
  get cookie() {
    return Object.keys(host.cookies).map(function (name) { return name + '=' + host.cookies[name]; }).join('; ');
  },
  set cookie(text) {
    var pair = /^([^=;]+)=([^;]*)/.exec(text);
    if (pair) host.cookies[pair[1].trim()] = pair[2];
  },
  querySelectorAll: function (selector) { return JSON.parse(host.ask('select', selector)).map(host.element); },
  getElementById: function (id) {
    return this.querySelectorAll('[id]').filter(function (found) { return found.getAttribute('id') === id; })[0] || null;
  }
};
var navigator = { userAgent: host.ask('agent') };
var messageHandler = { postMessage: function (message) { host.ask('post', message); } };
Object.defineProperty(window, 'location', {
  get: function () { return { href: document.URL }; },
  set: function (address) { host.ask('go', address); }
});
)";

}  // namespace

PageScripts::PageScripts(WebPage& page)
    : page(page), context(duk_create_heap(nullptr, nullptr, nullptr, this, nullptr)) {
  if (!context) throw std::bad_alloc();
  duk_push_c_function(context, Ask, DUK_VARARGS);
  duk_put_global_string(context, "ask");
  Evaluate(Prelude);
}

PageScripts::~PageScripts() { duk_destroy_heap(context); }

void PageScripts::Evaluate(const std::string& script) {
  if (duk_peval_lstring(context, script.data(), script.size()) != 0) {
    Log::Error(fmt::format("A script failed in {}: {}", page.Url(), duk_safe_to_string(context, -1)));
  }
  duk_pop(context);
}

void PageScripts::Advance(float seconds) { Evaluate(fmt::format("host.advance({});", seconds * 1000)); }
void PageScripts::Click(int link) { Evaluate(fmt::format("host.click({});", link)); }

/// The script engine unwinds with `longjmp`, so no exception may leave this.
int PageScripts::Ask(duk_context* context) {
  duk_memory_functions heap;
  duk_get_memory_functions(context, &heap);
  try {
    std::vector<std::string> request;
    for (duk_idx_t i = 0; i < duk_get_top(context); ++i) {
      duk_size_t size = 0;
      const auto* const bytes = static_cast<const char*>(duk_get_buffer_data(context, i, &size));
      request.emplace_back(bytes, bytes + size);
    }
    const auto answer = static_cast<PageScripts*>(heap.udata)->Answer(request);
    if (!answer) return 0;
    std::ranges::copy(*answer, static_cast<char*>(duk_push_fixed_buffer(context, answer->size())));
    return 1;
  } catch (const std::exception&) {
    return DUK_RET_TYPE_ERROR;
  }
}

std::optional<std::string> PageScripts::Answer(const std::vector<std::string>& request) {
  const std::string& name = request.at(0);
  if (name == "url") return page.Url();
  if (name == "agent") return fmt::format("ThreeGates/{}", AppInfo::Version());

  const std::string& first = request.at(1);
  if (name == "resolve") return page.Resolve(first);
  if (name == "select") return fmt::format("{}", page.Select(first));
  if (name == "get") return page.Attribute(ParseInt(first).value(), request.at(2));

  if (name == "set") {
    page.SetAttribute(ParseInt(first).value(), request.at(2), request.at(3));
  } else if (name == "post") {
    messages.push_back(first);
  } else if (first.starts_with(MessageScheme)) {
    messages.push_back(first.substr(MessageScheme.size()));
  } else {
    destination = page.Resolve(first);
  }
  return std::nullopt;
}

}  // namespace platform
