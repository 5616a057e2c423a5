#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

/// What a player can see and reach. A name is a node's name or the end of its path. Layout points are in the 720 x 1280
/// layout from the top left, screen points in pixels from the lower left.
namespace playtest {

engine::Vector2 LayoutToScreen(engine::Vector2 point);

/// The nodes of that name that can be seen; one of the 3-D world counts while it is active.
std::vector<engine::Ref<engine::Node>> FindVisible(std::string_view name);
/// Whether any node has that name, seen or not, active or not.
bool Exists(std::string_view name);

/// A screen point at which a press would reach the node; none while something else covers it.
std::optional<engine::Vector2> ReachablePoint(const engine::Node& node);
/// The same for the first node of that name that has one, taking grey controls last.
std::optional<engine::Vector2> ReachablePoint(std::string_view name);
/// One for each control that a press would reach now.
std::vector<engine::Vector2> ReachableControls();
/// Whether a press would reach any control now.
bool HasReachableControl();

/// The visible texts at and below the nodes of that name, a line each.
std::string VisibleText(std::string_view name);
/// The same texts one by one, in the order of the tree.
std::vector<std::string> VisibleTexts(std::string_view name);
/// The visible texts of the whole screen on one line, cut short when long: what a failed wait saw.
std::string Glimpse();
/// The paths and contents of the visible texts that do not fit their boxes.
std::vector<std::string> OverflowingTexts();
/// A line for each visible picture, text and control.
std::string DescribeScreen();

/// Where the node shows in the layout, whole even where the screen's edge cuts it: its rectangle's, or that of its
/// model as posed now. None for a node with neither.
std::optional<engine::Rect> LayoutArea(const engine::Node& node);
/// The same rectangle as written by `tree`: left, top, width x height.
std::string DescribeArea(const engine::Rect& area);

}  // namespace playtest
