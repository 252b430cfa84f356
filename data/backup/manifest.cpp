// zaloha.ini:
//   [Zamena]   Datum, DataPath, PuvodniKod, NovyKod, NazevBanky, Stav
//   [Agendy]   1=ext|company name, 2=..., numbered from 1 without a gap
//   [Soubory]  1=relative path|size|SHA-256, 2=...
// A company name may hold "|": an agenda line splits at its first "|" (an extension never holds
// one), a file line at its last two (neither does a size nor a digest). No section, key, agenda
// or file appears twice.
#include "data/backup/manifest.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "data/backup/backup_paths.h"
#include "data/backup/table_backup.h"
#include "data/ini_reader.h"
#include "text/ansi_text.h"

namespace backup {
namespace {

constexpr char kSection[] = "Zamena";
constexpr char kAgendas[] = "Agendy";
constexpr char kFiles[] = "Soubory";

bool IsBlankOrQuote(char c) {
    return static_cast<unsigned char>(c) <= ' ' || c == '\x1A' || c == '"' || c == '\'';
}

// The reader strips blanks around a value and one pair of matching quotes: a value that starts
// or ends with either goes in quotes, which are all it strips then. A line break, which would end
// the value, becomes a blank.
std::string WrittenIniValue(std::string_view value) {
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
    out += WrittenIniValue(value);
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

[[noreturn]] void Twice(const std::string& what) {
    std::string detail = text::Cz("je ");
    detail += what;
    detail += text::Cz(" dvakrát");
    throw InvalidBackup(Garbled(detail));
}

// Names compare as text::AnsiSameText compares them, which on Windows asks the system for every
// name. A name looked up as it is written is found without that: the same text is the same name.
// The values are views into the text that the caller keeps.
class Names {
  public:
    // False when the set holds the name already, in any letter case.
    bool Add(std::string_view name, std::optional<std::string_view> value = {}) {
        const auto [added, isNew] = byKey_.try_emplace(text::SameTextKey(name), value);
        if (isNew) asWritten_.emplace(name, &added->second);
        return isNew;
    }

    // What was added with the name, or none.
    const std::optional<std::string_view>* Find(std::string_view name) const {
        const auto written = asWritten_.find(std::string(name));
        if (written != asWritten_.end()) return written->second;
        const auto byKey = byKey_.find(text::SameTextKey(name));
        return byKey == byKey_.end() ? nullptr : &byKey->second;
    }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

  private:
    // By text::SameTextKey; the addresses of the values stay as the map grows.
    std::unordered_map<std::string, std::optional<std::string_view>> byKey_;
    std::unordered_map<std::string, const std::optional<std::string_view>*> asWritten_;
};

// One section of the manifest: its keys with their values; a key written without "=" has none.
class IniSection {
  public:
    // The value, or none when the key is missing or written without "=".
    std::optional<std::string_view> Find(std::string_view key) const {
        const std::optional<std::string_view>* value = keys_.Find(key);
        return value ? *value : std::nullopt;
    }
    // False when the section has the key already.
    bool Add(std::string_view key, std::optional<std::string_view> value) {
        return keys_.Add(key, value);
    }

  private:
    Names keys_;
};

// The manifest's sections, read in one pass with the rules of data::ReadIniString, so that a
// manifest of any size reads in time linear in its size. Where the INI reader would take the first
// of two entries of the same name, the manifest is refused: a restore must not guess which of them
// was meant.
class Ini {
  public:
    explicit Ini(std::string bytes) {
        text_ = data::IniText(std::move(bytes));
        Parse(text_);
    }
    // The sections' values are views into the text.
    Ini(const Ini&) = delete;
    Ini& operator=(const Ini&) = delete;

    // The section, empty when the file has none of that name.
    const IniSection& Section(std::string_view name) const {
        const auto section = sections_.find(text::SameTextKey(name));
        return section == sections_.end() ? none_ : section->second;
    }

  private:
    void Parse(std::string_view bytes) {
        IniSection* section = nullptr;
        std::string_view sectionName;
        size_t pos = 0;
        while (pos < bytes.size()) {
            size_t end = bytes.find_first_of("\r\n", pos);
            if (end == std::string_view::npos) end = bytes.size();
            const std::string_view line = data::TrimIniBlanks(bytes.substr(pos, end - pos));
            pos = end + 1;
            if (line.empty() || line.front() == ';') continue;
            if (line.front() == '[') {
                const size_t close = line.rfind(']');
                if (close == std::string_view::npos) continue;
                sectionName = data::TrimIniBlanks(line.substr(1, close - 1));
                const auto [added, isNew] = sections_.try_emplace(text::SameTextKey(sectionName));
                if (!isNew) Twice(text::Cz("oddíl ") + std::string(sectionName));
                section = &added->second;
                continue;
            }
            const size_t equals = line.find('=');
            const std::string_view key = data::TrimIniBlanks(line.substr(0, equals));
            // Lines before the first section, and keys no lookup can name, are read by no one.
            if (!section || key.empty()) continue;
            std::optional<std::string_view> value;
            if (equals != std::string_view::npos) value = data::IniValue(line.substr(equals + 1));
            if (!section->Add(key, value)) {
                std::string what = text::Cz("údaj ");
                what += key;
                what += text::Cz(" v oddílu ");
                what += sectionName;
                Twice(what);
            }
        }
    }

    // The file in Windows-1250.
    std::string text_;
    // By text::SameTextKey of the name.
    std::unordered_map<std::string, IniSection> sections_;
    IniSection none_;
};

std::string Required(const IniSection& section, const std::string& key) {
    const std::optional<std::string_view> value = section.Find(key);
    if (!value) MissingKey(key);
    return std::string(*value);
}

ManifestAgenda ParseAgenda(std::string_view line, int number) {
    const size_t bar = line.find('|');
    if (bar == std::string::npos || bar == 0) BadLine(number, kAgendas);
    return ManifestAgenda{std::string(line.substr(0, bar)), std::string(line.substr(bar + 1))};
}

BackedUpFile ParseFile(std::string_view line, int number, const Names& agendas) {
    const size_t digestBar = line.rfind('|');
    const size_t sizeBar = digestBar == std::string::npos || digestBar == 0
                               ? std::string::npos
                               : line.rfind('|', digestBar - 1);
    if (sizeBar == std::string::npos) BadLine(number, kFiles);
    BackedUpFile file;
    file.relative = line.substr(0, sizeBar);
    file.sha256 = line.substr(digestBar + 1);
    const std::string_view size = line.substr(sizeBar + 1, digestBar - sizeBar - 1);
    const std::optional<AgendaFile> parts = SplitRelativePath(file.relative);
    if (!parts || !agendas.Contains(parts->ext) || !IsAgendaTableFile(parts->name) ||
        !ParseSize(size, file.size) || !IsDigest(file.sha256)) {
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
    const Ini ini(std::move(bytes));
    const IniSection& run = ini.Section(kSection);

    Manifest manifest;
    manifest.dateTime = Required(run, "Datum");
    manifest.dataPath = Required(run, "DataPath");
    manifest.oldCode = Required(run, "PuvodniKod");
    manifest.newCode = Required(run, "NovyKod");
    manifest.bankName = Required(run, "NazevBanky");
    const std::string state = Required(run, "Stav");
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
    // By extension, which names a folder: in any letter case the same one.
    Names agendas;
    const IniSection& agendaLines = ini.Section(kAgendas);
    for (int number = 1;; ++number) {
        const std::optional<std::string_view> line = agendaLines.Find(std::to_string(number));
        if (!line) break;
        manifest.agendas.push_back(ParseAgenda(*line, number));
        if (!agendas.Add(manifest.agendas.back().ext)) {
            Twice(text::Cz("agenda ") + manifest.agendas.back().ext + text::Cz(" uvedena"));
        }
    }
    // Windows names files regardless of case, so "adresarf.dat" is the file "ADRESARF.DAT".
    std::unordered_set<std::string> relatives;
    const IniSection& fileLines = ini.Section(kFiles);
    for (int number = 1;; ++number) {
        const std::optional<std::string_view> line = fileLines.Find(std::to_string(number));
        if (!line) break;
        manifest.files.push_back(ParseFile(*line, number, agendas));
        if (!relatives.insert(text::SameTextKey(manifest.files.back().relative)).second) {
            Twice(text::Cz("soubor ") + manifest.files.back().relative + text::Cz(" uveden"));
        }
    }
    return manifest;
}

}  // namespace backup
