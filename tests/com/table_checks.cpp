// Opening, walking, reading, writing, saving, indexing and deleting through the COM connection,
// checked against the table files themselves.
#include <filesystem>

#include "component/engine/table_file.h"
#include "tableaccess/win32/com_connection.h"
#include "tests/com/com_checks.h"

namespace comtest {
namespace {

using text::Cz;

std::vector<text::AnsiString> Names(const std::vector<SampleRecord>& records) {
    std::vector<text::AnsiString> names;
    for (const SampleRecord& record : records) names.push_back(record.nazev);
    return names;
}

std::vector<bool> DeletedFlags(const std::filesystem::path& tablePath) {
    std::vector<bool> flags;
    for (const engine::RawRecord& record : engine::ReadTableFile(tablePath).records) {
        flags.push_back(record.deleted);
    }
    return flags;
}

void ExpectWalk(Checks& checks, tableaccess::TableConnection& table,
                const std::vector<text::AnsiString>& expected, std::string_view what) {
    const std::vector<text::AnsiString> walked = Walk(table, "Nazev");
    checks.ExpectEqual(static_cast<long>(walked.size()), static_cast<long>(expected.size()),
                       std::string(what) + ": records walked");
    for (std::size_t i = 0; i < walked.size() && i < expected.size(); ++i) {
        checks.ExpectEqual(walked[i], expected[i],
                           std::string(what) + ": record " + std::to_string(i + 1));
    }
}

}  // namespace

std::vector<text::AnsiString> Walk(tableaccess::TableConnection& table,
                                   const text::AnsiString& field) {
    std::vector<text::AnsiString> values;
    for (long moved = table.First(); moved == 0; moved = table.Next()) {
        values.push_back(table.GetValue(field));
    }
    return values;
}

void CheckWalkAndRead(Checks& checks, const TempFolder& folder) {
    const text::AnsiString path = CreateSampleTable(folder.Path() / "BANKY");
    const std::vector<SampleRecord> records = SampleRecords();
    auto table = tableaccess::MakeComConnection();

    checks.ExpectEqual(table->Open(AnsiPath(folder.Path() / "CHYBI")), 1, "Open of a missing file");
    checks.ExpectEqual(table->Open(path), 0, "Open");
    checks.ExpectEqual(table->RecordCount(), static_cast<long>(records.size()), "RecordCount");
    ExpectWalk(checks, *table, Names(records), "walk in physical order");
    checks.ExpectEqual(table->Next(), 1, "Next past the last record");

    table->First();
    for (const SampleRecord& record : records) {
        checks.ExpectEqual(table->GetValue("NAZEV"), record.nazev, "field name in capitals");
        checks.ExpectEqual(table->GetValue("Kod"), record.kod, "text field Kod");
        checks.ExpectEqual(table->GetValue("Druh"), record.druh, "number field Druh");
        checks.ExpectEqual(table->GetValue("cislo"), record.cislo, "number field Cislo");
        table->Next();
    }
    table->Close();
}

void CheckWriteAndSave(Checks& checks, const TempFolder& folder) {
    const std::filesystem::path tablePath = folder.Path() / "ADRESARF";
    const text::AnsiString path = CreateSampleTable(tablePath);
    const text::AnsiString written = Cz("Šťastná Ůroda – Příbram");
    auto table = tableaccess::MakeComConnection();

    checks.ExpectEqual(table->Open(path), 0, "Open");
    table->First();
    table->Next();
    table->SetValue("Nazev", written);
    table->SetValue("Cislo", "-42");
    checks.ExpectEqual(table->Save(), 0, "Save");
    checks.ExpectEqual(table->GetValue("Nazev"), written, "text read back after Save");
    table->Close();

    const engine::RawTable file = engine::ReadTableFile(tablePath);
    std::vector<SampleRecord> expected = SampleRecords();
    expected[1].nazev = written;
    expected[1].cislo = "-42";
    checks.ExpectEqual(static_cast<long>(file.records.size()), static_cast<long>(expected.size()),
                       "records in the file");
    for (std::size_t i = 0; i < file.records.size() && i < expected.size(); ++i) {
        const SampleRecord& want = expected[i];
        const std::vector<std::string> wanted = {want.nazev, want.kod, want.druh, want.cislo};
        for (std::size_t f = 0; f < wanted.size(); ++f) {
            checks.ExpectEqual(
                file.records[i].values[f], wanted[f],
                "file record " + std::to_string(i + 1) + " field " + file.fields[f].name);
        }
    }

    checks.ExpectEqual(table->Open(path), 0, "Open again");
    table->First();
    table->Next();
    checks.ExpectEqual(table->GetValue("Nazev"), written, "text read back after reopening");
    table->Close();
}

void CheckIndexAndDelete(Checks& checks, const TempFolder& folder) {
    const std::filesystem::path tablePath = folder.Path() / "ADUCBAN";
    const text::AnsiString path = CreateSampleTable(tablePath);
    const std::vector<text::AnsiString> names = Names(SampleRecords());
    auto table = tableaccess::MakeComConnection();

    checks.ExpectEqual(table->Open(path), 0, "Open");
    checks.ExpectEqual(table->SetIndex("Kod+Cislo"), 0, "SetIndex Kod+Cislo");
    const std::vector<text::AnsiString> byIndex = {names[1], names[0], names[3], names[2]};
    ExpectWalk(checks, *table, byIndex, "walk by Kod+Cislo");
    checks.Expect(table->SetIndex("Kod+Neni") != 0, "SetIndex with an unknown field fails");
    ExpectWalk(checks, *table, byIndex, "walk after the refused index");

    table->First();
    checks.ExpectEqual(table->Delete(), 0, "Delete of the first record by index");
    checks.ExpectEqual(table->GetValue("Nazev"), names[0], "record current after Delete");
    checks.ExpectEqual(table->RecordCount(), 3, "RecordCount after Delete");
    table->Next();
    table->Next();
    checks.ExpectEqual(table->Delete(), 1, "Delete of the last record by index");
    checks.ExpectEqual(table->RecordCount(), 2, "RecordCount after the second Delete");
    table->Close();

    const std::vector<bool> deleted = DeletedFlags(tablePath);
    checks.Expect(deleted == std::vector<bool>({false, true, true, false}),
                  "deleted flags in the file");
    checks.ExpectEqual(table->Open(path), 0, "Open again");
    ExpectWalk(checks, *table, {names[0], names[3]}, "walk after reopening");
    table->Close();
}

}  // namespace comtest
