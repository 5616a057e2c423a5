/*
 * Keeps two maps in step: the network of each connection, and each network's open count and
 * waiting ids. `Admit` drops a displaced connection from both at once, so the caller has only to
 * end it, and its later `Leave` finds nothing.
 */
#include "server/connection_table.h"

namespace server {

ConnectionTable::Admission ConnectionTable::Admit(Id id, const std::string& network) {
  if (OpenFrom(network) >= perNetwork) return {};
  Admission admission{.isAdmitted = true};
  if (Open() >= total) {
    admission.displaced = GivingWay();
    if (!admission.displaced) return {};
    Leave(*admission.displaced);
  }
  // Looked up only after `Leave`, which may have erased this very network's entry.
  Network& mine = networks[network];
  ++mine.open;
  mine.waiting.insert(id);
  connections.emplace(id, network);
  return admission;
}

void ConnectionTable::HeadDone(Id id) {
  const auto found = connections.find(id);
  if (found != connections.end()) networks.at(found->second).waiting.erase(id);
}

void ConnectionTable::Leave(Id id) {
  const auto found = connections.find(id);
  if (found == connections.end()) return;
  const auto network = networks.find(found->second);
  network->second.waiting.erase(id);
  if (--network->second.open <= 0) networks.erase(network);
  connections.erase(found);
}

int ConnectionTable::OpenFrom(const std::string& network) const {
  const auto found = networks.find(network);
  return found == networks.end() ? 0 : found->second.open;
}

std::optional<ConnectionTable::Id> ConnectionTable::GivingWay() const {
  const Network* most = nullptr;
  for (const auto& [name, network] : networks) {
    if (network.waiting.empty()) continue;
    // Three open beats two. At three each, with oldest waiting ids 7 and 9, the network with 7 is
    // chosen.
    const bool holdsMore = !most || network.open > most->open ||
                           (network.open == most->open && *network.waiting.begin() < *most->waiting.begin());
    if (holdsMore) most = &network;
  }
  if (!most) return std::nullopt;
  return *most->waiting.begin();
}

}  // namespace server
