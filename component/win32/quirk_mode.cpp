#include "component/win32/quirk_mode.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <utility>

namespace component::quirks {
namespace {

bool ReadSwitch() {
    std::array<wchar_t, 4> value{};
    const DWORD length =
        GetEnvironmentVariableW(L"BFTABLE_QUIRKS", value.data(), static_cast<DWORD>(value.size()));
    return length == 1 && value[0] == L'1';
}

// Initialised by the C runtime while the DLL loads, before any object exists.
const bool switchedOn = ReadSwitch();

std::string RightAligned(std::string value, std::size_t width) {
    if (value.size() < width) value.insert(0, width - value.size(), ' ');
    return value;
}

}  // namespace

bool On() { return switchedOn; }

long StepResult(long result) { return On() && result == 0 ? -1 : result; }

long RecordCount(const engine::Table& table) {
    return On() ? table.StoredRecordCount() : table.RecordCount();
}

std::string Value(const engine::Table& table, std::string_view field) {
    std::string value = table.GetValue(field);
    if (!On()) return value;
    const engine::FieldDef def = table.Field(field);
    const auto length = static_cast<std::size_t>(def.length);
    if (def.type != 'N') {
        if (value.size() < length) value.append(length - value.size(), ' ');
        return value;
    }
    if (!value.empty()) value += ".00";
    return RightAligned(std::move(value), length + 3);
}

}  // namespace component::quirks
