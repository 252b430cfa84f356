#include "tools/sample_data/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LineCase {
    std::vector<std::string> args;
    std::string folder;
    std::uint64_t seed;
    int firms;
    int agendas;
    std::string error;  // a part of it; empty when the line is fine
};

const LineCase kCases[] = {
    {{"out"}, "out", 1, 300, 4, ""},
    {{"out", "--seed", "99", "--firms", "200000", "--agendas", "10"}, "out", 99, 200000, 10, ""},
    {{"--agendas", "1", "out"}, "out", 1, 300, 1, ""},
    {{"--seed", "18446744073709551615", "out"}, "out", 18446744073709551615ULL, 300, 4, ""},
    {{}, "", 1, 300, 4, "no output folder"},
    {{"--seed", "5"}, "", 5, 300, 4, "no output folder"},
    {{"out", "more"}, "", 1, 300, 4, "more than one output folder"},
    {{"out", "--firms"}, "", 1, 300, 4, "--firms needs a value"},
    {{"out", "--firms", "0"}, "", 1, 300, 4, "bad value for --firms"},
    {{"out", "--firms", "10000001"}, "", 1, 300, 4, "bad value for --firms"},
    {{"out", "--agendas", "1000"}, "", 1, 300, 4, "bad value for --agendas"},
    {{"out", "--seed", "-1"}, "", 1, 300, 4, "bad value for --seed"},
    {{"out", "--seed", "12x"}, "", 1, 300, 4, "bad value for --seed"},
    {{"out", "--size", "1"}, "", 1, 300, 4, "unknown option --size"},
};

TEST(SampleCommandLine, Cases) {
    for (const LineCase& c : kCases) {
        std::string shown;
        for (const std::string& arg : c.args) shown += arg + " ";
        sample::CommandLine line = sample::ParseCommandLine(c.args);
        if (!c.error.empty()) {
            EXPECT_NE(line.error.find(c.error), std::string::npos) << shown << "-> " << line.error;
            continue;
        }
        EXPECT_EQ(line.error, "") << shown;
        EXPECT_EQ(line.folder, c.folder) << shown;
        EXPECT_EQ(line.options.seed, c.seed) << shown;
        EXPECT_EQ(line.options.firms, c.firms) << shown;
        EXPECT_EQ(line.options.agendas, c.agendas) << shown;
    }
}

}  // namespace
