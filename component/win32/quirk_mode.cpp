#include "component/win32/quirk_mode.h"

#include <windows.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace component::quirks {
namespace {

struct Choice {
    bool understood = true;
    bool answers = false;
    bool moving = false;
};

std::wstring_view TrimBlanks(std::wstring_view name) {
    const std::size_t first = name.find_first_not_of(L' ');
    if (first == std::wstring_view::npos) return {};
    return name.substr(first, name.find_last_not_of(L' ') - first + 1);
}

Choice Parse(std::wstring_view list) {
    Choice choice;
    if (list.empty()) return choice;
    while (true) {
        const std::size_t comma = list.find(L',');
        const std::wstring_view name = TrimBlanks(list.substr(0, comma));
        if (name == L"1" || name == L"answers") {
            choice.answers = true;
        } else if (name == L"moving") {
            choice.moving = true;
        } else {
            choice.understood = false;
        }
        if (comma == std::wstring_view::npos) return choice;
        list.remove_prefix(comma + 1);
    }
}

Choice ReadChoice() {
    const wchar_t* const name = L"BFTABLE_QUIRKS";
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) return {};
    std::vector<wchar_t> value(size);
    const DWORD length = GetEnvironmentVariableW(name, value.data(), size);
    // A value that grew in between is refused rather than read in part.
    if (length >= size) return {false, false, false};
    return Parse(std::wstring_view(value.data(), length));
}

// Initialised by the C runtime while the DLL loads, before any object exists.
const Choice chosen = ReadChoice();

std::string RightAligned(std::string value, std::size_t width) {
    if (value.size() < width) value.insert(0, width - value.size(), ' ');
    return value;
}

}  // namespace

bool Understood() { return chosen.understood; }

bool Answers() { return chosen.answers; }

engine::SavedKeyPlace SavedKeyPlace() {
    return chosen.moving ? engine::SavedKeyPlace::AtOnce : engine::SavedKeyPlace::AtNextFirst;
}

long StepResult(long result) { return Answers() && result == 0 ? -1 : result; }

long RecordCount(const engine::Table& table) {
    return Answers() ? table.StoredRecordCount() : table.RecordCount();
}

std::string Value(const engine::Table& table, std::string_view field) {
    std::string value = table.GetValue(field);
    if (!Answers()) return value;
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
