#include "tools/table_dump/utf8_console.h"

namespace table_dump {

Utf8Console::Utf8Console() = default;

Utf8Console::~Utf8Console() = default;

}  // namespace table_dump
