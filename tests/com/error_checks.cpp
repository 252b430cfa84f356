// The component's errors reach the wizard with the engine's own Czech text, through IErrorInfo
// after a vtable call and through EXCEPINFO after the late-bound read.
#include <fstream>
#include <functional>

#include "tableaccess/inprocess_connection.h"
#include "tableaccess/win32/com_connection.h"
#include "tests/com/com_checks.h"

namespace comtest {
namespace {

struct ErrorCase {
    const char* what;
    // Whether the sample table is open, with its first record current, before the call.
    bool opened;
    std::function<void(tableaccess::TableConnection&)> call;
};

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

void CheckComponentErrors(Checks& checks, const TempFolder& folder) {
    const text::AnsiString path = CreateSampleTable(folder.Path() / "PRISTUP");
    WriteFile(folder.Path() / "POSKOZENA.DAT", "This is no table.");
    const text::AnsiString broken = AnsiPath(folder.Path() / "POSKOZENA");

    const ErrorCase cases[] = {
        {"Open of a broken table file", false, [&](auto& table) { table.Open(broken); }},
        {"RecordCount with no table open", false, [](auto& table) { table.RecordCount(); }},
        {"late-bound read with no table open", false, [](auto& table) { table.GetValue("Nazev"); }},
        {"late-bound read of an unknown field", true, [](auto& table) { table.GetValue("Neni"); }},
        {"write of an unknown field", true, [](auto& table) { table.SetValue("Neni", "x"); }},
        {"write of a text into a number field", true,
         [](auto& table) { table.SetValue("Cislo", text::Cz("dvanáct")); }},
    };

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
        checks.Note(c.what, actual);
    }
    component->Close();
}

}  // namespace comtest
