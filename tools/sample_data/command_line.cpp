/*
 * Turns the generator's arguments into a CommandLine, stopping at the first problem and leaving
 * its message in error. A bare argument is the output folder; each option beginning with "--"
 * takes the next argument as its value, which Number accepts only as a whole decimal within that
 * option's bounds.
 */
#include "tools/sample_data/command_line.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace sample {
namespace {

constexpr std::uint64_t kMaxFirms = 10'000'000;  // a firm number fits CisFirmy N8 with room
constexpr std::uint64_t kMaxAgendas = 999;       // three digits after "AGENDA."

// The whole text must be digits: from_chars rejects a sign or a blank, "12x" stops before the x
// and fails the end check, and a value beyond 64 bits fails with an error.
std::optional<std::uint64_t> Number(const std::string& text, std::uint64_t min, std::uint64_t max) {
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    if (value < min || value > max) return {};
    return value;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) {
            if (!line.folder.empty()) {
                line.error = "more than one output folder: " + arg;
                return line;
            }
            line.folder = arg;
            continue;
        }
        // The next argument is taken as the value even if it begins with "--"; when an option is
        // repeated, its last value wins.
        if (i + 1 == args.size()) {
            line.error = arg + " needs a value";
            return line;
        }
        const std::string& value = args[++i];
        std::optional<std::uint64_t> number;
        if (arg == "--seed") {
            number = Number(value, 0, UINT64_MAX);
            if (number) line.options.seed = *number;
        } else if (arg == "--firms") {
            number = Number(value, 1, kMaxFirms);
            if (number) line.options.firms = static_cast<int>(*number);
        } else if (arg == "--agendas") {
            number = Number(value, 1, kMaxAgendas);
            if (number) line.options.agendas = static_cast<int>(*number);
        } else {
            line.error = "unknown option " + arg;
            return line;
        }
        if (!number) {
            line.error = "bad value for " + arg + ": " + value;
            return line;
        }
    }
    if (line.folder.empty()) line.error = "no output folder given";
    return line;
}

}  // namespace sample
