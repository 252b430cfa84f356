// Writes the program's pictures into a folder: banner.bmp, arrow.bmp and app.ico.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "tools/art/drawings.h"

namespace {

bool Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const bool written = Write(folder / "banner.bmp", art::EncodeBmp(art::Banner())) &&
                         Write(folder / "arrow.bmp", art::EncodeBmp(art::Arrow())) &&
                         Write(folder / "app.ico", art::EncodeIco(art::Icon()));
    if (!written) {
        std::cerr << "cannot write into " << folder << "\n";
        return 1;
    }
    return 0;
}
