// The replacement pass against a bare walk over identical tables that does the same reads of
// KodBanky, the same saves and the same deletes, and the same walk that checks the address book,
// and nothing else. Their ratio is the wizard's own cost per record; two sizes show whether it
// grows linearly. Prints plain figures.
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "bench/headless_wizard.h"
#include "component/engine/table_file.h"
#include "data/file_system.h"
#include "tableaccess/inprocess_connection.h"

namespace {

constexpr char kOldCode[] = "KB01";
constexpr char kNewCode[] = "KB02";
constexpr char kIndex[] = "Druh+CisPartn+Ucet+KodBanky";
constexpr int kRounds = 5;
constexpr long kNoRecordFollows = 1;

const std::vector<engine::FieldDef> kFirmFields = {
    {"KodBanky", 'C', 11}, {"Banka", 'C', 50}, {"Nazev", 'C', 40}, {"CisPartn", 'N', 8}};
const std::vector<engine::FieldDef> kAccountFields = {
    {"Druh", 'N', 2}, {"CisPartn", 'N', 8}, {"Ucet", 'C', 30}, {"KodBanky", 'C', 11}};

struct Account {
    int kind;
    int partner;
    std::string number;
    std::string code;
};

// One agenda's tables, and what the pass is to do with them.
struct Agenda {
    std::vector<std::vector<std::string>> firms;
    std::vector<Account> accounts;
    // By position in the walk of the duplicate removal: whether that row is deleted.
    std::vector<bool> deletedAt;
    long deletes = 0;
};

const char* OtherCode(int i) {
    static const char* const kCodes[] = {"0100", "0300", "0800", "2010", "5500"};
    return kCodes[i % 5];
}

// Every 10th row carries the old code. Every 50th row repeats the account of the row before it,
// which has the new code, so 2 % become repeats after the merge. A quarter of the accounts (50,000
// of 200,000) belong to partner 1; the others go two to a partner. Every 20th row is of kind 1.
Agenda Generate(int rows) {
    Agenda agenda;
    const int bigPartnerRows = rows / 4;
    for (int i = 0; i < rows; ++i) {
        const bool old = i % 10 == 1;
        agenda.firms.push_back({old ? kOldCode : OtherCode(i), old ? "Stará banka" : "Jiná banka",
                                "Firma " + std::to_string(i), std::to_string(i + 1)});
        Account account;
        account.kind = i % 20 == 7 ? 1 : 0;
        account.partner = i < bigPartnerRows ? 1 : 2 + (i - bigPartnerRows) / 2;
        account.number = "19-" + std::to_string(1000000 + (i % 50 == 1 ? i - 1 : i));
        account.code = old ? kOldCode : i % 50 == 0 ? kNewCode : OtherCode(i);
        agenda.accounts.push_back(account);
    }

    // The walk of the removal: the index order after the rewrite, equal keys in file order.
    std::vector<std::string> codeAfter;
    for (const Account& a : agenda.accounts) {
        codeAfter.push_back(a.code == kOldCode ? kNewCode : a.code);
    }
    std::vector<int> order(agenda.accounts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        const Account& a = agenda.accounts[x];
        const Account& b = agenda.accounts[y];
        return std::tie(a.kind, a.partner, a.number, codeAfter[x]) <
               std::tie(b.kind, b.partner, b.number, codeAfter[y]);
    });
    int lastPartner = -1;
    std::set<std::string> seen;
    for (int row : order) {
        const Account& a = agenda.accounts[row];
        bool deleted = false;
        if (a.kind == 0) {
            if (a.partner != lastPartner) seen.clear();
            lastPartner = a.partner;
            deleted = !seen.insert(a.number + "/" + codeAfter[row]).second;
        }
        agenda.deletedAt.push_back(deleted);
        agenda.deletes += deleted ? 1 : 0;
    }
    return agenda;
}

// A temporary data folder with one agenda folder, removed at the end.
class DataFolder {
  public:
    DataFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pass_benchmark_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        root_ = pattern;
        std::filesystem::create_directories(Agenda());
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    std::string DataPath() const { return root_.string() + data::kPathSeparator; }
    std::filesystem::path Agenda() const { return root_ / "AGENDA.001"; }

    void Write(const ::Agenda& agenda) const {
        engine::CreateTable(Agenda() / "ADRESARF", kFirmFields, agenda.firms);
        std::vector<std::vector<std::string>> rows;
        rows.reserve(agenda.accounts.size());
        for (const Account& a : agenda.accounts) {
            rows.push_back({std::to_string(a.kind), std::to_string(a.partner), a.number, a.code});
        }
        engine::CreateTable(Agenda() / "ADUCBAN", kAccountFields, rows);
    }

    // Fails the run when the tables are not as the pass leaves them.
    void Verify(const ::Agenda& agenda, const char* what) const {
        engine::RawTable firms = engine::ReadTableFile(Agenda() / "ADRESARF");
        engine::RawTable accounts = engine::ReadTableFile(Agenda() / "ADUCBAN");
        long oldCodes = 0;
        long deleted = 0;
        for (const auto& record : firms.records) oldCodes += record.values[0] == kOldCode;
        for (const auto& record : accounts.records) {
            oldCodes += record.values[3] == kOldCode;
            deleted += record.deleted;
        }
        if (oldCodes != 0 || deleted != agenda.deletes) {
            std::fprintf(stderr, "%s left %ld old codes and deleted %ld rows (expected %ld)\n",
                         what, oldCodes, deleted, agenda.deletes);
            std::exit(1);
        }
    }

  private:
    std::filesystem::path root_;
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The pass as Finish runs it, on the headless backend.
double TimePass(const DataFolder& folder) {
    bench::HeadlessWizard wizard(std::make_unique<tableaccess::InProcessConnection>(),
                                 folder.DataPath(), kOldCode, kNewCode, text::Cz("Nová banka"));
    Clock::time_point start = Clock::now();
    int result = wizard.form->ReplaceBankCode();
    double seconds = Seconds(start);
    if (result != 0 || wizard.services.messages.size() != 1) {
        std::fprintf(stderr, "the pass did not run to its end\n");
        std::exit(1);
    }
    return seconds;
}

// Finish as the user presses it: the backup when asked for, the preview, its dialog carried out,
// then the pass with its protocol.
double TimeFinish(const DataFolder& folder, bool backUp) {
    bench::HeadlessWizard wizard(std::make_unique<tableaccess::InProcessConnection>(),
                                 folder.DataPath(), kOldCode, kNewCode, text::Cz("Nová banka"));
    wizard.form->chkZalohovat.SetChecked(backUp);
    Clock::time_point start = Clock::now();
    wizard.form->btnDalsi.Click();
    double seconds = Seconds(start);
    if (!wizard.services.modalScripts.empty() || wizard.services.messages.size() != 1 ||
        wizard.form->btnDalsi.Enabled()) {
        std::fprintf(stderr, "Finish did not preview and run to its end\n");
        std::exit(1);
    }
    return seconds;
}

// The same reads of KodBanky, saves, deletes and walks through the same client, deciding nothing
// itself.
double TimeBareWalk(const DataFolder& folder, const Agenda& agenda) {
    tableaccess::TBFTable table(std::make_unique<tableaccess::InProcessConnection>());
    const std::string firms = (folder.Agenda() / "ADRESARF").string();
    const std::string accounts = (folder.Agenda() / "ADUCBAN").string();
    const text::AnsiString bankName = text::Cz("Nová banka");
    std::size_t sink = 0;

    Clock::time_point start = Clock::now();
    table.Open(firms);
    table.First();
    do {
        if (table.Value("KodBanky") == kOldCode) {
            table.SetValue("KodBanky", kNewCode);
            table.SetValue("Banka", bankName);
            table.Save();
        }
    } while (table.Next() != kNoRecordFollows);
    // The walk that checks that no firm was passed over.
    table.First();
    do {
        sink += table.Value("KodBanky").size();
    } while (table.Next() != kNoRecordFollows);
    table.Close();

    table.Open(accounts);
    table.SetIndex(kIndex);
    table.First();
    do {
        if (table.Value("KodBanky") == kOldCode) {
            table.SetValue("KodBanky", kNewCode);
            table.Save();
        }
    } while (table.Next() != kNoRecordFollows);
    table.First();
    long result = 0;
    std::size_t position = 0;
    do {
        sink += table.Value("KodBanky").size();
        result = agenda.deletedAt[position++] ? table.Delete() : table.Next();
    } while (result != kNoRecordFollows);
    table.Close();
    double seconds = Seconds(start);

    if (sink == 0) std::exit(1);
    return seconds;
}

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Figures {
    int rows;
    double pass;
    double bare;
    double finish;
    double finishWithBackup;
    long peakKiB;
};

// Best of a few rounds, each on freshly written tables.
Figures Measure(int rows) {
    const Agenda agenda = Generate(rows);
    DataFolder folder;
    Figures figures{rows, 1e9, 1e9, 1e9, 1e9, 0};
    for (int round = 0; round < kRounds; ++round) {
        folder.Write(agenda);
        figures.pass = std::min(figures.pass, TimePass(folder));
        folder.Verify(agenda, "the pass");
        folder.Write(agenda);
        figures.bare = std::min(figures.bare, TimeBareWalk(folder, agenda));
        folder.Verify(agenda, "the bare walk");
        folder.Write(agenda);
        figures.finish = std::min(figures.finish, TimeFinish(folder, false));
        folder.Verify(agenda, "preview and pass");
        folder.Write(agenda);
        figures.finishWithBackup = std::min(figures.finishWithBackup, TimeFinish(folder, true));
        folder.Verify(agenda, "backup, preview and pass");
    }
    figures.peakKiB = PeakMemoryKiB();
    std::printf(
        "%8d firms + %8d accounts (%ld deleted): pass %.3f s, bare walk %.3f s, "
        "ratio %.2f; %.0f / %.0f records/s; peak memory %.1f MiB\n",
        rows, rows, agenda.deletes, figures.pass, figures.bare, figures.pass / figures.bare,
        2.0 * rows / figures.pass, 2.0 * rows / figures.bare, figures.peakKiB / 1024.0);
    std::printf("%8d firms + %8d accounts: preview + pass %.3f s, ratio to the pass %.2f\n", rows,
                rows, figures.finish, figures.finish / figures.pass);
    std::printf(
        "%8d firms + %8d accounts: backup + preview + pass %.3f s, ratio to the pass %.2f\n", rows,
        rows, figures.finishWithBackup, figures.finishWithBackup / figures.pass);
    return figures;
}

}  // namespace

// With a number of rows as its argument, measures that size only (for a profiler).
int main(int argc, char** argv) {
    std::printf("pass_benchmark: replacement pass / bare walk, in-process engine, best of %d\n",
                kRounds);
    if (argc > 1) {
        Measure(std::atoi(argv[1]));
        return 0;
    }
    Figures small = Measure(20000);
    Figures large = Measure(200000);
    std::printf("growth for 10x the rows: pass x%.1f, bare walk x%.1f\n", large.pass / small.pass,
                large.bare / small.bare);
    std::printf("ratio pass/bare: %.2f at %d rows, %.2f at %d rows (target <= 1.30)\n",
                small.pass / small.bare, small.rows, large.pass / large.bare, large.rows);
    std::printf("ratio (preview + pass)/pass: %.2f at %d rows, %.2f at %d rows (target <= 1.60)\n",
                small.finish / small.pass, small.rows, large.finish / large.pass, large.rows);
    std::printf("ratio (backup + preview + pass)/pass: %.2f at %d rows (target <= 1.80)\n",
                large.finishWithBackup / large.pass, large.rows);
    return 0;
}
