// The order in which a walk meets the live records of a table.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "component/engine/dbf_layout.h"

namespace engine {

// Field positions of an index expression such as "Druh+CisPartn+Ucet+KodBanky" (names in any
// case, blanks around them ignored); empty for "", the physical order. nullopt when a name is not
// a field of the table.
std::optional<std::vector<std::size_t>> ParseIndexExpression(const dbf::Layout& layout,
                                                             std::string_view expression);

// Record numbers of the live records of `bytes`, ordered by the key fields in turn (numbers by
// value, an empty or unreadable number first; texts by their stored bytes), equal keys in physical
// order.
std::vector<std::size_t> WalkOrder(std::string_view bytes, const dbf::Layout& layout,
                                   const std::vector<std::size_t>& keyFields);

}  // namespace engine
