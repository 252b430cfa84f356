/*
 * Finds the data folder through two INI files and lists the agenda folders inside it into a table.
 * ReadDefaultDataPath follows setup.ini's LocalPath to dizo3.ini's DataRoot. ScanAgendas keeps
 * only folders whose whole name is "AGENDA." plus their extension and reads each one's company
 * name. Folder paths end with a separator, so names are appended to them directly.
 */
#include "data/data_folder.h"

#include "data/file_system.h"
#include "data/ini_reader.h"

namespace data {

using text::Cz;

text::AnsiString ReadDefaultDataPath(const text::AnsiString& setupIniPath) {
    if (!FileExists(setupIniPath)) return {};
    text::AnsiString localPath = ReadIniString(setupIniPath, "InstParams", "LocalPath", "");
    if (localPath.empty()) return {};
    // LocalPath may lack its separator, so one is added before "dizo3.ini"; the DataRoot returned
    // gets one too.
    text::AnsiString dataRoot =
        ReadIniString(WithTrailingSeparator(localPath) + "dizo3.ini", "Directory", "DataRoot", "");
    if (dataRoot.empty()) return {};
    return WithTrailingSeparator(dataRoot);
}

text::AnsiString ReadAgendaName(const text::AnsiString& agendaFolder) {
    return ReadIniString(agendaFolder + "AGENDA.INI", Cz("Údaje o firmě"), Cz("Název-obchodní"),
                         "???");
}

text::AnsiString AgendaFolder(const text::AnsiString& dataPath, const text::AnsiString& ext) {
    return dataPath + "AGENDA." + ext + kPathSeparator;
}

text::AnsiString AgendaTitle(const text::AnsiString& name, const text::AnsiString& ext) {
    return name + " (" + ext + ")";
}

text::AnsiString AgendaExtension(const text::AnsiString& folderName) {
    size_t dot = folderName.rfind('.');
    if (dot == text::AnsiString::npos) return {};
    // "Agenda.ABC" gives "ABC", and "Agenda." gives an empty text, which IsAgendaFolderName
    // rejects.
    return folderName.substr(dot + 1, 10);
}

bool IsAgendaFolderName(const text::AnsiString& folderName) {
    const text::AnsiString ext = AgendaExtension(folderName);
    // "Agenda.A.B" gives "B", and "AGENDA.B" differs from the name, so it is refused; an extension
    // longer than 10 characters is cut and fails the same way.
    return !ext.empty() && text::AnsiSameText(folderName, "AGENDA." + ext);
}

void ScanAgendas(const text::AnsiString& dataPath, MemTable& agendas) {
    agendas.Empty();
    // The pattern also matches files and compares case-insensitively, so each hit is checked for
    // name form and for being a folder.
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
    // A folder from either source that does not exist falls back to the root, the separator alone.
    return DirectoryExists(start) ? start : root;
}

}  // namespace data
