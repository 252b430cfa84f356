// The bank picker's layout, given at 96 dpi and scaled to the layout's resolution: the grid with
// its two titled columns on the left, OK (the default button) and Storno on the right.
#pragma once

#include <windows.h>

#include "tests/e2e/bank_picker.h"
#include "tests/e2e/checks.h"

namespace e2e {

void CheckPickerLayout(Checks& checks, const BankPicker& picker, HANDLE process);

}  // namespace e2e
