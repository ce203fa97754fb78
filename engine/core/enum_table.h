#pragma once
// One table of (value, name) beside each enumeration, read by its registration. The rows name their values,
// so an enumerator inserted in the middle shifts no name; the compile-time checks below then fail until the
// table has a row for it.
#include <cstddef>
#include <cstdint>

namespace stagor {

template <class E>
struct EnumRow {
  E value;
  const char* name;
};

/// True when the rows' values run 0, 1, 2, ... in order with one row for each.
template <class E, size_t N>
constexpr bool EnumRowsDense(const EnumRow<E> (&rows)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (static_cast<int64_t>(rows[i].value) != static_cast<int64_t>(i)) return false;
  return true;
}

/// True when no two rows share a value: for enumerations whose numbers are their own.
template <class E, size_t N>
constexpr bool EnumRowsDistinct(const EnumRow<E> (&rows)[N]) {
  for (size_t i = 0; i < N; ++i)
    for (size_t j = i + 1; j < N; ++j)
      if (rows[i].value == rows[j].value) return false;
  return true;
}

}  // namespace stagor
