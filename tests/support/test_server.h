#pragma once

#include <atomic>
#include <optional>

#include "backend/contract/functions.h"
#include "engine/core/field_values.h"
#include "protocol/service_error.h"
#include "protocol/wire_text.h"
#include "server/http_server.h"
#include "support/temp_folder.h"

namespace test {

/// Writes compiled content with a small catalog and tables whose numbers tests may rely on.
void WriteServerContent(const std::filesystem::path& folder);

/// The real server on that content, with a clock that stands still until it is moved.
class TestServer {
 public:
  static constexpr const char* StoreKey = "key of the tests";

  TestServer();

  void Start() { running.emplace(settings); }
  void Stop() { running.reset(); }
  std::string Address() const { return address; }

  void Advance(std::chrono::seconds time) { now = now.load() + time; }
  /// Replaces the operator's title data; the text is the members of the production title.
  void SetTitleData(std::string_view members) const;
  /// Answers the item's instance id.
  std::string Give(const std::string& playerId, std::string_view giftId) const;

  /// Changes take effect at the next `Start`.
  server::Settings settings;

  /// Offers the game's real catalog and bundles for download.
  void PublishBundles() const;

 private:
  TempFolder folder;
  std::atomic<engine::WallTime> now;
  std::optional<server::HttpServer> running;
  std::string address;
};

struct RawReply {
  /// 0 when no reply came.
  int status = 0;
  std::string body;

  /// 200, or the service's error code.
  int Code() const;
};

RawReply HttpGet(const std::string& address, const std::string& path);

/// A player who talks to a server directly and waits for each reply. It needs no engine, so any thread can own one.
class Client {
 public:
  /// Logs in as a new player.
  explicit Client(std::string address);

  RawReply Post(const std::string& operation, const std::string& body) const;

  template <class Request>
  int CodeOf(const Request& request) const {
    return Post(Request::Operation, protocol::ToWireText(request)).Code();
  }

  /// Throws when the service refuses.
  template <class Request>
  typename Request::Result Call(const Request& request) const {
    const RawReply reply = Post(Request::Operation, protocol::ToWireText(request));
    if (reply.status != 200) throw std::runtime_error(Request::Operation + (" failed: " + reply.body));
    return engine::FromJsonText<typename Request::Result>(reply.body);
  }

  /// Versions that the parameter leaves out are the right ones.
  template <class Param>
  static protocol::ExecuteFunctionRequest RequestOf(Param param) {
    param.masterdataVersion = param.masterdataVersion.value_or("1.0.0");
    param.appVersion = param.appVersion.value_or("1.0.0(1)");
    return {.FunctionName = Param::FunctionName, .FunctionParameter = {protocol::ToWireText(param)}};
  }

  template <class Param>
  typename Param::Return Execute(const Param& param) const {
    return engine::FromJsonText<typename Param::Return>(Call(RequestOf(param)).FunctionResult.text);
  }

  template <std::derived_from<backend::ParamBase> Param>
  int CodeOf(const Param& param) const {
    return Execute(param).meta.value().responseCode;
  }

  protocol::GetUserInventoryResult Inventory() const { return Call(protocol::GetUserInventoryRequest()); }
  int Gems() const { return Inventory().VirtualCurrency.at("JM"); }
  std::optional<std::string> Record(const std::string& key) const;
  /// Opens the welcome gift: 1000 gems and 2 continue tickets.
  void TakeWelcomeGift() const;
  /// Clears the mission that pays a thousand million gems.
  void GetRich() const;
  /// Uploads ten saves that each hold that text, and answers the transfer code.
  std::string OpenTransfer(const std::string& saveText = "[1,2,3]") const;

  std::string address;
  std::string deviceId;
  protocol::LoginResult login;
};

}  // namespace test
