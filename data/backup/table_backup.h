// The backup before the first write: every file of each agenda's address book and bank accounts
// copied into the run folder, each copy checked against its source, and the whole checked to
// hold every table the run writes.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/backup/copy_verified.h"
#include "data/backup/file_store.h"
#include "data/backup/manifest.h"

namespace backup {

// True for the files of ADRESARF and ADUCBAN: the name before its first dot is one of them in any
// letter case, whatever follows ("adresarf.idx", "ADUCBAN.MEM", "ADRESARF").
bool IsAgendaTableFile(std::string_view fileName);

// A backup that could not be made; what() is the whole text of the error box, ending with
// "Záměna nebyla provedena." (Windows-1250).
class BackupError : public std::runtime_error {
  public:
    explicit BackupError(const std::string& message) : std::runtime_error(message) {}
};

// "Zálohu se nepodařilo vytvořit: " + path + ": " + system text + ". Záměna nebyla provedena."
std::string BackupFailureText(const FileError& error);

// Backs up the table files of the agendas (their extensions; each agenda folder is
// dataPath + "AGENDA." + ext) into runFolder + "Agenda." + ext. First compares the free space of
// the run folder's volume with the total size: too little gives "Na disku není dost místa pro
// zálohu (potřeba X MB, volno Y MB). Záměna nebyla provedena."; a listing, attribute read or copy
// that fails gives "Zálohu se nepodařilo vytvořit: " + path + ": " + system text +
// ". Záměna nebyla provedena.". Then lists the copies: an agenda whose copies lack ADRESARF.DAT,
// or ADUCBAN.DAT when its folder has one, gives "Záloha agendy AGENDA.<ext> neobsahuje tabulku
// <name>. Záměna nebyla provedena.". Whatever fails (BackupError or any other exception), the
// copies made so far and the folders made for them are removed before the error goes on.
// Returns the files with their paths relative to the data folder.
std::vector<BackedUpFile> BackUpTables(FileStore& files, const std::string& dataPath,
                                       const std::string& runFolder,
                                       const std::vector<std::string>& exts);

}  // namespace backup
