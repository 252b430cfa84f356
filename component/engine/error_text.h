// Pieces of the engine's Czech error texts (Windows-1250).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "component/engine/engine_error.h"

namespace engine {

// A file path as Windows-1250 text, for messages.
std::string PathText(const std::filesystem::path& file);

// "Soubor <file> není platná tabulka: <reason>."
EngineError BrokenFile(const std::filesystem::path& file, std::string_view reason);

// "Soubor <file> je větší, než kolik komponenta pojme v paměti."
EngineError TooLargeFile(const std::filesystem::path& file);

}  // namespace engine
