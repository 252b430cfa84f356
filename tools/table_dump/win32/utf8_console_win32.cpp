#include <windows.h>

#include "tools/table_dump/utf8_console.h"

namespace table_dump {
namespace {

// The console's code page outlives the process, so the one found is put back; 0 when there is
// no console.
UINT previousCodePage = 0;

}  // namespace

Utf8Console::Utf8Console() {
    previousCodePage = GetConsoleOutputCP();
    if (previousCodePage != 0) SetConsoleOutputCP(CP_UTF8);
}

Utf8Console::~Utf8Console() {
    if (previousCodePage != 0) SetConsoleOutputCP(previousCodePage);
}

}  // namespace table_dump
