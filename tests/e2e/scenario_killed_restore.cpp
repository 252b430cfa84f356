// A restore of the big agenda's backup killed while it copies the tables back, as a power cut
// ends it: the tables of the run are whole in the folder it moved them into, whose manifest lists
// them. A wizard started anew restores that folder, which brings back the tables as the run left
// them, and then the run folder, which brings back the tables as they were before the run.
#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>

#include "tests/e2e/big_agenda.h"
#include "tests/e2e/disk_files.h"
#include "tests/e2e/launch.h"
#include "tests/e2e/restore.h"
#include "tests/e2e/run_folder_checks.h"
#include "tests/e2e/wait.h"

namespace e2e {

namespace {

std::wstring Upper(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

// The name of the largest file: its copy takes long enough to be caught under way.
std::wstring LargestFile(const FolderBytes& files) {
    const auto largest = std::max_element(
        files.begin(), files.end(),
        [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    return largest == files.end() ? std::wstring() : largest->first.filename().wstring();
}

// Whether the folder holds a copy of the file under way: "<name>.<n>.tmp".
bool CopyUnderWay(const std::filesystem::path& folder, const std::wstring& name) {
    const std::wstring start = Upper(name) + L".";
    for (const DiskEntry& entry : ListFolder(folder).value_or(std::vector<DiskEntry>())) {
        const std::wstring upper = Upper(entry.name);
        if (upper.starts_with(start) && upper.ends_with(L".TMP")) return true;
    }
    return false;
}

}  // namespace

void KilledRestoreRecovered(Checks& checks, const std::wstring& exe, Screenshots& shots,
                            const Sample& sample, const std::filesystem::path& runFolder,
                            const FolderBytes& beforeRun) {
    const std::filesystem::path agenda = std::filesystem::path(kBigFolder) / kBigAgendaFolder;
    const FolderBytes afterRun = ReadFolderBytes(checks, agenda);
    const std::wstring largest = LargestFile(TableFiles(afterRun));
    const std::vector<std::wstring> earlier = AsideFolders(runFolder);
    const RestoreChoice fromRun{kBigFolder, runFolder, {{L"001", sample.company, sample.company}}};

    checks.Step("killed restore: the restore of the run folder killed while it copies back");
    {
        std::unique_ptr<Wizard> wizard = StartWizard(checks, exe, shots);
        if (!wizard || !wizard->session().FoundControls()) return;
        Session& s = wizard->session();
        if (!s.OpenFolder(kBigFolder, 1) || !BackToPage1(s, L"killed-restore-page1") ||
            !StartRestore(s, fromRun, L"killed-restore")) {
            return;
        }
        // The tables are all moved aside before the first is copied back: killed during the
        // largest one's copy, the folder they went to holds every one of them.
        if (!checks.Expect(WaitUntil([&] { return CopyUnderWay(agenda, largest); }, kWalkTimeoutMs),
                           "a copy of " + Utf8(largest) + " under way in the agenda folder")) {
            return;
        }
        checks.Expect(TerminateProcess(s.program().Handle(), 1) != FALSE, "TerminateProcess");
        checks.Expect(s.program().WaitForExit(kStateTimeoutMs), "the wizard is gone");
    }

    checks.Step("killed restore: what the killed restore left");
    checks.Expect(!PathExists(agenda / largest),
                  Utf8(largest) + " was not yet copied back when the restore was killed");
    const std::optional<std::filesystem::path> aside =
        ExpectAsideFolder(checks, runFolder, earlier);
    if (!aside) return;
    ExpectSameBytes(checks, TableFiles(afterRun), ReadFolderBytes(checks, *aside / L"Agenda.001"),
                    "the tables moved aside against the tables after the run");
    checks.Expect(PathExists(*aside / L"zaloha.ini"), "zaloha.ini in the folder moved aside to");

    checks.Step("killed restore: the wizard started anew, the folder moved aside to restored");
    std::unique_ptr<Wizard> wizard = StartWizard(checks, exe, shots);
    if (!wizard || !wizard->session().FoundControls()) return;
    Session& s = wizard->session();
    if (!s.OpenFolder(kBigFolder, 1) || !BackToPage1(s, L"killed-restore-anew-page1")) return;
    RestoreChoice fromAside = fromRun;
    fromAside.backupFolder = *aside;
    if (!RestoreFrom(s, fromAside, L"killed-restore-aside")) return;
    ExpectSameBytes(checks, afterRun, ReadFolderBytes(checks, agenda),
                    "the agenda restored against after the run");

    checks.Step("killed restore: the run folder restored");
    if (!RestoreFrom(s, fromRun, L"killed-restore-run")) return;
    ExpectSameBytes(checks, beforeRun, ReadFolderBytes(checks, agenda),
                    "the agenda restored against before the run");
    s.Quit();
}

}  // namespace e2e
