// The replacement pass of the Windows program through the registered table-access component,
// against a bare walk through the same component that makes the same calls (recorded from the
// pass) and decides nothing, and against the same calls on the component's engine in process.
// Where the pass's time goes comes from a run with every call of the connection timed. Finish as
// the user presses it (the preview, then the pass; once more with the backup before the pass) is
// set against the pass alone.
// Usage: com_pass_benchmark [--rounds N] FOLDER...   (each a sample data folder, left unchanged)
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/headless_wizard.h"
#include "bench/win32/call_trace.h"
#include "bench/win32/timed_connection.h"
#include "bench/win32/work_folder.h"
#include "component/engine/table.h"
#include "tableaccess/win32/com_connection.h"
#include "win32/owners.h"

namespace {

using Clock = std::chrono::steady_clock;
using text::Cz;

// The bank codes the pass merges, old into new; Measure counts the tables by kOldCode before and
// after the first pass.
constexpr char kOldCode[] = "6100";
constexpr char kNewCode[] = "5500";
constexpr char kBankName[] = "Raiffeisenbank a.s.";

// Ends the process with status 1 at once; std::exit runs no destructors of local objects, so the
// work folder and the COM owner in wmain are left as they stand.
[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "com_pass_benchmark: %s\n", what.c_str());
    std::exit(1);
}

// Fractional seconds of a clock duration, e.g. 1500 ms gives 1.5.
double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// The pass as Finish runs it, on the headless backend, over `connection`; its seconds.
double TimePass(const bench::WorkFolder& folder,
                std::unique_ptr<tableaccess::TableConnection> connection) {
    // The wizard takes the connection, so it is released when the wizard goes at the end of this
    // function, outside the timed span.
    bench::HeadlessWizard wizard(std::move(connection), folder.DataPath(), kOldCode, kNewCode,
                                 Cz(kBankName));
    // Any request the headless backend cannot answer by itself ends the benchmark, naming what was
    // asked.
    wizard.services.onUnexpected = [](const std::string& what) {
        Fail("the pass asked for " + what);
    };
    // Only ReplaceBankCode is timed; building and tearing down the wizard are not.
    const Clock::time_point start = Clock::now();
    const int result = wizard.form->ReplaceBankCode();
    const double seconds = Seconds(Clock::now() - start);
    // A finished pass returns 0, shows exactly one message and reports no error; anything else is
    // taken as a pass that stopped early.
    if (result != 0 || wizard.services.messages.size() != 1 ||
        !wizard.services.errorReports.empty()) {
        Fail("the pass did not run to its end");
    }
    return seconds;
}

// Finish as the user presses it, over `connection`: the preview, its dialog carried out, the
// backup when asked for, then the pass; its seconds.
double TimeFinish(const bench::WorkFolder& folder,
                  std::unique_ptr<tableaccess::TableConnection> connection, bool backUp) {
    bench::HeadlessWizard wizard(std::move(connection), folder.DataPath(), kOldCode, kNewCode,
                                 Cz(kBankName));
    wizard.services.onUnexpected = [](const std::string& what) {
        Fail("Finish asked for " + what);
    };
    // Set before the click, so the one click covers preview, backup when checked, and pass.
    wizard.form->chkZalohovat.SetChecked(backUp);
    const Clock::time_point start = Clock::now();
    wizard.form->btnDalsi.Click();
    const double seconds = Seconds(Clock::now() - start);
    // Every scripted modal answer must have been used up, one message shown, no error reported,
    // and the Finish button left disabled afterwards.
    if (!wizard.services.modalScripts.empty() || wizard.services.messages.size() != 1 ||
        !wizard.services.errorReports.empty() || wizard.form->btnDalsi.Enabled()) {
        Fail("Finish did not preview and run to its end");
    }
    return seconds;
}

// Works for any table type that has the calls Replay makes; fails when the values read add up to
// zero length.
template <typename Table>
double TimeReplay(const bench::CallTrace& trace, Table& table) {
    const Clock::time_point start = Clock::now();
    if (bench::Replay(trace, table) == 0) Fail("the replay read nothing");
    return Seconds(Clock::now() - start);
}

// Compares the tables a run left with those the first recorded pass left.
void ExpectOutcome(const bench::WorkFolder& folder, const bench::Outcome& expected,
                   const char* what) {
    if (folder.TakeOutcome() != expected) {
        Fail(std::string(what) + " left other tables than the pass");
    }
}

// Best seconds of each kind of run; the 1e9 seed makes the first round's time win std::min.
struct Figures {
    double pass = 1e9;
    double bare = 1e9;
    double engine = 1e9;
    double finish = 1e9;
    double finishWithBackup = 1e9;
};

// A run with every call of its connection timed.
struct Profile {
    double seconds;
    // Summed time and count of each operation, filled by the connection's hook during the run.
    bench::CallTimes times;
};

// Splits each run's wall time into the summed time of its connection calls and the rest, e.g. a
// pass of 2.0 s with 1.5 s in calls prints 75.0 % inside and 0.5 s outside; then per-operation
// totals.
void PrintBreakdown(const Profile& pass, const Profile& bare) {
    const double passCalls = Seconds(pass.times.Sum());
    const double bareCalls = Seconds(bare.times.Sum());
    std::printf("  where the time goes, every call timed (pass %.3f s, bare walk %.3f s):\n",
                pass.seconds, bare.seconds);
    std::printf(
        "    inside the connection (client, COM, component): pass %7.3f s %5.1f %%, "
        "bare walk %7.3f s\n",
        passCalls, 100.0 * passCalls / pass.seconds, bareCalls);
    std::printf(
        "    outside it (the wizard's own code; the replay): pass %7.3f s %5.1f %%, "
        "bare walk %7.3f s\n",
        pass.seconds - passCalls, 100.0 * (pass.seconds - passCalls) / pass.seconds,
        bare.seconds - bareCalls);
    std::printf("      %-14s %9s %9s %8s %9s %8s\n", "call", "calls", "pass s", "us/call", "bare s",
                "us/call");
    for (std::size_t op = 0; op < bench::kOpCount; ++op) {
        const bench::CallTimes::Total& inPass = pass.times.byOp[op];
        const bench::CallTimes::Total& inBare = bare.times.byOp[op];
        // Operations the pass never made are skipped, which also keeps the per-call division off
        // zero.
        if (inPass.calls == 0) continue;
        // Both per-call columns divide by the pass's count, since the bare walk replays the pass's
        // calls.
        const double calls = static_cast<double>(inPass.calls);
        std::printf("      %-14s %9ld %9.3f %8.2f %9.3f %8.2f\n", bench::kOpNames[op], inPass.calls,
                    Seconds(inPass.time), 1e6 * Seconds(inPass.time) / calls, Seconds(inBare.time),
                    1e6 * Seconds(inBare.time) / calls);
    }
}

// Keeps the faster of two profiles.
void KeepFaster(Profile& best, Profile candidate) {
    // A tie keeps the earlier profile.
    if (candidate.seconds < best.seconds) best = candidate;
}

void Measure(const std::filesystem::path& pristine, int rounds) {
    bench::WorkFolder folder(pristine);
    // Restored first, so the counts below are those of the pristine tables.
    folder.Restore();
    const bench::TableCounts before = folder.Count(kOldCode);

    // A first pass records its calls and leaves the tables every later run must leave.
    bench::CallTrace trace;
    // Its time is discarded; it exists to fill the trace and to fix the expected outcome.
    TimePass(folder, std::make_unique<bench::ForwardingConnection>(tableaccess::MakeComConnection(),
                                                                   trace));
    const bench::TableCounts after = folder.Count(kOldCode);
    // The pass counts as done only when no old code is left and at least one account was deleted.
    if (after.oldCodesLeft != 0 || after.deletedAccounts == 0) Fail("the pass left old codes");
    const bench::Outcome outcome = folder.TakeOutcome();

    // Best of the rounds, each run on a fresh copy; the runs of one round in turn, so that a
    // passing load on the machine hits them alike.
    Figures best;
    // Seeded slow so the first timed run of each kind replaces them.
    Profile passProfile{1e9, {}};
    Profile bareProfile{1e9, {}};
    // Each run gets a fresh copy before it and an outcome check after it, so even the replays,
    // which decide nothing, must leave exactly the pass's tables.
    auto run = [&](const char* what, auto timedRun) {
        folder.Restore();
        const auto result = timedRun();
        ExpectOutcome(folder, outcome, what);
        return result;
    };
    // No hook here, so the untimed pass carries no forwarding layer.
    auto pass = [&] { return TimePass(folder, tableaccess::MakeComConnection()); };
    // The replay drives the COM connection directly, with no wizard; the connection is released
    // when the lambda returns, after the timer stops.
    auto bareWalk = [&] {
        std::unique_ptr<tableaccess::TableConnection> com = tableaccess::MakeComConnection();
        return TimeReplay(trace, *com);
    };
    auto finish = [&] { return TimeFinish(folder, tableaccess::MakeComConnection(), false); };
    auto finishWithBackup = [&] {
        return TimeFinish(folder, tableaccess::MakeComConnection(), true);
    };
    // The same calls on an in-process engine::Table, with no client or COM in between.
    auto engineWalk = [&] {
        engine::Table table;
        return TimeReplay(trace, table);
    };
    // The forwarding connection holds a reference to profile.times; it is destroyed inside
    // TimePass, before profile is returned.
    auto timedPass = [&] {
        Profile profile{0, {}};
        profile.seconds = TimePass(folder, std::make_unique<bench::ForwardingConnection>(
                                               tableaccess::MakeComConnection(), profile.times));
        return profile;
    };
    auto timedBareWalk = [&] {
        Profile profile{0, {}};
        bench::ForwardingConnection timed(tableaccess::MakeComConnection(), profile.times);
        profile.seconds = TimeReplay(trace, timed);
        return profile;
    };
    // Within a round every kind of run goes once in a fixed order; each figure is the minimum over
    // the rounds.
    for (int round = 0; round < rounds; ++round) {
        best.pass = std::min(best.pass, run("the pass", pass));
        best.bare = std::min(best.bare, run("the bare walk", bareWalk));
        best.engine = std::min(best.engine, run("the engine's walk", engineWalk));
        best.finish = std::min(best.finish, run("preview and pass", finish));
        best.finishWithBackup =
            std::min(best.finishWithBackup, run("backup, preview and pass", finishWithBackup));
        KeepFaster(passProfile, run("the timed pass", timedPass));
        KeepFaster(bareProfile, run("the timed bare walk", timedBareWalk));
    }

    // Records counted in the pristine tables, used as the throughput base for every kind of run.
    const double records = static_cast<double>(before.firms + before.accounts);
    const double calls = static_cast<double>(trace.Calls().size());
    std::printf("%s\n", pristine.string().c_str());
    std::printf(
        "  %zu firms + %zu accounts; the pass saves %zu records, deletes %zu, makes %zu calls\n",
        before.firms, before.accounts, trace.Count(bench::Op::Save), trace.Count(bench::Op::Delete),
        trace.Calls().size());
    std::printf("  best of %d runs each:\n", rounds);
    std::printf("    pass through COM:                   %8.3f s %9.0f records/s\n", best.pass,
                records / best.pass);
    std::printf("    bare walk through COM, same calls:  %8.3f s %9.0f records/s\n", best.bare,
                records / best.bare);
    std::printf("    same calls on the engine in process:%8.3f s %9.0f records/s\n", best.engine,
                records / best.engine);
    // E.g. pass 2.0 s and bare walk 1.6 s give ratio 1.250 and a wizard share of 20.0 %.
    std::printf("  ratio pass / bare walk: %.3f; the wizard's own share: %.1f %% of the pass\n",
                best.pass / best.bare, 100.0 * (best.pass - best.bare) / best.pass);
    // The per-call cost of client and COM is what the bare walk spends beyond the engine, e.g.
    // (1.6 − 0.4) s over 1,200,000 calls is 1.00 us per call.
    std::printf(
        "  client and COM beyond the engine: %.2f us per call, %.1f %% of the pass; "
        "the engine's work: %.1f %%\n",
        1e6 * (best.bare - best.engine) / calls, 100.0 * (best.bare - best.engine) / best.pass,
        100.0 * best.engine / best.pass);
    // The targets are printed for comparison only; nothing here fails when they are missed.
    std::printf(
        "    preview + pass through COM:         %8.3f s, ratio to the pass %.2f (target <= 1.6)\n",
        best.finish, best.finish / best.pass);
    std::printf(
        "    backup + preview + pass through COM:%8.3f s, ratio to the pass %.2f (target <= 1.8)\n",
        best.finishWithBackup, best.finishWithBackup / best.pass);
    PrintBreakdown(passProfile, bareProfile);
}

}  // namespace

// Any argument other than a --rounds followed by a value is taken as a folder, including a
// trailing --rounds.
int wmain(int argc, wchar_t** argv) {
    int rounds = 3;
    std::vector<std::filesystem::path> folders;
    for (int i = 1; i < argc; ++i) {
        const std::wstring argument = argv[i];
        if (argument == L"--rounds" && i + 1 < argc) {
            // _wtoi gives 0 for text that is no number, so max raises that, and any count below 1,
            // to 1.
            rounds = std::max(1, _wtoi(argv[++i]));
        } else {
            folders.emplace_back(argument);
        }
    }
    // Usage errors exit with 2, distinct from Fail's 1.
    if (folders.empty()) {
        std::fprintf(stderr, "usage: com_pass_benchmark [--rounds N] FOLDER...\n");
        return 2;
    }

    // COM is initialised apartment-threaded once for every folder's runs.
    const win32::ComInit com = win32::InitializeCom(COINIT_APARTMENTTHREADED);
    if (FAILED(com.get())) Fail("CoInitializeEx failed");
    std::printf("com_pass_benchmark: merge %s into %s through the registered component\n", kOldCode,
                kNewCode);
    try {
        for (const std::filesystem::path& folder : folders) Measure(folder, rounds);
    } catch (const std::exception& error) {
        // The exception text is passed through ToUtf8 before it is printed.
        Fail(text::ToUtf8(error.what()));
    }
    return 0;
}
