// Writes the program's pictures into a folder: banner_PERCENT.bmp and arrow_PERCENT.bmp at each
// scale, and app.ico with every icon size.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/art/drawings.h"

namespace {

// Opens for binary writing, replacing old contents; a file that cannot be opened leaves the stream
// failed, so the result is false.
bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

// Stops at the first failed file; both BMPs for each entry of kPercents come first, and app.ico,
// with the icons in kIconSizes order, is written last.
bool WriteAll(const std::filesystem::path& folder) {
    for (int percent : art::kPercents) {
        const std::string suffix = "_" + std::to_string(percent) + ".bmp";
        if (!Write(folder / ("banner" + suffix), art::EncodeBmp(art::Banner(percent))) ||
            !Write(folder / ("arrow" + suffix), art::EncodeBmp(art::Arrow(percent))))
            return false;
    }
    std::vector<art::Picture> icons;
    for (int size : art::kIconSizes) icons.push_back(art::Icon(size));
    return Write(folder / "app.ico", art::EncodeIco(icons));
}

}  // namespace

// Exits with 2 for wrong arguments and 1 when a file cannot be written; create_directories also
// makes any missing parent folders.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    if (!WriteAll(folder)) {
        std::cerr << "cannot write into " << folder << "\n";
        return 1;
    }
    return 0;
}
