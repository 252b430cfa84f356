#include "tests/com/foreign_registrations.h"

#include <algorithm>
#include <string>

namespace comtest {
namespace {

constexpr wchar_t kOtherFolder[] = L"C:\\Program Files\\Vazuz A3\\";

ForeignRegistration Sorted(REGSAM view, std::vector<RegistryValue> values) {
    std::sort(values.begin(), values.end());
    return {view, std::move(values)};
}

}  // namespace

std::optional<ForeignRegistration> FindForeignRegistration(std::wstring_view name) {
    const std::wstring classKey = ClassKey();
    const std::wstring folder = kOtherFolder;
    if (name == L"other-dll") {
        return Sorted(OwnView(),
                      {{classKey, L"", REG_SZ, L"BFTable"},
                       {classKey + L"\\InprocServer32", L"", REG_EXPAND_SZ,
                        L"%ProgramFiles%\\Vazuz A3\\BFTableComponent.dll"},
                       {classKey + L"\\InprocServer32", L"ThreadingModel", REG_SZ, L"Both"},
                       {classKey + L"\\ProgID", L"", REG_SZ, L"VazuzA3.BFTable"},
                       {TypeLibFileKey(), L"", REG_SZ, folder + L"BFTableComponent.dll"}});
    }
    if (name == L"local-server") {
        return Sorted(OwnView(), {{classKey, L"", REG_SZ, L"BFTable"},
                                  {classKey + L"\\LocalServer32", L"", REG_SZ,
                                   L"\"" + folder + L"BFTableServer.exe\" /automation"},
                                  {TypeLibFileKey(), L"", REG_SZ, folder + L"BFTableServer.exe"}});
    }
    if (name == L"local-server-other-view") {
        return Sorted(OtherView(), {{classKey, L"", REG_SZ, L"BFTable"},
                                    {classKey + L"\\LocalServer32", L"", REG_SZ,
                                     L"\"" + folder + L"BFTableServer.exe\" /automation"}});
    }
    return std::nullopt;
}

}  // namespace comtest
