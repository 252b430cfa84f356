// Modes for tests only, in which the component keeps the same contract but behaves as another
// component might. They are chosen by BFTABLE_QUIRKS in the environment of the process that loads
// the DLL, read once as it loads: a list of names separated by commas, blanks around a name
// ignored ("1,moving", "answers, moving").
//   1 or answers  Texts with the blanks of their padding, numbers as right-aligned text with two
//                 decimals, -1 for "a record follows", a record count with the deleted records,
//                 and error information reported without ISupportErrorInfo.
//   moving        In an index walk a record whose key fields Save changed takes the place of its
//                 new key at once, and Next goes on from there (engine::SavedKeyPlace::AtOnce).
// Unset or empty, the variable chooses none. A list with any other name, or an empty name between
// commas, is refused: every object creation fails with ERROR_BAD_ENVIRONMENT, so that a mistyped
// choice cannot pass for another one.
#pragma once

#include <string>
#include <string_view>

#include "component/engine/table.h"

namespace component::quirks {

// Whether the list names only the modes above.
bool Understood();

// The answers of "1".
bool Answers();

// Where a saved record goes in an index walk: at once with "moving".
engine::SavedKeyPlace SavedKeyPlace();

// What Next and Delete answer for the engine's `result`: -1 instead of 0 when a record follows.
long StepResult(long result);

// Live records; with the answers of "1" the records in the file, deleted ones included.
long RecordCount(const engine::Table& table);

// A field of the current record. With the answers of "1" a text comes padded with blanks to the
// field's length, and a number as "   1.00": right-aligned in the field's length plus three, with
// two decimals; an empty number as blanks alone.
std::string Value(const engine::Table& table, std::string_view field);

}  // namespace component::quirks
