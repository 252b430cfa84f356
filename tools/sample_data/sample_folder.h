// A whole Vazuz A3 data folder of made-up data: the bank table, the probe table and the agendas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sample {

struct SampleOptions {
    std::uint64_t seed = 1;
    int firms = 300;  // per agenda
    int agendas = 4;
};

// What one agenda got, for the generator's report.
struct AgendaSummary {
    std::string folder;   // "AGENDA.001"
    std::string company;  // Windows-1250
    std::size_t firms;
    std::size_t accounts;           // rows of ADUCBAN, every kind
    std::size_t firmsAtMergedBank;  // firms whose code is 6100
    std::size_t mergeDuplicates;    // rows the duplicate removal deletes after 6100 -> 5500
};

// Writes BANKY.DAT, PRISTUP.DAT and the agenda folders AGENDA.001 ... into `folder`, creating it
// when needed and replacing files of those names. EngineError or filesystem_error when a file
// cannot be written.
std::vector<AgendaSummary> WriteSampleFolder(const std::filesystem::path& folder,
                                             const SampleOptions& options);

// One line of UTF-8 text about the agenda.
std::string SummaryLine(const AgendaSummary& summary);

}  // namespace sample
