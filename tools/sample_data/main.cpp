// Writes a Vazuz A3 data folder of made-up data for trying the wizard, for the demo and for
// benchmarks.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "component/engine/engine_error.h"
#include "text/ansi_text.h"
#include "tools/sample_data/command_line.h"
#include "tools/sample_data/sample_folder.h"

// The arguments after the program's name go to ParseCommandLine; bad ones print the error and
// usage and exit with 2, while a failure during writing exits with 1.
int main(int argc, char** argv) {
    sample::CommandLine line =
        sample::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty()) {
        std::cerr << "make_sample_data: " << line.error << "\n" << sample::kUsage << "\n";
        return 2;
    }
    // All agendas are written before any summary line is printed, since WriteSampleFolder returns
    // the whole list at the end.
    try {
        for (const sample::AgendaSummary& summary :
             sample::WriteSampleFolder(line.folder, line.options)) {
            std::cout << sample::SummaryLine(summary) << "\n";
        }
    } catch (const engine::EngineError& error) {
        std::cerr << "make_sample_data: " << text::ToUtf8(error.what()) << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "make_sample_data: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
