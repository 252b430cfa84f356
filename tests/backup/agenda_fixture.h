// A data folder with three agendas whose folders hold the address book and bank-account tables
// with the files the component may keep beside them, other tables, and files of the data folder
// itself.
#pragma once

#include <string>
#include <vector>

#include "data/backup/file_store.h"
#include "data/backup/run_folder.h"
#include "tests/backup/data_folder_fixture.h"

namespace backup_test {

class AgendaFolderTest : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        for (const char* file :
             {"AGENDA.001/ADRESARF.DAT", "AGENDA.001/adresarf.idx", "AGENDA.001/ADUCBAN.DAT",
              "AGENDA.001/ADUCBAN.MEM", "AGENDA.001/ADRESARF2.DAT", "AGENDA.001/ADRESARFX",
              "AGENDA.001/BANKY.DAT", "AGENDA.001/FIRMY.DAT", "AGENDA.001/AGENDA.INI",
              "AGENDA.001/ADRESARF.OLD/ADRESARF.DAT", "AGENDA.002/ADRESARF.DAT",
              "AGENDA.002/aducban.dat", "AGENDA.003/ADRESARF.DAT", "AGENDA.003/ADUCBAN.DAT",
              "BANKY.DAT", "NET.ACC.txt", "setup.ini"}) {
            Write(file, Contents(file));
        }
    }

    // Distinct bytes per file, with every byte value among them.
    static std::string Contents(const std::string& name) {
        std::string bytes = name;
        for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
        return bytes + name;
    }

    // The agendas backed up; AGENDA.003 stays out.
    const std::vector<std::string> exts_ = {"001", "002"};
    // Their table files, relative to the data folder.
    const std::vector<std::string> tables_ = {"AGENDA.001/ADRESARF.DAT", "AGENDA.001/ADUCBAN.DAT",
                                              "AGENDA.001/ADUCBAN.MEM",  "AGENDA.001/adresarf.idx",
                                              "AGENDA.002/ADRESARF.DAT", "AGENDA.002/aducban.dat"};
    const backup::DateTime when_{2026, 12, 13, 4, 30, 15};
};

}  // namespace backup_test
