// The tables the COM tests work on: a temporary folder with a Czech name, and one small table of
// banks whose texts need Windows-1250.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "text/ansi_text.h"

namespace comtest {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path root_;
    std::filesystem::path path_;
};

// A table path as the wizard gives it to Open: Windows-1250 text.
text::AnsiString AnsiPath(const std::filesystem::path& tablePath);

// Fields Nazev (text 30), Kod (text 4), Druh (number 2), Cislo (number 6).
struct SampleRecord {
    text::AnsiString nazev;
    text::AnsiString kod;
    text::AnsiString druh;
    text::AnsiString cislo;
};
std::vector<SampleRecord> SampleRecords();

// Writes the sample table at tablePath (without ".DAT"); returns the path as Windows-1250 text.
text::AnsiString CreateSampleTable(const std::filesystem::path& tablePath);

}  // namespace comtest
