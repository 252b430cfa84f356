/*
 * Makes the benchmark's data folder quickly: FourAgendaTables splits a total into three table
 * sizes per agenda, and MakeSizedFiles creates each file with its folders, sized by one written
 * byte and a moved end of file instead of written content. TemporaryFolder gives them a
 * per-process folder that its destructor removes.
 */
#include "bench/win32/sized_tables.h"

#include <windows.h>

#include <stdexcept>
#include <system_error>

#include "win32/owners.h"

namespace bench {
namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path) {
    throw std::runtime_error(std::string(what) + " failed (" + std::to_string(GetLastError()) +
                             "): " + path.string());
}

void MakeFile(const std::filesystem::path& path, std::uint64_t size) {
    const win32::UniqueFile file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                             FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) Fail("CreateFileW", path);
    // A first byte written, so that the file is no mere hole.
    DWORD written = 0;
    if (!WriteFile(file.get(), "\x03", 1, &written, nullptr)) Fail("WriteFile", path);
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(size);
    // Setting the end at `size` fixes the length exactly; with size 0 the written byte is cut off
    // again.
    if (!SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN) || !SetEndOfFile(file.get())) {
        Fail("SetEndOfFile", path);
    }
}

}  // namespace

std::vector<SizedFile> FourAgendaTables(std::uint64_t total) {
    // The remainder of the division is dropped: a total of 10 gives shares of 2, 8 bytes in all.
    const std::uint64_t agenda = total / kFourAgendas.size();
    std::vector<SizedFile> files;
    for (const std::string& ext : kFourAgendas) {
        const std::wstring folder = L"AGENDA." + std::wstring(ext.begin(), ext.end()) + L"\\";
        files.push_back({folder + L"ADRESARF.DAT", agenda * 5 / 8});
        files.push_back({folder + L"ADUCBAN.DAT", agenda / 4});
        // The index takes what is left, so each agenda's files add up to its share: 100 gives 62,
        // 25 and 13.
        files.push_back({folder + L"ADRESARF.IDX", agenda - agenda * 5 / 8 - agenda / 4});
    }
    return files;
}

void MakeSizedFiles(const std::filesystem::path& dataFolder, const std::vector<SizedFile>& files) {
    for (const SizedFile& file : files) {
        const std::filesystem::path path = dataFolder / file.relative;
        std::filesystem::create_directories(path.parent_path());
        MakeFile(path, file.size);
    }
}

TemporaryFolder::TemporaryFolder(const std::wstring& name)
    : path_(std::filesystem::temp_directory_path() /
            (name + L"-" + std::to_wstring(GetCurrentProcessId()))) {
    std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
    // Errors are ignored so that the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace bench
