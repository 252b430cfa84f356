// Our component in its quirk modes, chosen by BFTABLE_QUIRKS in this process's environment: each of
// its other answers reaches the wizard through the COM client as the component gives it, a saved
// record moves in an index walk only when "moving" is chosen, and an unknown choice is refused.
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "component/engine/table_file.h"
#include "tableaccess/win32/com_connection.h"
#include "tableaccess/win32/com_error_text.h"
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

void CheckSavedKeyWalk(Checks& checks, const TempFolder& folder, bool moving) {
    const std::filesystem::path tablePath = folder.Path() / "PRESUN";
    const text::AnsiString path = CreateSampleTable(tablePath);
    const std::vector<SampleRecord> records = SampleRecords();
    auto table = tableaccess::MakeComConnection();

    checks.ExpectEqual(table->Open(path), 0, "Open");
    checks.ExpectEqual(table->SetIndex("Kod"), 0, "SetIndex Kod");
    // By Kod: Komerční banka (0100), Česká spořitelna (0800), then the two at 2010 by record
    // number. Komerční banka gets 2010 as the walk meets it; with its lower record number that
    // key puts it just before the other two.
    std::vector<text::AnsiString> met;
    // Bounded, so that a walk that never ends fails here instead of hanging. The quirk answers
    // give -1 for "a record follows" and texts padded with blanks.
    for (long moved = table->First(); moved != 1 && met.size() < 10; moved = table->Next()) {
        met.push_back(text::Trim(table->GetValue("Nazev")));
        if (text::Trim(table->GetValue("Kod")) != "0100") continue;
        table->SetValue("Kod", "2010");
        checks.ExpectEqual(table->Save(), 0, "Save of the new code");
    }
    std::vector<text::AnsiString> expected = {records[1].nazev, records[0].nazev, records[2].nazev,
                                              records[3].nazev};
    // The saved record went on past Česká spořitelna, which the walk no longer meets.
    if (moving) expected.erase(expected.begin() + 1);
    checks.ExpectEqual(static_cast<long>(met.size()), static_cast<long>(expected.size()),
                       moving ? "records met by a walk whose saved record moved"
                              : "records met by a walk whose saved record kept its place");
    for (std::size_t i = 0; i < met.size() && i < expected.size(); ++i) {
        checks.ExpectEqual(met[i], expected[i], "record " + std::to_string(i + 1) + " met");
    }

    std::vector<text::AnsiString> walked;
    for (long moved = table->First(); moved != 1 && walked.size() < 10; moved = table->Next()) {
        walked.push_back(text::Trim(table->GetValue("Nazev")));
    }
    checks.Expect(walked == std::vector<text::AnsiString>{records[0].nazev, records[1].nazev,
                                                          records[2].nazev, records[3].nazev},
                  "a walk from First afterwards follows the new code");
    table->Close();
}

void CheckUnknownQuirkRefused(Checks& checks, const TempFolder& folder) {
    const HRESULT refused = HRESULT_FROM_WIN32(ERROR_BAD_ENVIRONMENT);
    win32::ComPtr<IUnknown> object;
    checks.ExpectEqual(CoCreateInstance(tableaccess::kClsidBFTable, nullptr, CLSCTX_INPROC_SERVER,
                                        IID_IUnknown, object.put_void()),
                       refused, "CoCreateInstance fails with ERROR_BAD_ENVIRONMENT");

    const text::AnsiString path = CreateSampleTable(folder.Path() / "ODMITNUTA");
    auto table = tableaccess::MakeComConnection();
    const text::AnsiString text = checks.ErrorOf([&] { table->Open(path); }, "Open");
    checks.Note("creation refused", text);
    checks.ExpectEqual(text, tableaccess::StatusErrorText(refused),
                       "the client reports the refused creation with the system's text");
}

}  // namespace comtest
