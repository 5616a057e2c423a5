/*
 * Gathers a model's renderer and action points once, then answers lookups from them. Before Init,
 * or without the components, a lookup falls back on SceneObjectRef and ShowShadow does nothing.
 */
#include "field/run/bodies/models/base_model.h"

#include "engine/render/model_renderer.h"

namespace field {

std::string BaseModel::ReplaceAssetElementName(std::string baseName, std::string_view elementName) {
  constexpr std::string_view Marker = "[e]";
  // The search resumes after the inserted text, so a name containing the marker cannot loop
  // forever. With "fire", "a[e]b[e]" becomes "afireb[e]", is searched from 5, and ends as
  // "afirebfire".
  for (auto at = baseName.find(Marker); at != std::string::npos; at = baseName.find(Marker, at + elementName.size())) {
    baseName.replace(at, Marker.size(), elementName);
  }
  return baseName;
}

void BaseModel::Init() {
  if (isInitialized) return;
  modelRenderer = GetComponent<Renderer>();
  actionPoint = GetComponent<AssetModelActionPoint>();
  OnInit();
  // What hangs on the anchor stays with the character when the model is scaled or hidden.
  if (const Ref<Node> anchor = GetNode().Find("anchor")) anchor->SetParent(GetNode().Parent());
  isInitialized = true;
}

void BaseModel::ChangeGameSpeed(float speed) {
  // Zero and negative speeds are ignored, and the last speed stays.
  if (speed > 0) gameSpeed = speed;
}

Ref<Node> BaseModel::GetActionPoint(AssetModelActionPointType type) const {
  const Ref<Node> point = actionPoint ? actionPoint->GetActionPoint(type) : nullptr;
  return point ? point : SceneObjectRef();
}

void BaseModel::ShowShadow(bool shown) {
  // A renderer of another kind fails the cast and is left alone.
  if (const auto renderer = modelRenderer.As<engine::ModelRenderer>()) renderer->castsShadow = shown;
}

}  // namespace field
