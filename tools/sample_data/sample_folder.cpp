/*
 * Writes the sample folder: BANKY and PRISTUP at its root, then one numbered agenda subfolder per
 * requested agenda holding AGENDA.INI, ADRESARF and ADUCBAN, and returns a summary of each. A
 * SplitMix seeded with options.seed hands each agenda its own seed, so an agenda depends only on
 * the seed, its index and the firm count. Tables go through engine::CreateTable with every field
 * passed as text.
 */
#include "tools/sample_data/sample_folder.h"

#include <fstream>
#include <system_error>

#include "component/engine/table_file.h"
#include "text/ansi_text.h"
#include "tools/sample_data/czech_words.h"
#include "tools/sample_data/sample_agenda.h"
#include "tools/sample_data/split_mix.h"

namespace sample {
namespace {

using text::Cz;

void WriteBanks(const std::filesystem::path& folder) {
    std::vector<std::vector<std::string>> records;
    for (const Bank& bank : CzechBanks())
        records.push_back({std::string(bank.code), Cz(bank.name)});
    // Every code fills the 4-wide Kod column, and the longest name, 49 characters, fits the
    // 50-wide Nazev.
    engine::CreateTable(folder / "BANKY", {{"Kod", 'C', 4}, {"Nazev", 'C', 50}}, records);
}

// Two fixed rows; "9999" fills the four-digit Prava column.
void WriteAccessProbe(const std::filesystem::path& folder) {
    engine::CreateTable(folder / "PRISTUP", {{"Jmeno", 'C', 20}, {"Prava", 'N', 4}},
                        {{Cz("Správce"), "9999"}, {Cz("Účetní"), "15"}});
}

std::string AgendaIni(const Company& company) {
    std::string ini;
    // Lines end in CR LF; keys and section names go through Cz, while the company fields are used
    // as they are, since MakeCompany already converted them.
    auto line = [&ini](const std::string& text) { ini += text + "\r\n"; };
    line("[Agenda]");
    line(Cz("Verze=3.0"));
    line(Cz("Typ=Podvojné účetnictví"));
    line("");
    line(Cz("[Údaje o firmě]"));
    line(Cz("Název-obchodní=") + company.name);
    line(Cz("IČO=") + company.ico);
    line(Cz("DIČ=") + company.dic);
    line(Cz("Ulice=") + company.street);
    line(Cz("Obec=") + company.town);
    line(Cz("PSČ=") + company.postCode);
    line("");
    line(Cz("[Účetní období]"));
    line("Rok=2024");
    return ini;
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing first makes a failed final flush show in the stream state, as does a file that could
    // not be opened.
    out.close();
    if (!out) {
        throw std::filesystem::filesystem_error("cannot write", file,
                                                std::make_error_code(std::errc::io_error));
    }
}

// Column order matches record order; CisFirmy's eight digits hold kMaxFirms, 10,000,000, and
// KodBanky's 11 hold both padded codes and Swift codes.
void WriteFirms(const std::filesystem::path& folder, const std::vector<Firm>& firms) {
    std::vector<std::vector<std::string>> records;
    records.reserve(firms.size());
    for (const Firm& firm : firms) {
        records.push_back({std::to_string(firm.number), firm.name, firm.ico, firm.town,
                           firm.bankCode, firm.bankName});
    }
    engine::CreateTable(folder / "ADRESARF",
                        {{"CisFirmy", 'N', 8},
                         {"Nazev", 'C', 50},
                         {"ICO", 'C', 10},
                         {"Obec", 'C', 30},
                         {"KodBanky", 'C', 11},
                         {"Banka", 'C', 50}},
                        records);
}

void WriteAccounts(const std::filesystem::path& folder, const std::vector<Account>& accounts) {
    std::vector<std::vector<std::string>> records;
    records.reserve(accounts.size());
    for (const Account& account : accounts) {
        records.push_back({std::to_string(account.kind), std::to_string(account.partner),
                           account.number, account.bankCode});
    }
    // Druh holds the kind, 0 to 2, and CisPartn has the same width as CisFirmy.
    engine::CreateTable(
        folder / "ADUCBAN",
        {{"Druh", 'N', 2}, {"CisPartn", 'N', 8}, {"Ucet", 'C', 30}, {"KodBanky", 'C', 11}},
        records);
}

// "AGENDA.001" for 1; index is at most 999.
std::string FolderName(int index) {
    std::string digits = std::to_string(index);
    // Zero-pads to three digits: 7 gives AGENDA.007, 42 gives AGENDA.042.
    return "AGENDA." + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

AgendaSummary WriteAgenda(const std::filesystem::path& folder, const std::string& name,
                          const Agenda& agenda) {
    std::filesystem::path agendaFolder = folder / name;
    std::filesystem::create_directories(agendaFolder);
    WriteFile(agendaFolder / "AGENDA.INI", AgendaIni(agenda.company));
    WriteFirms(agendaFolder, agenda.firms);
    WriteAccounts(agendaFolder, agenda.accounts);
    std::size_t atMergedBank = 0;
    for (const Firm& firm : agenda.firms) {
        // Counts firms whose own code, trimmed and upper-cased, is 6100; firms that gave 6100's
        // Swift code are not counted.
        if (text::AnsiUpperCase(text::Trim(firm.bankCode)) == kMergedCode) ++atMergedBank;
    }
    // The duplicate count comes from the accounts in memory, not from reading ADUCBAN back.
    return {name,
            agenda.company.name,
            agenda.firms.size(),
            agenda.accounts.size(),
            atMergedBank,
            DuplicatesAfterMerge(agenda.accounts, kMergedCode, kMergingCode)};
}

}  // namespace

std::vector<AgendaSummary> WriteSampleFolder(const std::filesystem::path& folder,
                                             const SampleOptions& options) {
    std::filesystem::create_directories(folder);
    WriteBanks(folder);
    WriteAccessProbe(folder);
    // Agenda seeds come one after another from this stream, so agenda 1 is the same whatever
    // --agendas says.
    SplitMix agendaSeeds(options.seed);
    std::vector<AgendaSummary> summaries;
    for (int index = 1; index <= options.agendas; ++index) {
        Agenda agenda = MakeAgenda(agendaSeeds.NextWord(), options.firms);
        summaries.push_back(WriteAgenda(folder, FolderName(index), agenda));
    }
    return summaries;
}

// The company name is held as Windows-1250 and goes back to UTF-8 for the console; a line reads
// like "AGENDA.001: name - 50 firms, 73 accounts, 4 firms at 6100, 3 accounts duplicate after 6100
// -> 5500".
std::string SummaryLine(const AgendaSummary& summary) {
    return summary.folder + ": " + text::ToUtf8(summary.company) + " - " +
           std::to_string(summary.firms) + " firms, " + std::to_string(summary.accounts) +
           " accounts, " + std::to_string(summary.firmsAtMergedBank) + " firms at " +
           std::string(kMergedCode) + ", " + std::to_string(summary.mergeDuplicates) +
           " accounts duplicate after " + std::string(kMergedCode) + " -> " +
           std::string(kMergingCode);
}

}  // namespace sample
