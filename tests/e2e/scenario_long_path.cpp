// The full run on data folders so deep that their tables and backups pass MAX_PATH (260
// characters): the wizard hands every path to the system in its extended form.
#include <string>

#include "tests/e2e/full_run.h"
#include "tests/e2e/scenarios.h"

namespace e2e {

namespace {

// Its tables' paths pass MAX_PATH, its backups' paths too.
constexpr std::size_t kDeepFolderLength = 280;
// The deepest folder whose run folder the shell's browse dialog still lists: Wine's shell leaves
// out every folder deeper than MAX_PATH. The backup's and the restore's files pass it.
constexpr std::size_t kRestoreFolderLength = 200;

// "C:\Dlouhé cesty\Účetní data…\Účetní data…" of exactly `length` characters; no folder's name
// comes near the system's limit of 255 for one name, and none ends with a blank or a dot, which
// the system would drop.
std::wstring DeepFolder(const std::wstring& top, std::size_t length) {
    std::wstring folder = L"C:\\Dlouhé cesty\\" + top;
    for (int part = 1; folder.size() < length; ++part) {
        folder += L"\\Účetní data společnosti s velmi dlouhým názvem, díl " + std::to_wstring(part);
    }
    folder.resize(length);
    if (folder.back() == L' ' || folder.back() == L'.' || folder.back() == L'\\') {
        folder.back() = L'x';
    }
    return folder;
}

}  // namespace

void LongPathScenario(Checks& checks, const std::wstring& exe, Screenshots& shots) {
    RunFullMerge(checks, exe, shots, "long path", DeepFolder(L"běh", kDeepFolderLength),
                 DeliveredTexts::AsStored, CallOff::StornoButton, AfterRun::Quit);
    RunFullMerge(checks, exe, shots, "long path restore",
                 DeepFolder(L"obnova", kRestoreFolderLength), DeliveredTexts::AsStored,
                 CallOff::StornoButton, AfterRun::Restore);
}

}  // namespace e2e
