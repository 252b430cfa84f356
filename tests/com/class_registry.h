// The component's class and type library in the registry as the registration tests see them:
// read in either registry view, written as another server would have written them, removed.
#pragma once

#include <windows.h>

#include <compare>
#include <string>
#include <vector>

namespace comtest {

// One value under HKEY_CLASSES_ROOT; a value that is not text holds its bytes in hexadecimal.
struct RegistryValue {
    std::wstring key;
    std::wstring name;  // empty for the key's default value
    DWORD type = REG_SZ;
    std::wstring data;

    auto operator<=>(const RegistryValue&) const = default;
};

// The two views of a 64-bit system; this program's own one is that of the DLL of its bitness.
REGSAM OwnView();
REGSAM OtherView();

// CLSID\{class} and TypeLib\{library}\1.0\0\win32 or win64 (the DLL's system).
std::wstring ClassKey();
std::wstring TypeLibFileKey();

// Every value under the class key and the type library key in `view`, sorted.
std::vector<RegistryValue> ReadRegistration(REGSAM view);

// Writes the values in `view`; false with a line on stderr when the registry refuses.
bool WriteValues(const std::vector<RegistryValue>& values, REGSAM view);

// Removes the class key and the type library key from both views; false with a line on stderr
// when the registry refuses.
bool RemoveRegistration();

}  // namespace comtest
