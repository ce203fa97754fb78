#pragma once
// Authored fields "Prefix1" .. "PrefixN" kept in one array member indexed by their number (slot 0 unused).
#include <array>
#include <string>

#include "engine/core/type.h"

namespace stagor {

template <class C, class E, size_t N>
void NumberedFields(Type<C>& type, const std::string& prefix, std::array<E, N> C::*member, int count) {
  for (int n = 1; n <= count && size_t(n) < N; ++n)
    type.Info().fields.push_back(
        {prefix + std::to_string(n), ValueTypeFor<E>(),
         [member, n](void* self) -> void* { return &(static_cast<C*>(self)->*member)[size_t(n)]; }});
}

}  // namespace stagor
