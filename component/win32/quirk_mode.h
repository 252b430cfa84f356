// A mode for tests only, in which the component keeps the same contract but answers as another
// component might: text fields with the blanks of their padding, number fields as right-aligned
// text with two decimals, -1 for "a record follows", a record count with the deleted records, and
// error information reported without ISupportErrorInfo. It is on when the process that loads the
// DLL has BFTABLE_QUIRKS=1 in its environment; read once, as the DLL loads.
#pragma once

#include <string>
#include <string_view>

#include "component/engine/table.h"

namespace component::quirks {

bool On();

// What Next and Delete answer for the engine's `result`: -1 instead of 0 when a record follows.
long StepResult(long result);

// Live records; in quirk mode the records in the file, deleted ones included.
long RecordCount(const engine::Table& table);

// A field of the current record. In quirk mode a text comes padded with blanks to the field's
// length, and a number as "   1.00": right-aligned in the field's length plus three, with two
// decimals; an empty number as blanks alone.
std::string Value(const engine::Table& table, std::string_view field);

}  // namespace component::quirks
