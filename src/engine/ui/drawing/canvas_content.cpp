/*
 * Flattens the active tree below a root canvas into lists of graphics, scopes, layouts and visited
 * nodes, which the frame then loops over. Visit fills the lists in one depth-first walk; scopes
 * point to their parents by index, and each visited record keeps the ends of its subtree in the
 * lists. Append uses those ends to splice a new subtree in and shifts the indices after it.
 * UpdateControls and UpdateLooks pass state down from parent scope to child, and List hands each
 * graphic with its scope's look to the sheet's painter.
 */
#include "engine/ui/drawing/canvas_content.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <typeinfo>
#include <unordered_map>

#include "engine/text/glyph_atlas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {
namespace {

/// A pressed control shrinks by this share, but by no more than so many units.
constexpr float SinkShare = 0.06f, MaxSinkUnits = 14;

// A world point p is drawn at p * scale + shift, so adding centre * shrink * scale before the
// scale drops keeps the centre in place. Fully pressed, a control 200 units long shrinks by
// min(0.06, 14 / 200) = 0.06, and one of 700 by 14 / 700 = 0.02. The floor of 1 avoids dividing by
// zero.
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

// The first cast that fits decides, so the order of the tests matters for a type that fits two.
// Both tables are shared and have no lock, so calls must not overlap on several threads.
const Role& RoleOf(Component& component) {
  // The few types met over and over are answered from a small table in front of the map, whose entries stay put.
  struct Recent {
    const std::type_info* type = nullptr;
    const Role* role = nullptr;
  };
  static std::array<Recent, 64> recent;
  static std::unordered_map<const std::type_info*, Role> roles;
  const std::type_info* type = &typeid(component);
  Recent& seen = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % recent.size()];
  if (seen.type == type) return *seen.role;
  const auto [place, isNew] = roles.try_emplace(type);
  Role& role = place->second;
  seen = {type, &role};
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

bool HoldsCanvas(const Node& node) {
  bool holds = false;
  const_cast<Node&>(node).Walk(Inactive::Include, [&holds](const Node& below) {
    for (const auto& owned : below.ComponentSpan()) holds = holds || RoleOf(*owned).kind == Role::IsCanvas;
  });
  return holds;
}

}  // namespace

void CanvasContent::Collect() {
  sheetCount = 0;
  // Scope 0 is neutral and its own parent, so the loops over scopes need no special case for the
  // top.
  scopes.assign(1, Scope());
  layouts.clear();
  visited.clear();
  Visit(root.GetNode(), AddSheet(root.SortOrder()), 0);
}

bool CanvasContent::Holds(const Node& node) const {
  return std::ranges::any_of(visited, [&node](const Visited& entry) { return entry.node == &node; });
}

CanvasContent::Addition CanvasContent::Append(const Node& node) {
  const Ref<Node> parent = node.Parent();
  if (!parent) return Addition::NotBelow;
  const auto found = std::ranges::find(visited, parent.Get(), &Visited::node);
  if (found == visited.end()) return Addition::NotBelow;
  // A canvas may need a sheet of its own, while the shifting below deals with new entries in one
  // sheet only. HoldsCanvas also counts disabled canvases and inactive nodes.
  if (Holds(node) || HoldsCanvas(node)) return Addition::Unable;
  // This is a copy because the lists, this record included, change below.
  const Visited at = *found;
  const auto atIndex = static_cast<std::size_t>(found - visited.begin());
  // It must come after every child that was collected.
  const Node* lastCollected = nullptr;
  // Each end leads to the next sibling: with the parent at 2, a child at 3 that ends at 6 and one
  // at 6 that ends at 7 with the parent, the last one is at 6.
  for (std::size_t child = atIndex + 1; child < at.end; child = visited[child].end) lastCollected = visited[child].node;
  for (const auto& child : parent->ChildSpan() | std::views::reverse) {
    // Seen from the back, reaching the new node first proves that it comes after the last
    // collected child; siblings that were not collected are passed over.
    if (child.get() == &node) break;
    if (child.get() == lastCollected) return Addition::Unable;
  }
  if (!node.IsActiveSelf()) return Addition::Added;

  // What comes after the new node in each list is set aside, the node is visited onto the ends, and what was set
  // aside comes back, its indices moved past the new ones.
  std::vector<Entry>& entries = sheets[at.sheet].entries;
  // The parent's own layouts follow those of its children, so the new ones go in before them: an
  // end of 5 with 2 of its own gives 3.
  const std::size_t layoutsAt = at.layoutsEnd - at.ownLayoutCount;
  std::vector<Entry> entriesAfter(entries.begin() + static_cast<std::ptrdiff_t>(at.entriesEnd), entries.end());
  std::vector<Scope> scopesAfter(scopes.begin() + static_cast<std::ptrdiff_t>(at.scopesEnd), scopes.end());
  std::vector<Layout> layoutsAfter(layouts.begin() + static_cast<std::ptrdiff_t>(layoutsAt), layouts.end());
  std::vector<Visited> visitedAfter(visited.begin() + static_cast<std::ptrdiff_t>(at.end), visited.end());
  entries.resize(at.entriesEnd);
  scopes.resize(at.scopesEnd);
  layouts.resize(layoutsAt);
  visited.resize(at.end);

  // Cut to the parent's ends, the lists grow just as if a full walk had reached this child, so the
  // indices that Visit stores need no correction.
  Visit(node, at.sheet, at.childScope);

  const std::size_t addedEntries = entries.size() - at.entriesEnd, addedScopes = scopes.size() - at.scopesEnd;
  const std::size_t addedLayouts = layouts.size() - layoutsAt, addedVisits = visited.size() - at.end;
  const auto moveScope = [&](std::size_t& scope) {
    // With scopesEnd 4 and 2 scopes added, index 3 stays and 4 becomes 6.
    if (scope >= at.scopesEnd) scope += addedScopes;
  };
  for (std::size_t sheet = 0; sheet < sheetCount; ++sheet) {
    if (sheet == at.sheet) continue;
    for (Entry& entry : sheets[sheet].entries) moveScope(entry.scope);
  }
  for (Entry& entry : entriesAfter) moveScope(entry.scope);
  for (Scope& scope : scopesAfter) moveScope(scope.parent);
  for (Visited& later : visitedAfter) {
    if (later.sheet == at.sheet) {
      later.entriesBegin += addedEntries;
      later.entriesEnd += addedEntries;
    }
    moveScope(later.childScope);
    later.scopesEnd += addedScopes;
    later.layoutsEnd += addedLayouts;
    later.end += addedVisits;
  }
  // The parent and those above it hold the new node.
  for (std::size_t i = 0; i <= atIndex; ++i) {
    Visited& above = visited[i];
    // A subtree that ended before the parent's end lies wholly in front of the new node and keeps
    // its ends.
    if (above.end < at.end) continue;
    if (above.sheet == at.sheet) above.entriesEnd += addedEntries;
    above.scopesEnd += addedScopes;
    above.layoutsEnd += addedLayouts;
    above.end += addedVisits;
  }
  entries.insert(entries.end(), entriesAfter.begin(), entriesAfter.end());
  scopes.insert(scopes.end(), scopesAfter.begin(), scopesAfter.end());
  layouts.insert(layouts.end(), layoutsAfter.begin(), layoutsAfter.end());
  visited.insert(visited.end(), visitedAfter.begin(), visitedAfter.end());
  return Addition::Added;
}

bool CanvasContent::Matches(const CanvasContent& other) const {
  const auto sameEntries = [](const Entry& a, const Entry& b) { return a.graphic == b.graphic && a.scope == b.scope; };
  const auto sameScopes = [](const Scope& a, const Scope& b) {
    return a.parent == b.parent && a.group == b.group && a.mask == b.mask && a.control == b.control &&
           a.leavesMasks == b.leavesMasks;
  };
  const auto sameLayouts = [](const Layout& a, const Layout& b) { return a.component == b.component; };
  const auto sameVisits = [](const Visited& a, const Visited& b) {
    return a.node == b.node && a.sheet == b.sheet && a.childScope == b.childScope && a.entriesBegin == b.entriesBegin &&
           a.entriesEnd == b.entriesEnd && a.scopesEnd == b.scopesEnd && a.layoutsEnd == b.layoutsEnd &&
           a.ownLayoutCount == b.ownLayoutCount && a.end == b.end;
  };
  if (sheetCount != other.sheetCount) return false;
  for (std::size_t sheet = 0; sheet < sheetCount; ++sheet) {
    if (sheets[sheet].sortOrder != other.sheets[sheet].sortOrder ||
        !std::ranges::equal(sheets[sheet].entries, other.sheets[sheet].entries, sameEntries)) {
      return false;
    }
  }
  return std::ranges::equal(scopes, other.scopes, sameScopes) &&
         std::ranges::equal(layouts, other.layouts, sameLayouts) &&
         std::ranges::equal(visited, other.visited, sameVisits);
}

// A deque keeps references to its sheets valid when one is added at the end, and Visit relies on
// it: it holds a sheet's entries while its children may open more.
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
  const std::size_t visit = visited.size();
  // The record goes in now, to stand before its children; its ends are filled in by index
  // afterwards, because the vector may move while they are added.
  visited.push_back({.node = &node, .sheet = sheet, .entriesBegin = firstEntry});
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
  // Only a node that changes something gets a scope; otherwise its graphics and children share the
  // one it was given.
  if (own.group || own.mask || own.control || own.leavesMasks) {
    scope = scopes.size();
    scopes.push_back(own);
  }
  // The node's graphics get the scope only now, because a group, mask or control may come after
  // them among its components and must still affect them.
  for (Entry& entry : std::span(entries).subspan(firstEntry)) entry.scope = scope;

  for (const auto& child : node.ChildSpan()) {
    if (child->IsActiveSelf()) Visit(*child, sheet, scope);
  }
  // Appended after the recursion, so a parent's layout updates after those below it.
  layouts.insert(layouts.end(), ownLayouts.begin(), ownLayouts.end());
  Visited& record = visited[visit];
  record.childScope = scope;
  record.entriesEnd = entries.size();
  record.scopesEnd = scopes.size();
  record.layoutsEnd = layouts.size();
  record.ownLayoutCount = ownLayouts.size();
  record.end = visited.size();
}

bool CanvasContent::UpdateLayouts() {
  bool changed = false;
  // The or has no short circuit, so each layout updates even after one has changed. The component
  // is asked first, since the controller is a plain pointer into it.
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
    // Only the alpha passes into a canvas with its own sorting: clip, greyness, scale and shift
    // start afresh. This stands before the mask, so that a mask on the same node still clips.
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

void CanvasContent::Paint(Sheet& sheet, const CanvasView& view, std::size_t begin, std::size_t end) {
  // All graphics are listed even for a part, since begin and end count in the full list.
  List(sheet);
  sheet.painter.Paint(view, begin, end);
}

void CanvasContent::Describe(Sheet& sheet, const CanvasView& view, DrawRecord& record) {
  List(sheet);
  sheet.painter.Describe(view, record);
  // Describe does not use up the painter's list as Paint does, so it is dropped here.
  sheet.painter.Discard();
}

}  // namespace engine
