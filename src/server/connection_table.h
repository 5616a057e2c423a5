#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

namespace server {

/// The connections that the server holds open, by the network that each comes from (see `NetworkOf`), and which of
/// them gives way when the server is full. A connection that has not yet sent its whole head has cost its peer
/// nothing, so when no place is left a newcomer displaces the oldest such connection of the network that holds the
/// most: a few networks that open many connections and keep them idle cannot lock the others out. Not thread-safe.
class ConnectionTable {
 public:
  /// In the order in which connections came.
  using Id = std::uint64_t;

  struct Admission {
    bool isAdmitted = false;
    /// The connection to end to make room for it.
    std::optional<Id> displaced;
  };

  ConnectionTable(int perNetwork, int total) : perNetwork(perNetwork), total(total) {}

  /// A network at its own limit is refused; otherwise a full server makes room if any connection can give way.
  Admission Admit(Id id, const std::string& network);
  /// The connection has sent its whole head, and no longer gives way.
  void HeadDone(Id id);
  /// Also for a connection that was displaced or never admitted.
  void Leave(Id id);

  int Open() const { return static_cast<int>(connections.size()); }
  int OpenFrom(const std::string& network) const;

 private:
  struct Network {
    int open = 0;
    /// Those that have not yet sent a whole head.
    std::set<Id> waiting;
  };

  /// The oldest waiting connection of the network that holds the most, of those with one that waits; of two such
  /// networks, the one whose connection is older.
  std::optional<Id> GivingWay() const;

  const int perNetwork;
  const int total;
  std::map<std::string, Network, std::less<>> networks;
  std::unordered_map<Id, std::string> connections;
};

}  // namespace server
