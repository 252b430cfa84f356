// The Vazuz A3 data folder: where its configuration says it is, and the agendas it holds.
#pragma once

#include <optional>

#include "data/mem_table.h"
#include "text/ansi_text.h"

namespace data {

// The data folder named by Vazuz A3's setup.ini and the dizo3.ini it points at, ending with a
// separator; empty when either file, section or key is missing or empty.
text::AnsiString ReadDefaultDataPath(const text::AnsiString& setupIniPath);

// The company name in the agenda folder's AGENDA.INI; "???" when it cannot be read.
text::AnsiString ReadAgendaName(const text::AnsiString& agendaFolder);

// dataPath + "AGENDA." + ext + separator: the folder the run opens the agenda's tables in.
text::AnsiString AgendaFolder(const text::AnsiString& dataPath, const text::AnsiString& ext);

// "name (ext)": how boxes, the preview and the protocol name an agenda.
text::AnsiString AgendaTitle(const text::AnsiString& name, const text::AnsiString& ext);

// The part of an agenda folder's name after its last ".", at most 10 characters.
text::AnsiString AgendaExtension(const text::AnsiString& folderName);

// True when the name is "AGENDA." + AgendaExtension(name) in any letter case with an extension:
// the one folder the run addresses by that extension. "Agenda.", "Agenda.A.B" and a name whose
// extension is cut are not.
bool IsAgendaFolderName(const text::AnsiString& folderName);

// Refills the agenda table (Nazev, Checked, Ext) from the "Agenda.*" folders of the data folder,
// in the order the system lists them, every agenda ticked; only folders that IsAgendaFolderName
// takes.
void ScanAgendas(const text::AnsiString& dataPath, MemTable& agendas);

// The folder the browse dialog starts in: the field's text, else the folder last confirmed, else
// the root; the root as well when that folder does not exist.
text::AnsiString BrowseStartFolder(const text::AnsiString& fieldText,
                                   const std::optional<text::AnsiString>& lastConfirmed);

}  // namespace data
