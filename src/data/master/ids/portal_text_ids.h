#pragma once

namespace data::TextId {

// Above a gate: the floor that it leads to, when it is open and when it is locked.
inline constexpr int AllowSkipText = 5010010;
inline constexpr int DenySkipText = 5010020;

}  // namespace data::TextId
