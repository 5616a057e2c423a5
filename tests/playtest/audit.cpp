#include "playtest/audit.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "backend/commands/inventory_commands.h"
#include "backend/commands/queue/communication_manager.h"
#include "backend/commands/state/communication_local_storage.h"
#include "backend/contract/constants.h"
#include "data/save/models.h"
#include "engine/core/files.h"
#include "engine/scene/world.h"
#include "field/run/field_manager.h"
#include "playtest/autopilot.h"
#include "playtest/screen_view.h"

namespace playtest {

using namespace engine;

namespace {

constexpr std::string_view HomeStart = "HomeMainPanel/StartPart/Start";

/// What the saves hold that only grows while the kills are played: none of it is sold or spent.
struct Holdings {
  std::vector<int> heroes;
  std::size_t equipment = 0;
  int bestFloor = 0;
  /// 0 without a saved run.
  int runFloor = 0;
};

Holdings Count() {
  const auto& saves = data::LocalModelLoader::Instance();
  Holdings found{.equipment = saves.CollectiveEquipBox()->CollectiveEquipList().size(),
                 .bestFloor = saves.Achievement()->GetMaxFloorInAllHero()};
  for (const auto& hero : saves.HeroBox()->HeroList()) {
    if (hero->IsUnlocked()) found.heroes.push_back(hero->MasterHeroId());
  }
  std::ranges::sort(found.heroes);
  if (const auto run = saves.Field()->FieldInfo(); run->IsComebackField())
    found.runFloor = run->GetCurrentFloorNumber();
  return found;
}

std::optional<Holdings> ReadRecord(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) return std::nullopt;
  const auto json = nlohmann::json::parse(*text);
  return Holdings{json.at("heroes"), json.at("equipment"), json.at("bestFloor"), json.at("runFloor")};
}

void WriteRecord(const std::filesystem::path& file, const Holdings& held) {
  const nlohmann::json json = {{"heroes", held.heroes},
                               {"equipment", held.equipment},
                               {"bestFloor", held.bestFloor},
                               {"runFloor", held.runFloor}};
  ReplaceFile(file, json.dump());
}

template <class Value>
Value Await(Player& player, const Pending<Value>& answer) {
  player.WaitUntil([&] { return answer.IsFilled(); }, Player::DefaultPatience, "the back end has not answered");
  return answer.Value();
}

bool IsInRun() { return Autopilot::CanTakeOver() || !FindVisible("FieldContinueWindow").empty(); }

/// One step out of a run: through the window that offers to continue, or the pause menu, and then the result. The
/// reels and stories that a resumed run may show first are answered on the way.
void StepOutOfRun(Player& player) {
  constexpr std::string_view Way[] = {"FieldContinueWindow/Frame/GoHome", "FieldInteractionPanel/Menu", "GoHome",
                                      "Buttons/Yes", "Yes"};
  for (const std::string_view name : Way) {
    if (const auto point = ReachablePoint(name)) return player.Tap(*point);
  }
  const auto controls = ReachableControls();
  if (!FindVisible("FieldSkillSelectPanel").empty() && !controls.empty()) return player.Tap(controls.front());
  player.Tap(LayoutToScreen({360, 1000}));
}

}  // namespace

void Enter(Player& player, Destination destination) {
  constexpr float Patience = 240;
  // What the title and the home ask on the way in: the start, a saved run, a download, a notice, an open transfer
  // that the title offers to cancel, the login bonus; and the way back from the home's other screens.
  constexpr std::string_view Answers[] = {"TitleMainPanel/Start",     "Buttons/Yes",     "Buttons/Ok", "Center",
                                          "DetailLoginBonusPanel/Ok", "FooterPanel/Home"};
  const float deadline = Time::Now() + Patience;
  while (true) {
    if (Time::Now() > deadline) {
      throw std::runtime_error(fmt::format("no way in after {} s:\n{}", Patience, DescribeScreen()));
    }
    if (ReachablePoint(HomeStart)) {
      if (destination != Destination::Run) return;
      player.Tap(*ReachablePoint(HomeStart));
      continue;
    }
    if (World::FindComponent<field::FieldManager>() && destination == Destination::Home) {
      StepOutOfRun(player);
      continue;
    }
    if (IsInRun()) return;
    const auto answer =
        std::ranges::find_if(Answers, [](std::string_view name) { return ReachablePoint(name).has_value(); });
    answer == std::end(Answers) ? player.Wait(0.5f) : player.Tap(*ReachablePoint(*answer));
  }
}

void Audit(Player& player, const std::filesystem::path& record) {
  Enter(player, Destination::Either);
  std::vector<std::string> faults;
  const auto expect = [&faults](bool holds, std::string fault) {
    if (!holds) faults.push_back(std::move(fault));
  };

  const auto pending = Await(player, backend::Ask<backend::PlayFabGetYetReceivedGachaCommand>());
  expect(pending.IsSuccess() && pending.itemList.empty(),
         fmt::format("{} drawn prizes have not been delivered", pending.itemList.size()));
  const auto inventory = Await(player, platform::PlayFabClientAPI::Call(protocol::GetUserInventoryRequest()));
  const auto& mirror = backend::CommunicationLocalStorage::Instance();
  const int gems =
      inventory.result ? inventory.result->VirtualCurrency.at(backend::ContentsData::VIRTUAL_CURRENCY_PRIMARY) : -1;
  expect(gems == mirror.PaidAmount(),
         fmt::format("the server holds {} gems, the game shows {}", gems, mirror.PaidAmount()));

  const Holdings now = Count();
  for (const auto& hero : mirror.HaveCharacterList()) {
    expect(std::ranges::binary_search(now.heroes, hero.charaId),
           fmt::format("the server's hero {} is not in the hero box", hero.charaId));
  }
  if (const auto before = ReadRecord(record)) {
    expect(std::ranges::includes(now.heroes, before->heroes), "a hero has gone");
    expect(now.equipment >= before->equipment,
           fmt::format("equipment has gone: {} pieces, {} before", now.equipment, before->equipment));
    expect(now.bestFloor >= before->bestFloor,
           fmt::format("the best floor fell from {} to {}", before->bestFloor, now.bestFloor));
    expect(now.runFloor >= before->runFloor || now.bestFloor >= before->runFloor,
           fmt::format("the run saved on floor {} is gone", before->runFloor));
  }
  if (!faults.empty()) throw std::runtime_error("after the kill: " + fmt::format("{}", fmt::join(faults, "; ")));
  WriteRecord(record, now);
  fmt::print("audit: {} heroes, {} pieces of equipment, best floor {}, run on floor {}, {} gems\n", now.heroes.size(),
             now.equipment, now.bestFloor, now.runFloor, gems);
}

}  // namespace playtest
