// A wizard on page 3 over a data folder described in a few lines, with its component on a test
// disk, and the checks every pass test makes of the tables afterwards.
#pragma once

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/backup/run_folder.h"
#include "tests/passes/scripted_connection.h"
#include "tests/passes/test_disk.h"
#include "tests/unit/test_data_folder.h"
#include "tests/unit/wizard_fixture.h"
#include "ui/control.h"

namespace pass_testing {

// The status line after a run that completed, and after one that stopped.
inline constexpr char kDone[] = "Operace byla dokončena.";
inline constexpr char kStopped[] = "Operace byla přerušena nebo skončila s chybou.";

// Rows of a table, values in UTF-8.
using Rows = std::vector<std::vector<std::string>>;

// ADRESARF: KodBanky, Banka, Nazev, CisPartn.
inline const std::vector<engine::FieldDef> kFirmFields = {
    {"KodBanky", 'C', 11}, {"Banka", 'C', 50}, {"Nazev", 'C', 40}, {"CisPartn", 'N', 8}};
// ADUCBAN: Druh, CisPartn, Ucet, KodBanky.
inline const std::vector<engine::FieldDef> kAccountFields = {
    {"Druh", 'N', 2}, {"CisPartn", 'N', 8}, {"Ucet", 'C', 30}, {"KodBanky", 'C', 11}};

// ADUCBAN with kind and partner stored as texts, so that rows can hold what no number field would.
inline const std::vector<engine::FieldDef> kTextNumberFields = {
    {"Druh", 'C', 6}, {"CisPartn", 'C', 8}, {"Ucet", 'C', 30}, {"KodBanky", 'C', 11}};

// An agenda's tables before and after a pass that turns KB01 into KB02 named "Nová banka": two
// firms match, and in the accounts one row becomes a repeat of the row before it.
inline const Rows kFirms = {
    {"KB01", "Stará banka", "Dodavatel Novák", "1"},
    {"0800", "Česká spořitelna", "Dodavatel Dvořák", "2"},
    {"kb01", "stará", "Dodavatel Černý", "3"},
};
inline const std::vector<std::string> kFirmsAfter = {
    "KB02|Nová banka|Dodavatel Novák|1",
    "0800|Česká spořitelna|Dodavatel Dvořák|2",
    "KB02|Nová banka|Dodavatel Černý|3",
};
inline const Rows kAccounts = {
    {"0", "1", "19-1234", "KB01"},
    {"0", "1", "19-1234", "KB02"},
    {"0", "2", "55-9999", "0800"},
    {"1", "1", "19-1234", "KB01"},
};
inline const std::vector<std::string> kAccountsAfter = {
    "0|1|19-1234|KB02",
    "*0|1|19-1234|KB02",
    "0|2|55-9999|0800",
    "1|1|19-1234|KB02",
};

struct AgendaLayout {
    std::string ext;
    std::string company;
    // ADRESARF and ADUCBAN; nullopt leaves the table out.
    std::optional<Rows> firms;
    std::optional<Rows> accounts;
    bool ticked = true;
};

// Tables by their path below the data folder, without ".DAT".
inline std::string FirmsTable(const std::string& ext) { return "AGENDA." + ext + "/ADRESARF"; }
inline std::string AccountsTable(const std::string& ext) { return "AGENDA." + ext + "/ADUCBAN"; }

// Each table's rows as TestDataFolder::Dump gives them ("a|b|c", deleted rows marked "*").
using TableDumps = std::map<std::string, std::vector<std::string>>;

// Records every text a label is given.
class TextSpy : public ui::ControlPeer {
  public:
    explicit TextSpy(ui::Control& control) : control_(control) { control_.SetPeer(this); }
    ~TextSpy() override { control_.SetPeer(nullptr); }
    TextSpy(const TextSpy&) = delete;
    TextSpy& operator=(const TextSpy&) = delete;
    void TextChanged() override { texts.push_back(text::ToUtf8(control_.Text())); }
    std::vector<std::string> texts;

  private:
    ui::Control& control_;
};

class PassTest : public testing_support::WizardTest {
  protected:
    void TearDown() override;

    // Lays out the probe table and the agendas with their tables and AGENDA.INI.
    void MakeFolder(const std::vector<AgendaLayout>& agendas);
    // Starts the wizard on the test disk and walks to page 2, the data folder chosen.
    void StartOnAgendaPage();
    // Goes on to page 3 with the agendas ticked as described; forgets the files opened and the
    // calls made on the way.
    void StartOnFinalPage();
    // Extensions of the agendas in the order of the agenda list.
    std::vector<std::string> ListedExts();
    void FillCodes(const std::string& oldCode, const std::string& newCode,
                   const std::string& bankName);
    // Presses Finish; the boxes it shows get these answers, and the preview, if one is shown, is
    // carried out or called off.
    enum class Preview { CarryOut, CallOff };
    void Finish(std::initializer_list<int> answers, Preview choice = Preview::CarryOut);
    // The closing box of a completed run, as MessageLog gives it; the counts alone.
    std::string Done(long firms, long accounts, long deleted, long skipped = 0) const;
    static std::string Summary(long firms, long accounts, long deleted, long skipped = 0);
    // The run folder of the first run with the codes last filled in, as the box names it (UTF-8).
    std::string RunFolder() const;

    // The table path as the wizard forms it, in UTF-8.
    std::string TablePath(const std::string& table) const { return folder.DataPath() + table; }
    std::filesystem::path TableFile(const std::string& table) const {
        return folder.Native(table + ".DAT");
    }
    // The bytes of a table file as stored.
    std::string FileBytes(const std::string& table) const;

    // Every table of the data folder; a file that is no table gives its bytes.
    TableDumps DumpAll() const;
    void TakeSnapshot() { snapshot_ = DumpAll(); }
    // Every table is as in the snapshot but the ones given, which hold these rows.
    void ExpectTables(const TableDumps& changed) const;
    // The bytes of every file of the data folder but the backups, by their UTF-8 paths below it.
    std::map<std::string, std::string> DataFiles() const;
    // No temporary file ("*.tmp") is left anywhere in the data folder.
    void ExpectNoTemporaryFile() const;
    // The open flag is clear and every table file can be had again for writing.
    void ExpectNoTableOpen() const;
    // Page 3 with Previous, Konec and the five code controls enabled, and Finish as given.
    void ExpectWindowUsable(bool finishEnabled) const;
    // The boxes shown, in UTF-8, as "Kind Buttons: text".
    std::vector<std::string> MessageLog() const;
    // The same with each text cut before its first line break: a completed run's box then reads
    // "Information OK: Operace byla dokončena." whatever it counted.
    std::vector<std::string> MessageHeads() const;

    testing_support::TestDataFolder folder;
    std::vector<AgendaLayout> agendas;
    // Table files the component opened, and the write failures it meets.
    std::vector<std::filesystem::path> opened;
    WriteFault fault;
    // How the component answers; by default as our component does.
    Script script;
    // What the window's clock says; it stands still unless a test moves it.
    std::chrono::steady_clock::time_point now{};
    // The local time that names run folders.
    backup::DateTime localTime{2026, 12, 13, 4, 30, 15};
    // The files the window backs up to, and restores from; null: the system's.
    backup::FileStore* files = nullptr;
    // The backup line of the preview the last Finish showed.
    std::string previewBackupLine;
    // The rows of the preview the last Finish showed, cells joined by "|"; empty when none.
    std::vector<std::string> previewRows;

  private:
    TableDumps snapshot_;
    // "KB01 za KB02": the codes of the run folder, as the wizard forms them.
    std::string runCodes_;
};

}  // namespace pass_testing
