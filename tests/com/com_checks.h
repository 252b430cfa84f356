// The groups of checks that com_tests runs against the registered component.
#pragma once

#include <string>
#include <vector>

#include "tableaccess/table_connection.h"
#include "tests/com/checks.h"
#include "tests/com/sample_tables.h"

namespace comtest {

// The listed methods sit at their slots of the type library's vtable.
void CheckInterfaceLayout(Checks& checks);

void CheckWalkAndRead(Checks& checks, const TempFolder& folder);
void CheckWriteAndSave(Checks& checks, const TempFolder& folder);
void CheckIndexAndDelete(Checks& checks, const TempFolder& folder);
// Every error carries the engine's own Czech text.
void CheckComponentErrors(Checks& checks, const TempFolder& folder);
// Open without a table's name (an empty VARIANT, a null or empty BSTR) is refused with the
// engine's text and leaves no table open, whatever ".DAT" the current folder holds.
void CheckOpenWithoutPath(Checks& checks, const TempFolder& folder);
// Every call by name through IDispatch; a value that is not a string is converted.
void CheckLateBound(Checks& checks, const TempFolder& folder);
// A running object of the class is used, and an object without IBFTable is refused.
void CheckRunningObject(Checks& checks, const TempFolder& folder);
// The system's message for a status code, trimmed as the wizard shows it, and the fallback.
void CheckSystemMessages(Checks& checks);
// Error information reaches the client whether or not the object confirms it through
// ISupportErrorInfo, and only the failed call's own (against a scripted object).
void CheckErrorInformation(Checks& checks);
// Our component offers ISupportErrorInfo, or refuses it in its quirk mode.
void CheckErrorInfoSupport(Checks& checks, bool offered);
// With BFTABLE_QUIRKS=1: padded texts, numbers with decimals, -1 for "a record follows", and
// RecordCount with the deleted records.
void CheckQuirkAnswers(Checks& checks, const TempFolder& folder);
// An index walk that changes a record's key as it meets it: the saved record takes its new place at
// once when `moving` ("moving" in BFTABLE_QUIRKS), else it keeps its place until the next First.
void CheckSavedKeyWalk(Checks& checks, const TempFolder& folder, bool moving);
// With BFTABLE_QUIRKS naming a quirk that does not exist: no object is created.
void CheckUnknownQuirkRefused(Checks& checks, const TempFolder& folder);
// AnsiUpperCase, AnsiSameText, SameTextKey and the working table's Locate on Windows.
void CheckWindowsText(Checks& checks);
// With the component not registered: the creation failure, then registration from within.
void CheckUnregistered(Checks& checks, const TempFolder& folder, const std::wstring& dllPath);

// One field's values in the order a walk from First meets the records.
std::vector<text::AnsiString> Walk(tableaccess::TableConnection& table,
                                   const text::AnsiString& field);

}  // namespace comtest
