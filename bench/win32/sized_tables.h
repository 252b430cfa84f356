// A data folder whose agendas hold table files of given sizes, made in a moment: each file is
// set to its size with its content left to the file system (zeros, sparse where it can).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct SizedFile {
    // Relative to the data folder: "AGENDA.001\\ADRESARF.DAT".
    std::wstring relative;
    std::uint64_t size = 0;
};

// The extensions of the agendas FourAgendaTables fills.
inline const std::vector<std::string> kFourAgendas = {"001", "002", "003", "004"};

// Tables of `total` bytes in all, in four agendas; in each, the address book takes five eighths
// of the agenda's share, the bank accounts a quarter and the index the rest.
std::vector<SizedFile> FourAgendaTables(std::uint64_t total);

// Makes every file with its folders; std::runtime_error when the system refuses.
void MakeSizedFiles(const std::filesystem::path& dataFolder, const std::vector<SizedFile>& files);

// A folder under the system's temporary folder, removed with all it holds when it goes.
class TemporaryFolder {
  public:
    explicit TemporaryFolder(const std::wstring& name);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace bench
