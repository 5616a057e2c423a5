#pragma once

#include <iterator>

/// Access by an index that comes from a table, a file or a reply.
namespace frame::ListArrayUtility {

template <class List>
bool IsIndexOutOfRange(const List& list, int index) {
  return index < 0 || index >= std::ssize(list);
}

/// For lists of handles or pointers.
template <class List>
bool IsIndexOutOfRangeOrNull(const List& list, int index) {
  return IsIndexOutOfRange(list, index) || !list[index];
}

/// The handle at that index, or an empty one.
template <class List>
typename List::value_type TryGetValue(const List& list, int index) {
  return IsIndexOutOfRangeOrNull(list, index) ? typename List::value_type() : list[index];
}

}  // namespace frame::ListArrayUtility
