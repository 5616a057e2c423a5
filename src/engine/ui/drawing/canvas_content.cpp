#include "engine/ui/drawing/canvas_content.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/text/glyph_atlas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {
namespace {

/// A pressed control shrinks by this share, but by no more than so many units.
constexpr float SinkShare = 0.06f, MaxSinkUnits = 14;

void Sink(InheritedLook& look, const RectTransform& rect, float depth) {
  const float length = std::max({rect.Size().x, rect.Size().y, 1.0f});
  const float shrink = std::min(SinkShare, MaxSinkUnits / length) * depth;
  const Vector2 centre = rect.LocalRect().Center();
  look.shift += rect.GetNode().TransformPoint({centre.x, centre.y}) * (shrink * look.scale);
  look.scale *= 1 - shrink;
}

/// What a component is to the canvas, found once for each type of component, so that collecting asks no component its
/// type again.
struct Role {
  enum Kind : std::uint8_t { Other, IsCanvas, Group, IsGraphic, Control, Mask, Layout } kind = Other;
  /// From the component to its layout controller, which is a base of its own.
  std::ptrdiff_t layoutOffset = 0;
};

const Role& RoleOf(Component& component) {
  static std::unordered_map<const std::type_info*, Role> roles;
  const auto [place, isNew] = roles.try_emplace(&typeid(component));
  Role& role = place->second;
  if (!isNew) return role;
  if (dynamic_cast<Canvas*>(&component)) {
    role.kind = Role::IsCanvas;
  } else if (dynamic_cast<CanvasGroup*>(&component)) {
    role.kind = Role::Group;
  } else if (dynamic_cast<Graphic*>(&component)) {
    role.kind = Role::IsGraphic;
  } else if (dynamic_cast<Selectable*>(&component)) {
    role.kind = Role::Control;
  } else if (dynamic_cast<RectMask*>(&component)) {
    role.kind = Role::Mask;
  } else if (auto* controller = dynamic_cast<LayoutController*>(&component)) {
    role.kind = Role::Layout;
    role.layoutOffset = reinterpret_cast<const char*>(controller) - reinterpret_cast<const char*>(&component);
  }
  return role;
}

}  // namespace

void CanvasContent::Collect() {
  sheetCount = 0;
  scopes.assign(1, Scope());
  layouts.clear();
  Visit(root.GetNode(), AddSheet(root.SortOrder()), 0);
}

std::size_t CanvasContent::AddSheet(int sortOrder) {
  if (sheetCount == sheets.size()) sheets.emplace_back();
  sheets[sheetCount].sortOrder = sortOrder;
  sheets[sheetCount].entries.clear();
  return sheetCount++;
}

void CanvasContent::Visit(const Node& node, std::size_t sheet, std::size_t scope) {
  Canvas* canvas = nullptr;
  for (const auto& owned : node.ComponentSpan()) {
    if (RoleOf(*owned).kind == Role::IsCanvas) {
      canvas = static_cast<Canvas*>(owned.get());
      break;
    }
  }
  if (canvas && !canvas->IsEnabled()) return;
  Scope own{.parent = scope, .leavesMasks = canvas && canvas != &root && canvas->OverridesSorting()};
  if (own.leavesMasks) sheet = AddSheet(canvas->SortOrder());

  std::vector<Entry>& entries = sheets[sheet].entries;
  const std::size_t firstEntry = entries.size();
  std::vector<Layout> ownLayouts;
  const Ref<RectTransform> rect = node.GetRect();
  for (const auto& owned : node.ComponentSpan()) {
    Component* component = owned.get();
    if (rect.Get() == component || !component->IsEnabled()) continue;
    const Role& role = RoleOf(*component);
    if (role.kind == Role::Group) {
      own.group = static_cast<CanvasGroup*>(component);
    } else if (!rect) {
      continue;
    } else if (role.kind == Role::IsGraphic) {
      entries.push_back({static_cast<Graphic*>(component)});
    } else if (role.kind == Role::Control) {
      own.control = static_cast<Selectable*>(component);
    } else if (role.kind == Role::Mask) {
      own.mask = static_cast<RectMask*>(component);
    } else if (role.kind == Role::Layout) {
      auto* controller = reinterpret_cast<LayoutController*>(reinterpret_cast<char*>(component) + role.layoutOffset);
      ownLayouts.push_back({component, controller});
    }
  }
  if (own.group || own.mask || own.control || own.leavesMasks) {
    scope = scopes.size();
    scopes.push_back(own);
  }
  for (Entry& entry : std::span(entries).subspan(firstEntry)) entry.scope = scope;

  for (const auto& child : node.ChildSpan()) {
    if (child->IsActiveSelf()) Visit(*child, sheet, scope);
  }
  layouts.insert(layouts.end(), ownLayouts.begin(), ownLayouts.end());
}

bool CanvasContent::UpdateLayouts() {
  bool changed = false;
  for (const Layout& layout : layouts) changed |= layout.component && layout.controller->UpdateLayout();
  return changed;
}

void CanvasContent::UpdateControls(float seconds) {
  for (Scope& scope : scopes) {
    scope.isInteractable = scopes[scope.parent].isInteractable && (!scope.group || scope.group->IsInteractable());
    if (scope.control) scope.control->UpdateLook(seconds, scope.isInteractable);
  }
}

void CanvasContent::UpdateLooks() {
  for (Scope& scope : scopes) {
    InheritedLook& look = scope.look = scopes[scope.parent].look;
    if (scope.group) look.alpha *= scope.group->Alpha();
    if (scope.leavesMasks) look = {.alpha = look.alpha};
    if (scope.mask) {
      const Rect area = root.ScreenRectOf(scope.mask->GetRect());
      look.clip = area.Intersection(look.clip.value_or(area));
    }
    if (!scope.control) continue;
    look.greyness = std::max(look.greyness, scope.control->Greyness());
    if (scope.control->PressDepth() > 0) Sink(look, scope.control->GetRect(), scope.control->PressDepth());
  }
}

void CanvasContent::List(Sheet& sheet) {
  UpdateLooks();
  const auto list = [&] {
    sheet.painter.Discard();
    for (const Entry& entry : sheet.entries) sheet.painter.Add(*entry.graphic, scopes[entry.scope].look);
  };
  const std::uint32_t generation = GlyphAtlas::Generation();
  list();
  // The glyph atlas filled up halfway, and dropped the glyphs of the texts that came before.
  if (generation != GlyphAtlas::Generation()) list();
}

void CanvasContent::Paint(Sheet& sheet, const CanvasView& view) {
  List(sheet);
  sheet.painter.Paint(view);
}

void CanvasContent::Describe(Sheet& sheet, const CanvasView& view, DrawRecord& record) {
  List(sheet);
  sheet.painter.Describe(view, record);
  sheet.painter.Discard();
}

}  // namespace engine
