// Our component in its quirk mode (BFTABLE_QUIRKS=1 in this process's environment): each of its
// other answers reaches the wizard through the COM client as the component gives it.
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "component/engine/table_file.h"
#include "tableaccess/win32/com_connection.h"
#include "tests/com/com_checks.h"
#include "win32/owners.h"

namespace comtest {
namespace {

using text::Cz;

struct FieldRead {
    const char* field;
    text::AnsiString value;
};

void ExpectFields(Checks& checks, tableaccess::TableConnection& table,
                  const std::vector<FieldRead>& reads, const std::string& record) {
    for (const FieldRead& read : reads) {
        checks.ExpectEqual(table.GetValue(read.field), read.value,
                           record + ": " + read.field + " as the quirk mode gives it");
    }
}

std::vector<bool> DeletedFlags(const std::filesystem::path& tablePath) {
    std::vector<bool> flags;
    for (const engine::RawRecord& record : engine::ReadTableFile(tablePath).records) {
        flags.push_back(record.deleted);
    }
    return flags;
}

}  // namespace

void CheckQuirkAnswers(Checks& checks, const TempFolder& folder) {
    const std::filesystem::path tablePath = folder.Path() / "JINAK";
    const text::AnsiString path = CreateSampleTable(tablePath);
    auto table = tableaccess::MakeComConnection();

    checks.ExpectEqual(table->Open(path), 0, "Open");
    checks.ExpectEqual(table->First(), 0, "First");
    // Nazev is text of 30, Kod text of 4, Druh a number of 2, Cislo a number of 6.
    ExpectFields(checks, *table,
                 {{"Nazev", Cz("Česká spořitelna") + std::string(14, ' ')},
                  {"Kod", "0800"},
                  {"Druh", " 0.00"},
                  {"Cislo", "    12.00"}},
                 "first record");
    checks.ExpectEqual(table->Next(), -1, "Next onto the second record");
    checks.ExpectEqual(table->Next(), -1, "Next onto the third record");
    checks.ExpectEqual(table->Next(), -1, "Next onto the last record");
    ExpectFields(checks, *table,
                 {{"Nazev", "Fio banka" + std::string(21, ' ')},
                  {"Kod", "2010"},
                  {"Druh", "     "},
                  {"Cislo", "    -5.00"}},
                 "last record");
    checks.ExpectEqual(table->Next(), 1, "Next past the last record");

    table->First();
    checks.ExpectEqual(table->Delete(), -1, "Delete with a record following");
    checks.ExpectEqual(table->GetValue("Kod"), "0100", "the record that followed is current");
    checks.ExpectEqual(table->RecordCount(), 4, "RecordCount counts the deleted record");
    table->Next();
    table->Next();
    checks.ExpectEqual(table->Delete(), 1, "Delete of the last record");
    table->Close();
    checks.Expect(DeletedFlags(tablePath) == std::vector<bool>({true, false, false, true}),
                  "deleted flags in the file");

    checks.ExpectEqual(table->Open(path), 0, "Open again");
    checks.ExpectEqual(table->RecordCount(), 4, "RecordCount after reopening, deleted included");
    long walked = 0;
    // Bounded, so that a component that never answers 1 fails here instead of hanging.
    for (long moved = table->First(); moved != 1 && walked < 10; moved = table->Next()) ++walked;
    checks.ExpectEqual(walked, 2, "records walked after reopening");
    table->Close();
}

void CheckErrorInfoSupport(Checks& checks, bool offered) {
    win32::ComPtr<IUnknown> object;
    if (!checks.Expect(
            SUCCEEDED(CoCreateInstance(tableaccess::kClsidBFTable, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IUnknown, object.put_void())),
            "the component is created")) {
        return;
    }
    win32::ComPtr<ISupportErrorInfo> support;
    checks.ExpectEqual(object->QueryInterface(IID_ISupportErrorInfo, support.put_void()),
                       offered ? S_OK : E_NOINTERFACE,
                       offered ? "ISupportErrorInfo is offered" : "ISupportErrorInfo is refused");
    win32::ComPtr<tableaccess::IBFTable> table;
    checks.ExpectEqual(object->QueryInterface(tableaccess::kIidIBFTable, table.put_void()), S_OK,
                       "IBFTable is offered");
}

}  // namespace comtest
