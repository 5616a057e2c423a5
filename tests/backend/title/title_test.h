/*
 * A server on its own temporary folder answers through a relay that the client is pointed at, so
 * tests can play up to the start, swap the title data, or send a request and run the game until
 * its reply arrives.
 */
#pragma once

#include "backend/commands/command_test.h"
#include "engine/core/files.h"
#include "engine/core/pending.h"
#include "playtest/screen_view.h"
#include "support/game_test.h"

namespace backend {

/// The whole game before its title, with a back end of its own that can be stopped and whose replies can be spoiled.
class TitleTest : public test::GameTest {
 protected:
  TitleTest() {
    settings.port = server->Port();
    Connect();
  }
  // The player has to go first: it belongs to the base class, which is destroyed only after the
  // relay and the server declared here.
  ~TitleTest() override { player.reset(); }

  void Relaunch(bool kill = false) {
    player->Relaunch(kill);
    Connect();
  }
  void PlayToStart() { Play("include common/title.play"); }
  void SetTitleData(const std::string& json) { ReplaceFile(settings.dataFolder / "title-data.json", json); }

  static bool Shows(std::string_view name) { return !playtest::FindVisible(name).empty(); }
  static LocalModelLoader& Saves() { return LocalModelLoader::Instance(); }

  template <class Response>
  Response Await(const Pending<Response>& answer) {
    RunUntil([&] { return answer.IsFilled(); });
    return answer.Value();
  }

  template <class Request>
  typename Request::Result Call(const Request& request) {
    return Await(PlayFabClientAPI::Call(request)).result.value();
  }

  // The order of these members matters: the settings need the folder's path, the server needs the
  // settings, and the relay needs the server's address.
  test::TempFolder serverFolder;
  server::Settings settings{
      .dataFolder = serverFolder.Path(), .contentFolder = DefaultContentFolder(), .storeKey = "key of the tests"};
  std::optional<server::HttpServer> server{std::in_place, settings};
  Relay relay{server->Address()};

 private:
  void Connect() {
    PlayFabClientAPI::Settings().address = relay.Address();
    PlayFabClientAPI::Settings().storeKey = settings.storeKey;
  }
};

}  // namespace backend
