#include "tests/com/sample_tables.h"

#include <windows.h>

#include <string>

#include "component/engine/table_file.h"
#include "win32/wide_text.h"

namespace comtest {

TempFolder::TempFolder() {
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    root_ = std::filesystem::path(std::wstring(temp, length)) /
            (L"bftable-com-tests-" + std::to_wstring(GetCurrentProcessId()));
    // A folder name outside ASCII: paths must cross COM intact whatever the ANSI code page is.
    path_ = root_ / L"Účetní data";
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

text::AnsiString AnsiPath(const std::filesystem::path& tablePath) {
    return win32::Ansi(tablePath.wstring());
}

std::vector<SampleRecord> SampleRecords() {
    using text::Cz;
    return {
        {Cz("Česká spořitelna"), "0800", "0", "12"},
        {Cz("Komerční banka"), "0100", "1", "7"},
        {Cz("Žluťoučký kůň – banka"), "2010", "0", "3"},
        {Cz("Fio banka"), "2010", "", "-5"},
    };
}

text::AnsiString CreateSampleTable(const std::filesystem::path& tablePath) {
    std::vector<std::vector<std::string>> records;
    for (const SampleRecord& record : SampleRecords()) {
        records.push_back({record.nazev, record.kod, record.druh, record.cislo});
    }
    engine::CreateTable(tablePath,
                        {{"Nazev", 'C', 30}, {"Kod", 'C', 4}, {"Druh", 'N', 2}, {"Cislo", 'N', 6}},
                        records);
    return AnsiPath(tablePath);
}

}  // namespace comtest
