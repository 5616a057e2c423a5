#include "server/storage/connections.h"

namespace server {

Connections::Connections(std::filesystem::path given, Database::Sql schema, std::span<const Database::Sql> additions)
    : file(std::move(given)), schema(schema) {
  auto first = std::make_unique<Database>(file, schema);
  for (const Database::Sql table : additions) first->Run(table);
  idle.push_back(std::move(first));
}

std::int64_t Connections::WaitingWrites() {
  const std::scoped_lock lock(mutex);
  return fewTaken - fewServed + bulkTaken - bulkServed;
}

Connections::Lease::Lease(Connections& owner) : owner(owner) {
  {
    const std::scoped_lock lock(owner.mutex);
    if (!owner.idle.empty()) {
      database = std::move(owner.idle.back());
      owner.idle.pop_back();
      return;
    }
  }
  // As many as there are threads that call at once, which the server's pool of workers bounds.
  database = std::make_unique<Database>(owner.file, owner.schema);
}

Connections::Lease::~Lease() {
  const std::scoped_lock lock(owner.mutex);
  owner.idle.push_back(std::move(database));
}

// The one that ends its turn hands it on, so who goes next is decided here rather than by which waiter wakes first.
Connections::Turn::Turn(Connections& owner, bool isBulk) : owner(owner) {
  std::unique_lock lock(owner.mutex);
  const Grant mine{isBulk, isBulk ? owner.bulkTaken++ : owner.fewTaken++};
  if (!owner.isWriting) {
    // No one waits while no one writes.
    ++(isBulk ? owner.bulkServed : owner.fewServed);
    owner.isWriting = true;
    return;
  }
  owner.turns.wait(lock, [&] { return owner.granted == mine; });
}

Connections::Turn::~Turn() {
  {
    const std::scoped_lock lock(owner.mutex);
    if (owner.fewServed < owner.fewTaken) {
      owner.granted = {false, owner.fewServed++};
    } else if (owner.bulkServed < owner.bulkTaken) {
      owner.granted = {true, owner.bulkServed++};
    } else {
      owner.isWriting = false;
    }
  }
  owner.turns.notify_all();
}

}  // namespace server
