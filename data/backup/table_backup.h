// The backup before the first write: every file of each agenda's address book and bank accounts
// copied into the run folder, each copy checked against its source.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/backup/file_store.h"
#include "data/backup/manifest.h"

namespace backup {

// True for the files of ADRESARF and ADUCBAN: the name before its first dot is one of them in any
// letter case, whatever follows ("adresarf.idx", "ADUCBAN.MEM", "ADRESARF").
bool IsAgendaTableFile(std::string_view fileName);

// Copies `from` to `to` under a temporary name beside `to`, reads the copy back and compares its
// SHA-256 with the source's, gives it the source's file times and renames it to `to`. Returns the
// source's size and digest. FileError when any step fails (the temporary copy is removed where
// the system allows).
BackedUpFile CopyVerified(FileStore& files, const std::string& from, const std::string& to);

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
// zálohu (potřeba X MB, volno Y MB). Záměna nebyla provedena."; any failed copy gives
// "Zálohu se nepodařilo vytvořit: " + path + ": " + system text + ". Záměna nebyla provedena.".
// Returns the files with their paths relative to the data folder.
std::vector<BackedUpFile> BackUpTables(FileStore& files, const std::string& dataPath,
                                       const std::string& runFolder,
                                       const std::vector<std::string>& exts);

}  // namespace backup
