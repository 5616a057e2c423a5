/*
 * Picks which of a handle's three asynchronous loads speaks for it, and lets go of what an
 * instance or asset load gave.
 */
#include "frame/resources/resource_handle.h"

namespace frame {

ResourceHandle::ResourceHandle(int id, std::string filePath, ResourceType type, ResourceManagedLevel managedLevel,
                               ResourceCallback callBack)
    : id(id), filePath(std::move(filePath)), type(type), managedLevel(managedLevel), callBack(std::move(callBack)) {}

const AsyncBase& ResourceHandle::Work() const {
  if (IsInstance()) return request;
  if (type.kind == ResourceType::Kind::Scene) return requestScene;
  return requestAsset;
}

void ResourceHandle::Release() {
  // The node is destroyed while the request still refers to it; releasing the result first would
  // lose it.
  if (const Ref<Node> instance = request.Result()) instance->Destroy();
  if (request.IsValid()) request.ReleaseResult();
  if (requestAsset.IsValid()) requestAsset.ReleaseResult();
}

}  // namespace frame
