// The generator's command line: make_sample_data <output-folder> [--seed N] [--firms N]
// [--agendas N].
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/sample_data/sample_folder.h"

namespace sample {

struct CommandLine {
    std::filesystem::path folder;
    SampleOptions options;
    std::string error;  // empty when the arguments are fine
};

inline constexpr const char* kUsage =
    "usage: make_sample_data <output-folder> [--seed N] [--firms N] [--agendas N]";

// The arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace sample
