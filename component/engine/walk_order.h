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

// Whether two stored records (flag byte first) hold the same bytes in every key field.
bool SameKey(const dbf::Layout& layout, const std::vector<std::size_t>& keyFields,
             std::string_view record, std::string_view other);

// Where `record` belongs in `walk`, an order that WalkOrder would give for `bytes` as they stand
// (it may hold deleted records too, and must not hold `record`): after every record with a lower
// key, and after those with an equal key and a lower record number, as in an index kept as a tree
// of (key, record number).
std::size_t PlaceInWalk(std::string_view bytes, const dbf::Layout& layout,
                        const std::vector<std::size_t>& keyFields,
                        const std::vector<std::size_t>& walk, std::size_t record);

}  // namespace engine
