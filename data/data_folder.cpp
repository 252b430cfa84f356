#include "data/data_folder.h"

#include "data/file_system.h"
#include "data/ini_reader.h"

namespace data {
namespace {

using text::Cz;

text::AnsiString WithSeparator(text::AnsiString folder) {
    if (folder.empty() || folder.back() != kPathSeparator) folder += kPathSeparator;
    return folder;
}

}  // namespace

text::AnsiString ReadDefaultDataPath(const text::AnsiString& setupIniPath) {
    if (!FileExists(setupIniPath)) return {};
    text::AnsiString localPath = ReadIniString(setupIniPath, "InstParams", "LocalPath", "");
    if (localPath.empty()) return {};
    text::AnsiString dataRoot =
        ReadIniString(WithSeparator(localPath) + "dizo3.ini", "Directory", "DataRoot", "");
    if (dataRoot.empty()) return {};
    return WithSeparator(dataRoot);
}

text::AnsiString ReadAgendaName(const text::AnsiString& agendaFolder) {
    return ReadIniString(agendaFolder + "AGENDA.INI", Cz("Údaje o firmě"), Cz("Název-obchodní"),
                         "???");
}

text::AnsiString AgendaExtension(const text::AnsiString& folderName) {
    size_t dot = folderName.rfind('.');
    if (dot == text::AnsiString::npos) return {};
    return folderName.substr(dot + 1, 10);
}

bool IsAgendaFolderName(const text::AnsiString& folderName) {
    const text::AnsiString ext = AgendaExtension(folderName);
    return !ext.empty() && text::AnsiSameText(folderName, "AGENDA." + ext);
}

void ScanAgendas(const text::AnsiString& dataPath, MemTable& agendas) {
    agendas.Empty();
    for (const text::AnsiString& name : FindEntries(dataPath + "Agenda.*")) {
        // The run opens the tables in "AGENDA." + Ext, so only a folder of exactly that name is
        // the agenda it addresses.
        if (!IsAgendaFolderName(name) || !DirectoryExists(dataPath + name)) continue;
        agendas.Append();
        agendas.SetString("Nazev", ReadAgendaName(dataPath + name + kPathSeparator));
        agendas.SetBool("Checked", true);
        agendas.SetString("Ext", AgendaExtension(name));
        agendas.Post();
    }
}

text::AnsiString BrowseStartFolder(const text::AnsiString& fieldText,
                                   const std::optional<text::AnsiString>& lastConfirmed) {
    const text::AnsiString root(1, kPathSeparator);
    text::AnsiString start = fieldText;
    if (start.empty()) start = lastConfirmed.value_or(root);
    return DirectoryExists(start) ? start : root;
}

}  // namespace data
