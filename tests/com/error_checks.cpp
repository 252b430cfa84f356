// The component's errors reach the wizard with the engine's own Czech text, through IErrorInfo
// after a vtable call and through EXCEPINFO after the late-bound read.
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "tableaccess/inprocess_connection.h"
#include "tableaccess/win32/com_connection.h"
#include "tableaccess/win32/com_error_text.h"
#include "tests/com/com_checks.h"
#include "tests/support/in_folder.h"
#include "win32/variant_text.h"

namespace comtest {
namespace {

struct ErrorCase {
    const char* what;
    // Whether the sample table is open, with its first record current, before the call.
    bool opened;
    std::function<void(tableaccess::TableConnection&)> call;
    // How the text ends (UTF-8, without the full stop the client drops), where the case pins it.
    const char* ending = nullptr;
};

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

void CheckComponentErrors(Checks& checks, const TempFolder& folder) {
    const text::AnsiString path = CreateSampleTable(folder.Path() / "PRISTUP");
    WriteFile(folder.Path() / "POSKOZENA.DAT", "This is no table.");
    const text::AnsiString broken = AnsiPath(folder.Path() / "POSKOZENA");

    std::vector<ErrorCase> cases{
        {"Open of a broken table file", false, [&](auto& table) { table.Open(broken); }},
        {"Open of an empty path", false, [](auto& table) { table.Open(""); }},
        {"Open of a folder's path", false,
         [&](auto& table) { table.Open(AnsiPath(folder.Path() / "")); }},
        {"RecordCount with no table open", false, [](auto& table) { table.RecordCount(); }},
        {"late-bound read with no table open", false, [](auto& table) { table.GetValue("Nazev"); }},
        {"late-bound read of an unknown field", true, [](auto& table) { table.GetValue("Neni"); }},
        {"write of an unknown field", true, [](auto& table) { table.SetValue("Neni", "x"); }},
        {"write of a text into a number field", true,
         [](auto& table) { table.SetValue("Cislo", text::Cz("dvanáct")); }},
    };
    // A 32-bit process cannot hold a file of 4 GiB - 1 bytes; the file is sparse, so it costs
    // no disk.
    if constexpr (sizeof(void*) == 4) {
        WriteFile(folder.Path() / "VELKA.DAT", "");
        std::filesystem::resize_file(folder.Path() / "VELKA.DAT", 0xFFFF'FFFFu);
        cases.push_back(
            {"Open of a table file of 4 GiB - 1 bytes", false,
             [big = AnsiPath(folder.Path() / "VELKA")](auto& table) { table.Open(big); },
             "je větší, než kolik komponenta pojme v paměti"});
    }

    auto component = tableaccess::MakeComConnection();
    for (const ErrorCase& c : cases) {
        // The component holds an open table file for itself alone.
        component->Close();
        text::AnsiString expected;
        {
            tableaccess::InProcessConnection engine;
            if (c.opened) {
                engine.Open(path);
                engine.First();
            }
            expected = checks.ErrorOf([&] { c.call(engine); }, std::string(c.what) + " (engine)");
        }
        if (c.opened) {
            component->Open(path);
            component->First();
        }
        const text::AnsiString actual = checks.ErrorOf([&] { c.call(*component); }, c.what);
        checks.Expect(!expected.empty(), std::string(c.what) + ": the engine gives a text");
        checks.ExpectEqual(actual, expected, c.what);
        if (c.ending) {
            checks.Expect(actual.ends_with(text::Cz(c.ending)), std::string(c.what) + ": its text");
        }
        checks.Note(c.what, actual);
    }
    component->Close();
}

void CheckOpenWithoutPath(Checks& checks, const TempFolder& folder) {
    // The file a path without a name would reach: ".DAT" in the current folder, a table that
    // opens.
    CreateSampleTable(folder.Path() / "");
    const test_support::InFolder inFolder(folder.Path());
    text::AnsiString expected;
    {
        tableaccess::InProcessConnection engine;
        expected = checks.ErrorOf([&] { engine.Open(""); }, "Open of an empty path (engine)");
    }
    win32::ComPtr<tableaccess::IBFTable> table;
    if (!checks.Expect(
            SUCCEEDED(CoCreateInstance(tableaccess::kClsidBFTable, nullptr, CLSCTX_INPROC_SERVER,
                                       tableaccess::kIidIBFTable, table.put_void())),
            "the component is created")) {
        return;
    }
    // A VT_BSTR variant with a null BSTR is the empty text in COM.
    win32::UniqueVariant nullText;
    V_VT(&nullText.get()) = VT_BSTR;
    V_BSTR(&nullText.get()) = nullptr;
    struct PathCase {
        const char* what;
        VARIANT* path;
    };
    win32::UniqueVariant empty;
    win32::UniqueVariant emptyText = win32::BstrVariant("");
    const PathCase cases[] = {
        {"Open of an empty VARIANT", &empty.get()},
        {"Open of a null BSTR", &nullText.get()},
        {"Open of an empty BSTR", &emptyText.get()},
    };
    win32::UniqueVariant sample = win32::BstrVariant(CreateSampleTable(folder.Path() / "VZOR"));
    for (const PathCase& c : cases) {
        LONG opened = -1;
        checks.Expect(SUCCEEDED(table->Open(sample.get(), &opened)) && opened == 0,
                      std::string(c.what) + ": a table open before");
        tableaccess::ClearErrorInfo();
        opened = -1;
        const HRESULT status = table->Open(*c.path, &opened);
        checks.ExpectEqual(status, E_FAIL, std::string(c.what) + ": refused");
        checks.ExpectEqual(opened, 0L, std::string(c.what) + ": no result");
        checks.ExpectEqual(tableaccess::CallErrorText(status), expected,
                           std::string(c.what) + ": the engine's text");
        LONG count = 0;
        checks.Expect(FAILED(table->RecordCount(&count)), std::string(c.what) + ": no table open");
    }
}

}  // namespace comtest
