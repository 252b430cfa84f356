#include "data/backup/temporary_file.h"

#include "text/ansi_text.h"

namespace backup {
namespace {

// More leftovers than this beside one file mean something keeps making them; better to stop.
constexpr int kMostTries = 1000;

}  // namespace

TemporaryFile CreateTemporaryBeside(FileStore& files, const std::string& target) {
    for (int n = 1; n <= kMostTries; ++n) {
        std::string path = target;
        path += '.';
        path += std::to_string(n);
        path += ".tmp";
        if (files.FileExists(path) || files.FolderExists(path)) continue;
        // CreateNew refuses a name taken meanwhile, so nothing is ever overwritten.
        std::unique_ptr<FileWriter> writer = files.CreateNew(path);
        return TemporaryFile{std::move(path), std::move(writer)};
    }
    throw FileError(target, text::Cz("nelze vytvořit dočasný soubor, všechna jména jsou obsazena"));
}

void ReplaceThroughTemporary(
    FileStore& files, const std::string& path, std::string_view bytes,
    const std::function<void(const std::string& from, const std::string& to)>& replace) {
    TemporaryFile temporary;
    try {
        temporary = CreateTemporaryBeside(files, path);
        temporary.writer->Write(bytes);
        temporary.writer->Flush();
        temporary.writer.reset();
        replace(temporary.path, path);
    } catch (...) {
        // Closed before it is removed, as Windows wants.
        temporary.writer.reset();
        if (!temporary.path.empty()) files.RemoveFileIfPossible(temporary.path);
        try {
            throw;
        } catch (const FileError& error) {
            // Named by the file the caller asked for, not by the temporary one.
            throw FileError(path, error.SystemText());
        }
    }
}

}  // namespace backup
