// zaloha.ini:
//   [Zamena]   Datum, DataPath, PuvodniKod, NovyKod, NazevBanky, Stav
//   [Agendy]   1=ext|company name, 2=..., numbered from 1 without a gap
//   [Soubory]  1=relative path|size|SHA-256, 2=...
// A company name may hold "|": an agenda line splits at its first "|" (an extension never holds
// one), a file line at its last two (neither does a size nor a digest).
#include "data/backup/manifest.h"

#include <charconv>
#include <string_view>

#include "data/backup/backup_paths.h"
#include "data/backup/table_backup.h"
#include "data/file_system.h"
#include "data/ini_reader.h"
#include "text/ansi_text.h"

namespace backup {
namespace {

constexpr char kSection[] = "Zamena";
constexpr char kAgendas[] = "Agendy";
constexpr char kFiles[] = "Soubory";

// The reader splits lines at CR and LF, so no value it returns holds one: this default tells a
// missing key from any value.
const std::string kMissing = "\n";

bool IsBlankOrQuote(char c) {
    return static_cast<unsigned char>(c) <= ' ' || c == '\x1A' || c == '"' || c == '\'';
}

// The reader strips blanks around a value and one pair of matching quotes: a value that starts
// or ends with either goes in quotes, which are all it strips then. A line break, which would end
// the value, becomes a blank.
std::string IniValue(std::string_view value) {
    std::string written(value);
    for (char& c : written) {
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    }
    if (!written.empty() && (IsBlankOrQuote(written.front()) || IsBlankOrQuote(written.back()))) {
        written.insert(written.begin(), '"');
        written += '"';
    }
    return written;
}

void AddLine(std::string& out, std::string_view key, std::string_view value) {
    out += key;
    out += '=';
    out += IniValue(value);
    out += "\r\n";
}

void AddSection(std::string& out, std::string_view name) {
    if (!out.empty()) out += "\r\n";
    out += '[';
    out += name;
    out += "]\r\n";
}

std::string Garbled(const std::string& detail) {
    std::string reason = text::Cz("v souboru ");
    reason += kManifestName;
    reason += ' ';
    reason += detail;
    return reason;
}

[[noreturn]] void MissingKey(const std::string& key) {
    std::string detail = text::Cz("chybí údaj ");
    detail += key;
    throw InvalidBackup(Garbled(detail));
}

[[noreturn]] void BadLine(int number, const std::string& section) {
    std::string detail = text::Cz("je chybný údaj ");
    detail += std::to_string(number);
    detail += text::Cz(" v oddílu ");
    detail += section;
    throw InvalidBackup(Garbled(detail));
}

bool ParseSize(std::string_view digits, std::uint64_t& size) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    return error == std::errc() && end == digits.data() + digits.size();
}

bool IsDigest(std::string_view digest) {
    return digest.size() == 64 &&
           digest.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

class Reader {
  public:
    explicit Reader(std::string bytes) : bytes_(std::move(bytes)) {}

    // The value, or kMissing.
    std::string Find(const std::string& section, const std::string& key) const {
        return data::ReadIniStringFromBytes(bytes_, section, key, kMissing);
    }
    std::string Required(const std::string& key) const {
        std::string value = Find(kSection, key);
        if (value == kMissing) MissingKey(key);
        return value;
    }

  private:
    std::string bytes_;
};

ManifestAgenda ParseAgenda(const std::string& line, int number) {
    const size_t bar = line.find('|');
    if (bar == std::string::npos || bar == 0) BadLine(number, kAgendas);
    return ManifestAgenda{line.substr(0, bar), line.substr(bar + 1)};
}

BackedUpFile ParseFile(const std::string& line, int number,
                       const std::vector<ManifestAgenda>& agendas) {
    const size_t digestBar = line.rfind('|');
    const size_t sizeBar = digestBar == std::string::npos || digestBar == 0
                               ? std::string::npos
                               : line.rfind('|', digestBar - 1);
    if (sizeBar == std::string::npos) BadLine(number, kFiles);
    BackedUpFile file;
    file.relative = line.substr(0, sizeBar);
    file.sha256 = line.substr(digestBar + 1);
    const std::string_view size =
        std::string_view(line).substr(sizeBar + 1, digestBar - sizeBar - 1);
    const std::optional<AgendaFile> parts = SplitRelativePath(file.relative);
    bool listed = false;
    for (const ManifestAgenda& agenda : agendas) {
        listed = listed || (parts && text::AnsiSameText(agenda.ext, parts->ext));
    }
    if (!listed || !IsAgendaTableFile(parts->name) || !ParseSize(size, file.size) ||
        !IsDigest(file.sha256)) {
        BadLine(number, kFiles);
    }
    return file;
}

}  // namespace

std::string StateText(RunState state) {
    switch (state) {
        case RunState::Completed:
            return text::Cz("dokončeno");
        case RunState::Stopped:
            return text::Cz("přerušeno");
        case RunState::Running:
            break;
    }
    return text::Cz("rozpracováno");
}

void WriteManifest(FileStore& files, const std::string& runFolder, const Manifest& manifest) {
    std::string out;
    AddSection(out, kSection);
    AddLine(out, "Datum", manifest.dateTime);
    AddLine(out, "DataPath", manifest.dataPath);
    AddLine(out, "PuvodniKod", manifest.oldCode);
    AddLine(out, "NovyKod", manifest.newCode);
    AddLine(out, "NazevBanky", manifest.bankName);
    AddLine(out, "Stav", StateText(manifest.state));
    AddSection(out, kAgendas);
    int number = 0;
    for (const ManifestAgenda& agenda : manifest.agendas) {
        std::string value = agenda.ext;
        value += '|';
        value += agenda.name;
        AddLine(out, std::to_string(++number), value);
    }
    AddSection(out, kFiles);
    number = 0;
    for (const BackedUpFile& file : manifest.files) {
        std::string value = file.relative;
        value += '|';
        value += std::to_string(file.size);
        value += '|';
        value += file.sha256;
        AddLine(out, std::to_string(++number), value);
    }
    files.WriteAll(runFolder + kManifestName, out);
}

Manifest ReadManifest(FileStore& files, const std::string& runFolder) {
    const std::string path = runFolder + kManifestName;
    if (!files.FileExists(path)) {
        std::string reason = text::Cz("chybí soubor ");
        reason += kManifestName;
        throw InvalidBackup(reason);
    }
    std::string bytes;
    try {
        bytes = files.ReadAll(path);
    } catch (const FileError& error) {
        std::string reason = text::Cz("soubor ");
        reason += kManifestName;
        reason += text::Cz(" nelze přečíst: ");
        reason += error.SystemText();
        throw InvalidBackup(reason);
    }
    const Reader ini(std::move(bytes));

    Manifest manifest;
    manifest.dateTime = ini.Required("Datum");
    manifest.dataPath = ini.Required("DataPath");
    manifest.oldCode = ini.Required("PuvodniKod");
    manifest.newCode = ini.Required("NovyKod");
    manifest.bankName = ini.Required("NazevBanky");
    const std::string state = ini.Required("Stav");
    bool known = false;
    for (const RunState each : {RunState::Running, RunState::Completed, RunState::Stopped}) {
        if (state == StateText(each)) {
            manifest.state = each;
            known = true;
        }
    }
    if (!known) {
        std::string detail = text::Cz("je neznámý stav ");
        detail += state;
        throw InvalidBackup(Garbled(detail));
    }
    for (int number = 1;; ++number) {
        const std::string line = ini.Find(kAgendas, std::to_string(number));
        if (line == kMissing) break;
        manifest.agendas.push_back(ParseAgenda(line, number));
    }
    for (int number = 1;; ++number) {
        const std::string line = ini.Find(kFiles, std::to_string(number));
        if (line == kMissing) break;
        manifest.files.push_back(ParseFile(line, number, manifest.agendas));
    }
    return manifest;
}

}  // namespace backup
