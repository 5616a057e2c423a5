/*
 * Hands out icons, pooled or newly made, and takes them back. GetUIIcon tries the pool first and
 * the template second, as its flags allow, and gives both kinds the same parent, position, size
 * and look. ReleaseUIIcon undoes what a screen may have changed before the pool keeps the icon,
 * and destroys it if the pool refuses.
 */
#include "ui/toolkit/icons/icon_resource.h"

#include "ui/toolkit/icons/ui_icon_pool.h"

namespace ui::IconResource {
namespace {

void UndoUse(UIIcon& icon) {
  constexpr Vector2 Center{0.5f, 0.5f};
  icon.GetNode().SetActive(true);
  icon.GetRect().SetAnchors(Center, Center);
  icon.GetNode().ResetLocalPose();
  icon.GetCanvasGroup()->SetAlpha(1);
  // The next user may be another screen, and handlers left here would still run for the last one.
  icon.GetButton()->onClick.Clear();
  icon.GetButton()->onLongPress.Clear();
  icon.GetButton()->ResetColor();
  icon.SetButtonInteractable(true);
  icon.HideText();
}

}  // namespace

Ref<UIIcon> GetUIIcon(Ref<Node> parent, int iconId, int width, int height, bool tryPool, bool tryCreate) {
  const auto pool = UIIconPool::Instance();
  if (!pool) return nullptr;
  Ref<UIIcon> icon = tryPool ? pool->Release(iconId) : nullptr;
  if (!icon && tryCreate) icon = pool->CreateIcon(iconId);
  if (!icon) return nullptr;

  Node& node = icon->GetNode();
  if (parent) node.SetParent(parent, Keep::Local);
  icon->GetRect().SetAnchoredPosition({});
  // Both must be 0: a size of 0 by 50 is taken as it stands. The parent's size is cut to whole
  // units, so 99.6 becomes 99.
  if (width == 0 && height == 0 && parent) {
    width = static_cast<int>(parent->GetRect()->Size().x);
    height = static_cast<int>(parent->GetRect()->Size().y);
  }
  icon->SetSize(static_cast<float>(width), static_cast<float>(height));
  icon->Show(/*withText=*/false, /*withButton=*/false);
  return icon;
}

void ReleaseUIIcon(Ref<UIIcon> uiIcon) {
  if (!uiIcon) return;
  if (const auto pool = UIIconPool::Instance(); pool && uiIcon->IconMasterId() > 0) {
    UndoUse(*uiIcon);
    if (pool->Retain(uiIcon->IconMasterId(), uiIcon)) return;
  }
  uiIcon->GetNode().Destroy();
}

void TruncateIcon(Ref<Node> iconParentTransform) {
  // Icons among the children are destroyed as well, and do not go back to the pool.
  for (const auto& child : iconParentTransform->Children()) child->Destroy();
}

}  // namespace ui::IconResource
