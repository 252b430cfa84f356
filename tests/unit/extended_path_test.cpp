#include "win32/extended_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* what;
    std::wstring path;
    std::wstring system;
};

TEST(ExtendedPathTest, Cases) {
    const std::wstring deep = L"C:\\" + std::wstring(280, L'a') + L"\\ADRESARF.DAT";
    const Case cases[] = {
        {"drive path", L"C:\\DATA\\Agenda.001\\ADRESARF.DAT",
         L"\\\\?\\C:\\DATA\\Agenda.001\\ADRESARF.DAT"},
        {"small drive letter, slashes", L"d:/data/Agenda.*", L"\\\\?\\d:\\data\\Agenda.*"},
        {"drive root", L"C:\\", L"\\\\?\\C:\\"},
        {"folder with its backslash", L"C:\\DATA\\", L"\\\\?\\C:\\DATA\\"},
        {"Czech names", L"C:\\Účetnictví\\Zálohy záměny kódů",
         L"\\\\?\\C:\\Účetnictví\\Zálohy záměny kódů"},
        {"deeper than MAX_PATH", deep, L"\\\\?\\" + deep},
        {"name starting with a dot", L"C:\\DATA\\.old\\x", L"\\\\?\\C:\\DATA\\.old\\x"},
        {"network path", L"\\\\server\\share\\DATA\\", L"\\\\?\\UNC\\server\\share\\DATA\\"},
        {"network path, slashes", L"//server/share/DATA", L"\\\\?\\UNC\\server\\share\\DATA"},
        {"already extended", L"\\\\?\\C:\\DATA", L"\\\\?\\C:\\DATA"},
        {"already extended network path", L"\\\\?\\UNC\\server\\share",
         L"\\\\?\\UNC\\server\\share"},
        {"device", L"\\\\.\\COM1", L"\\\\.\\COM1"},
        {"relative", L"DATA\\Agenda.001", L"DATA\\Agenda.001"},
        {"relative to a drive's folder", L"C:DATA", L"C:DATA"},
        {"rooted on the current drive", L"\\DATA", L"\\DATA"},
        {"empty", L"", L""},
        {"a step back", L"C:\\DATA\\..\\x", L"C:\\DATA\\..\\x"},
        {"a step in place", L"C:\\DATA\\.\\x", L"C:\\DATA\\.\\x"},
        {"ending on a step back", L"\\\\server\\share\\DATA\\..", L"\\\\server\\share\\DATA\\.."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(win32::ExtendedPath(c.path), c.system) << c.what;
    }
}

}  // namespace
