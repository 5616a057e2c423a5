/*
 * Runs the web view, its controller and its window against a small local HTTP server, with the
 * game itself running around them. Some tests open pages through a controller of their own to see
 * its callbacks; the others go through the window as the game does. Loading takes real requests on
 * another thread, so the tests run frames until a condition holds before they check the result.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "backend/bridges/web_view_controller.h"
#include "data/save/models.h"
#include "engine/core/log.h"
#include "engine/core/pending.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "frame/boot/app_version.h"
#include "platform/web/web_view_object.h"
#include "playtest/screen_view.h"
#include "support/game_test.h"
#include "ui/dialogs/web/form_script.h"
#include "ui/dialogs/web/web_view_window.h"

namespace backend {
namespace {

using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::MatchesRegex, testing::Not, testing::Pair;

/// Serves "/page", whose link fills the view; "/moved", which redirects there; and "/shaky", which fails twice.
class Site {
 public:
  Site() {
    const auto page = [](const httplib::Request&, httplib::Response& response) {
      response.set_content(
          R"(<input id="a"><input id="soon"><a style="display: block; height: 900px" href="next">On</a>)", "text/html");
    };
    http.Get("/page", page);
    http.Get("/next", [](const auto&, auto& response) { response.set_content("<p>Second page", "text/html"); });
    http.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/page"); });
    http.Get("/shaky", [this, page](const auto& request, auto& response) {
      // Requests 1 and 2 answer 503 and the third 200, all with the same body.
      response.status = ++shakyRequests > 2 ? 200 : 503;
      page(request, response);
    });
    // The system picks a free port, so Url works only after this.
    port = http.bind_to_any_port("127.0.0.1");
    listening = std::async(std::launch::async, [this] { return http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
  }
  // Ends the listening call, which the destructor of the future then waits for.
  ~Site() { http.stop(); }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  // Counted on the server's threads and read by the test's.
  std::atomic<int> shakyRequests = 0;

 private:
  httplib::Server http;
  int port = 0;
  // Declared after http so that it is destroyed first: its destructor waits for the thread that
  // still uses http.
  std::future<bool> listening;
};

struct WebView : test::StageTest {
  // Ends the game while the members below still exist; the base class would do so only after the
  // site is gone.
  ~WebView() override { player.reset(); }

  /// Puts a controller of the test's own in charge of the window's view.
  WebViewController& TakeOver() {
    window->GetNode().SetActive(true);
    // A second call replaces the earlier controller, so each case of a loop starts with a new one.
    return own.emplace(view, WebViewMargin::Create(view->GetRect(), *window->GetComponentInParent<Canvas>()));
  }

  void AwaitLoad() {
    RunUntil([this] { return view->Progress() == 100; });
    // Full progress comes from the view; the extra frames let the controller act on it.
    RunFrames(2);
  }

  Site site;
  Ref<WebViewWindow> window = UIWebViewWindow::WebViewWindowInstance();
  Ref<platform::WebViewObject> view = window->GetComponentInChildren<platform::WebViewObject>(Inactive::Include);
  std::optional<WebViewController> own;
};

TEST(WebInfo, ReadsCookiesWithoutTheirAttributes) {
  WebInfo info;
  // Semicolons, commas and ampersands all separate cookies. The path attribute and the bare word
  // are dropped, the space before b stays in its name, and the later of the two values for c wins.
  info.Read("WebInfo[url:http://a/][load:http://a/][ua:Agent][cookie:a=1; path=/; b=2,c=3&c=4;bare]");
  EXPECT_TRUE(info.IsLoaded());
  EXPECT_EQ(info.UserAgent, "Agent");
  EXPECT_THAT(info.Cookie, ElementsAre(Pair(" b", "2"), Pair("a", "1"), Pair("c", "4")));
}

TEST_F(WebView, ShowsOnlyTheStampedAddressThatWasAskedFor) {
  // The stamp follows "?" or, after an existing query, "&". The redirect loses it, so the address
  // reported for "/moved" is not the one asked for and the view stays hidden.
  const struct {
    const char *path, *reported;
    bool isShown;
  } cases[] = {
      {"/page", R"(.*/page\?2027010[0-9]{7})", true},
      {"/page?x=1", R"(.*/page\?x=1&2027010[0-9]{7})", true},
      {"/moved", ".*/page", false},
  };
  for (const auto& c : cases) {
    const Pending<WebInfo> info;
    TakeOver().Open(site.Url(c.path), info, nullptr, nullptr, nullptr, {}, false);
    AwaitLoad();
    EXPECT_THAT(info.Value().Url.value(), MatchesRegex(c.reported));
    EXPECT_EQ(view->GetVisibility(), c.isShown) << c.path;
  }
}

TEST_F(WebView, LoadsNothingButWebAddresses) {
  const Pending<std::string> failure;
  TakeOver().Open("file:///etc/hostname", nullptr, failure, nullptr, nullptr, {}, false);
  RunUntil([&] { return failure.IsFilled(); });
  EXPECT_FALSE(view->GetVisibility());
}

TEST_F(WebView, ReloadsAfterAPauseAndKeepsTheScript) {
  window->OpenCommon("Shaky", site.Url("/shaky"), ScriptThatFills({{"a", "kept"}}));
  RunUntil([this] { return site.shakyRequests == 1; });
  // Stops a tenth of a second before the reload is due, when the count must still be 1.
  RunSeconds(WebViewController::ReloadSeconds - 0.1f);
  EXPECT_EQ(site.shakyRequests, 1);
  // The script was handed over once, yet it has to fill the page that a reload brings.
  Play("expect WebView/Page kept");
}

TEST_F(WebView, FollowsALinkOrHandsItToTheBrowser) {
  std::vector<std::string> events, opened;
  Device::OnUrlOpened().Add([&](std::string_view url) { opened.emplace_back(url); });
  const auto note = [&](const std::string& event) { events.push_back(event); };

  TakeOver().Open(site.Url("/page"), nullptr, nullptr, nullptr, note, {}, /*limitInternalLink=*/true);
  // The link is a block 900 pixels high, so a tap in the middle of the screen hits it.
  Play("until WebView/Page\ntap 360 640");
  view->EvaluateJS("Game.call('file:///etc/');");
  RunFrames();
  // The callback hears of both addresses, but only the web address goes on to the browser.
  EXPECT_THAT(events, ElementsAre(site.Url("/next"), "file:///etc/"));
  EXPECT_THAT(opened, ElementsAre(site.Url("/next")));

  // Without the limit on links, the same tap loads the second page in the view itself.
  own->Open(site.Url("/page"), false, {});
  Play("until WebView/Page\ntap 360 640\nexpect WebView/Page Second page");
}

TEST_F(WebView, KeepsCookiesOutOfTheLog) {
  std::string log;
  Log::SetEnabled(true);
  const auto listener = Log::OnMessage().Add([&](LogLevel, std::string_view line) { log += line; });
  TakeOver().ReceiveMessage("WebInfo[url:http://a/][cookie:token=secret]");
  // The listener writes to a local string, so it must go before the test returns.
  Log::OnMessage().Remove(listener);
  // Finding the address proves that the message was logged at all; without that, the missing
  // cookie would prove nothing.
  EXPECT_THAT(log, AllOf(HasSubstr("http://a/"), Not(HasSubstr("secret"))));
}

TEST_F(WebView, TheMarginsAreInTheDevicesPixels) {
  // At half the resolution, margins measured in rendered pixels would come out half as large as
  // the expected ones.
  Screen::SetResolution(Screen::NativeSize().width / 2, Screen::NativeSize().height / 2);
  window->GetNode().SetActive(true);
  RunFrames();
  const auto margin = WebViewMargin::Create(view->GetRect(), *window->GetComponentInParent<Canvas>());
  // The canvas is 720 units wide. On a device 1440 pixels wide a unit is 2 pixels, so a view of
  // 680 units leaves 80 pixels of margin.
  const float pixelsPerUnit = static_cast<float>(Screen::NativeSize().width) / 720;
  EXPECT_NEAR(margin.Left + margin.Right, (720 - view->GetRect().Size().x) * pixelsPerUnit, 1);
  EXPECT_GT(margin.Top, margin.Bottom);
}

TEST_F(WebView, FillsTheInquiryForm) {
  // Set before the form opens, as the form is to show this id.
  LocalModelLoader::Instance().Player()->SetPlayerId("ABC123");
  window->OpenSupportForm();
  for (const std::string& value :
       {std::string("ABC123"), Device::Model(), Device::OperatingSystem(), AppVersion::GetAppVersion()}) {
    Play("expect WebView/Page " + value);
  }
  Play("shot form.png");
}

TEST_F(WebView, AFormIsFilledOnceAllFieldsExistWhateverTheValuesHold) {
  // Quotes, a backslash, a closing bracket and characters beyond ASCII would break a script that
  // pasted the value in unescaped; the line separator in the second value does the same job.
  const std::string device = R"(Bob's "PC" \'); 電話📱)";
  window->OpenCommon("Form", site.Url("/page"), ScriptThatFills({{"a", device}, {"late", "second\u2028"}}));
  Play("until WebView/Page\nwait 3");
  // The page has "a" but not yet "late", so even "a" must still be empty after three seconds.
  EXPECT_THAT(playtest::VisibleText("WebView/Page"), Not(HasSubstr("Bob")));
  // Renaming the field completes the form. The blur handler appends to what the input handler set,
  // so "input, blur" appears only if the events come in that order.
  view->EvaluateJS(R"(var late = document.getElementById('soon');
                      late.setAttribute('id', 'late');
                      late.addEventListener('input', function () { late.setAttribute('value', 'input'); });
                      late.addEventListener('blur', function () {
                        late.setAttribute('value', late.getAttribute('value') + ', blur');
                      });)");
  Play("expect WebView/Page " + device + "\nexpect WebView/Page input, blur");
}

TEST_F(WebView, TheWindowClosesOnlyAfterItsFadeInAndThenTellsOnce) {
  int closings = 0;
  // Registered before the window opens, this callback must not survive the opening.
  window->RegisterCallbackWhenWindowIsClosed([] { FAIL(); });
  window->OpenTerms();
  // Three frames end within the fade-in, so the CloseWindow that follows has no effect and the
  // terms still appear.
  RunFrames(3);
  window->CloseWindow();
  Play("expect WebView/Page Terms of Service\ntap Frame/Close\nuntil-gone WebViewWindow");

  window->OpenCredit();
  window->RegisterCallbackWhenWindowIsClosed([&] { ++closings; });
  // The terms page must not show through while the credits load.
  EXPECT_FALSE(view->GetVisibility());
  Play("expect WebView/Page Credits\ntap 10 10\nuntil-gone WebViewWindow");
  EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace backend
