/*
 * Helpers and checks for the pass tests' fixture, which drives the wizard over a generated data
 * folder whose table component is scripted and recorded. A test calls MakeFolder, then
 * StartOnFinalPage (which goes through StartOnAgendaPage), then FillCodes and Finish, and then
 * checks the outcome. Finish reads the preview that pops up into previewRows and
 * previewBackupLine. TakeSnapshot and ExpectTables compare table dumps taken by DumpAll before and
 * after a run. Done, RunFolder and MessageLog build texts in the same UTF-8 form, so message boxes
 * compare as whole strings.
 */
#include "tests/passes/pass_fixture.h"

#include <algorithm>

#include "app/nahled/nahled_form.h"
#include "component/engine/engine_error.h"
#include "data/backup/run_folder.h"
#include "passes/agenda_tables.h"
#include "passes/summary_text.h"
#include "tableaccess/inprocess_connection.h"

namespace pass_testing {
namespace {

// Gives the kind's word as MessageLog prints it; any value outside the three kinds gives "?".
std::string KindName(ui::MessageKind kind) {
    switch (kind) {
        case ui::MessageKind::Warning:
            return "Warning";
        case ui::MessageKind::Error:
            return "Error";
        case ui::MessageKind::Information:
            return "Information";
    }
    return "?";
}

}  // namespace

void PassTest::TearDown() {
    WizardTest::TearDown();
    // The connection reaches into this fixture's members; it goes first.
    form.reset();
}

// A layout whose firms or accounts is nullopt gets no table file of that kind, which lets tests
// describe agendas with a table missing.
void PassTest::MakeFolder(const std::vector<AgendaLayout>& layouts) {
    agendas = layouts;
    folder.AddProbeTable();
    for (const AgendaLayout& agenda : layouts) {
        folder.AddAgenda("AGENDA." + agenda.ext, agenda.company);
        if (agenda.firms) folder.AddTable(FirmsTable(agenda.ext), kFirmFields, *agenda.firms);
        if (agenda.accounts) {
            folder.AddTable(AccountsTable(agenda.ext), kAccountFields, *agenda.accounts);
        }
    }
}

void PassTest::StartOnAgendaPage() {
    app::MainFormSetup setup;
    // The opener records every table file opened into `opened` and applies `fault` to writes; the
    // wrapper answers according to `script` and logs the calls.
    setup.tableConnection = std::make_unique<ScriptedConnection>(
        std::make_unique<tableaccess::InProcessConnection>(TestDiskOpener(opened, fault)), script);
    // Both lambdas read the members on each call, so a test that moves `now` or `localTime` after
    // the start is seen by the window.
    setup.clock = [this] { return now; };
    setup.localTime = [this] { return localTime; };
    setup.files = files;
    Start(std::move(setup));
    form->edtRezovDataPath.SetText(folder.Path());
    form->btnDalsi.Click();
    // Index 1 is the second page; if the folder is refused, the window stays on page 0 and this
    // fatal assertion stops the caller.
    ASSERT_EQ(form->pgcMain.ActivePageIndex(), 1);
}

void PassTest::StartOnFinalPage() {
    ASSERT_NO_FATAL_FAILURE(StartOnAgendaPage());
    std::vector<std::string> exts = ListedExts();
    // Every agenda laid out must be listed, and no others, before the ticks can be matched by
    // extension.
    ASSERT_EQ(exts.size(), agendas.size());
    for (size_t line = 0; line < exts.size(); ++line) {
        auto agenda = std::find_if(agendas.begin(), agendas.end(),
                                   [&](const AgendaLayout& a) { return a.ext == exts[line]; });
        ASSERT_NE(agenda, agendas.end()) << exts[line];
        // The list order can differ from the layout order, so each line is ticked from the layout
        // found by its extension.
        form->clbSeznamAgend.SetChecked(static_cast<int>(line), agenda->ticked);
    }
    form->btnDalsi.Click();
    ASSERT_EQ(form->pgcMain.ActivePageIndex(), 2);
    // Clearing these makes the run's opened files and component calls the only ones a test sees
    // afterwards.
    ASSERT_TRUE(services.messages.empty());
    opened.clear();
    script.calls.clear();
}

std::vector<std::string> PassTest::ListedExts() {
    std::vector<std::string> exts;
    data::MemTable& list = form->mtSeznamAgend;
    int current = list.RecNo();
    for (list.First(); !list.Eof(); list.Next()) exts.push_back(list.GetString("Ext"));
    // Puts back the record the walk moved away from, so the form's current row stays as the wizard
    // left it.
    list.SetRecNo(current);
    return exts;
}

void PassTest::FillCodes(const std::string& oldCode, const std::string& newCode,
                         const std::string& bankName) {
    WizardTest::FillCodes(oldCode, newCode, bankName);
    // For example, "KB01" and "KB02" give "KB01 za KB02", the tail of the run folder name that
    // RunFolder builds.
    runCodes_ = text::ToUtf8(passes::NormalisedCode(text::Cz(oldCode))) + " za " +
                text::ToUtf8(passes::NormalisedCode(text::Cz(newCode)));
}

void PassTest::Finish(std::initializer_list<int> answers, Preview choice) {
    services.messageAnswers.assign(answers.begin(), answers.end());
    previewRows.clear();
    previewBackupLine.clear();
    // The script runs when the window shows its next modal form, which must be the preview; the
    // dynamic_cast throws std::bad_cast otherwise.
    services.modalScripts.push_back([this, choice](ui::Form& shown) {
        auto& preview = dynamic_cast<app::TfrmNahled&>(shown);
        previewBackupLine = text::ToUtf8(preview.lblZaloha.Text());
        ui::GridSource& rows = *preview.grNahled.source;
        for (int row = 0; row < rows.RowCount(); ++row) {
            std::string line;
            for (const ui::GridColumn& column : preview.grNahled.columns) {
                line += (line.empty() ? "" : "|") + text::ToUtf8(rows.Cell(row, column.field));
            }
            previewRows.push_back(line);
        }
        (choice == Preview::CarryOut ? preview.btnProvest : preview.btnStorno).Click();
    });
    form->btnDalsi.Click();
    // Runs that stop before the preview, or have nothing to change, show none.
    services.modalScripts.clear();
}

std::string PassTest::Summary(long firms, long accounts, long deleted, long skipped) {
    passes::PassCounts counts{firms, accounts, deleted, skipped};
    return text::ToUtf8(passes::SummaryText(counts));
}

// Matches MessageLog's entry for the closing box: kind, buttons, the counts and then the backup
// folder, joined by "\r".
std::string PassTest::Done(long firms, long accounts, long deleted, long skipped) const {
    return "Information OK: " + Summary(firms, accounts, deleted, skipped) +
           "\rZáloha a protokol: " + RunFolder();
}

std::string PassTest::RunFolder() const {
    // Gives the data path, the backup folder, the formatted local time followed by " " and the run
    // codes, and then a separator, so the result ends in a separator.
    return folder.DataPath() + "Zálohy záměny kódů" + data::kPathSeparator +
           text::ToUtf8(backup::FormatDateTime(localTime)) + " " + runCodes_ + data::kPathSeparator;
}

std::string PassTest::FileBytes(const std::string& table) const {
    return engine::ReadSystemFile(TableFile(table)).value_or("<unreadable>");
}

TableDumps PassTest::DumpAll() const {
    TableDumps dumps;
    // Table names come out relative and with forward slashes, for example "AGENDA.001/ADRESARF",
    // the form that FirmsTable and AccountsTable give.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Native(""))) {
        if (entry.path().extension() != ".DAT") continue;
        std::filesystem::path relative = entry.path().lexically_relative(folder.Native(""));
        // The backups of the runs are no tables of the data folder.
        if (*relative.begin() == std::filesystem::path(u8"Zálohy záměny kódů")) continue;
        relative.replace_extension();
        std::string table = relative.generic_string();
        try {
            dumps[table] = folder.Dump(table);
        } catch (const engine::EngineError&) {
            // A table file the engine cannot read is compared by its raw bytes instead, so a
            // damaged file still differs from the snapshot.
            dumps[table] = {"bytes:" + FileBytes(table)};
        }
    }
    return dumps;
}

void PassTest::ExpectTables(const TableDumps& changed) const {
    TableDumps expected = snapshot_;
    for (const auto& [table, rows] : changed) {
        // ASSERT ends this function, so a table missing from the snapshot stops the checks that
        // follow.
        ASSERT_TRUE(expected.count(table)) << "no table " << table;
        expected[table] = rows;
    }
    const TableDumps now = DumpAll();
    for (const auto& [table, rows] : expected) {
        auto found = now.find(table);
        if (found == now.end()) {
            ADD_FAILURE() << "table " << table << " is gone";
        } else {
            EXPECT_EQ(found->second, rows) << table;
        }
    }
    // Together with the loop above, this reports tables that differ, tables that are gone and
    // tables that are new.
    for (const auto& entry : now) EXPECT_TRUE(expected.count(entry.first)) << "new " << entry.first;
}

void PassTest::ExpectNoTableOpen() const {
    EXPECT_EQ(form->BFTable1.Tag, 0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Native(""))) {
        if (entry.path().extension() != ".DAT") continue;
        // A non-null handle means nothing else still holds the file; backup tables are checked as
        // well.
        EXPECT_NE(engine::OpenSystemTableFile(entry.path()), nullptr)
            << entry.path() << " is still held";
    }
}

void PassTest::ExpectWindowUsable(bool finishEnabled) const {
    EXPECT_EQ(form->pgcMain.ActivePageIndex(), 2);
    EXPECT_TRUE(form->btnPredchozi.Enabled());
    EXPECT_TRUE(form->btnKonec.Enabled());
    EXPECT_EQ(form->btnDalsi.Enabled(), finishEnabled);
    EXPECT_EQ(form->btnDalsi.Text(), text::Cz("Dokončit"));
    for (const ui::Control* control : testing_support::CodeControls(*form)) {
        EXPECT_TRUE(control->Enabled()) << control->Name();
    }
}

std::vector<std::string> PassTest::MessageLog() const {
    std::vector<std::string> log;
    for (const auto& message : services.messages) {
        log.push_back(KindName(message.kind) +
                      (message.buttons == ui::MessageButtons::Ok ? " OK: " : " YesNo: ") +
                      text::ToUtf8(message.text));
    }
    return log;
}

std::map<std::string, std::string> PassTest::DataFiles() const {
    std::map<std::string, std::string> found;
    const std::filesystem::path root = folder.Native("");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = entry.path().lexically_relative(root).generic_string();
        // Files are matched by the prefix of their relative path, so every path under the backup
        // folder is skipped.
        if (entry.is_regular_file() && !path.starts_with("Zálohy záměny kódů")) {
            found[path] = engine::ReadSystemFile(entry.path()).value_or("?");
        }
    }
    return found;
}

void PassTest::ExpectNoTemporaryFile() const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Native(""))) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

std::vector<std::string> PassTest::MessageHeads() const {
    std::vector<std::string> heads = MessageLog();
    // A text with no '\r' is kept whole, because find returns npos.
    for (std::string& head : heads) head = head.substr(0, head.find('\r'));
    return heads;
}

}  // namespace pass_testing
