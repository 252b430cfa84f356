// A Vazuz A3 data folder made for one test in a temporary folder, removed when the test ends.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "component/engine/table_file.h"
#include "data/file_system.h"
#include "tests/support/temp_folder.h"
#include "text/ansi_text.h"

namespace testing_support {

class TestDataFolder {
  public:
    // The folder's path without a trailing separator (ASCII, so also its Windows-1250 form).
    std::string Path() const { return folder_.Path().string(); }
    // The path as the wizard's DataPath holds it.
    std::string DataPath() const { return Path() + data::kPathSeparator; }
    std::filesystem::path Native(const std::string& relative) const {
        return folder_.Path() / relative;
    }

    // An agenda folder; its AGENDA.INI names the company (UTF-8) unless no name is given.
    void AddAgenda(const std::string& folder, const std::optional<std::string>& companyUtf8) {
        std::filesystem::create_directories(folder_.Path() / folder);
        if (companyUtf8) {
            WriteFile(folder + "/AGENDA.INI",
                      text::Cz("[Údaje o firmě]\r\nIČO=12345678\r\nNázev-obchodní=" + *companyUtf8 +
                               "\r\n"));
        }
    }

    // A table file (the path without ".DAT"); values are UTF-8 and stored in Windows-1250.
    void AddTable(const std::string& relative, const std::vector<engine::FieldDef>& fields,
                  const std::vector<std::vector<std::string>>& records) const {
        std::vector<std::vector<std::string>> ansi;
        for (const auto& record : records) {
            ansi.emplace_back();
            for (const auto& value : record) ansi.back().push_back(text::Cz(value));
        }
        std::filesystem::create_directories((folder_.Path() / relative).parent_path());
        engine::CreateTable(folder_.Path() / relative, fields, ansi);
    }

    // Every record of a table as stored, deleted ones marked, values in UTF-8.
    std::vector<std::string> Dump(const std::string& relative) const {
        engine::RawTable table = engine::ReadTableFile(folder_.Path() / relative);
        std::vector<std::string> rows;
        for (const auto& record : table.records) {
            std::string row = record.deleted ? "*" : "";
            for (size_t i = 0; i < record.values.size(); ++i) {
                row += (i == 0 ? "" : "|") + text::ToUtf8(record.values[i]);
            }
            rows.push_back(row);
        }
        return rows;
    }

    // The probe table the access check opens.
    void AddProbeTable() const { AddTable("PRISTUP", {{"Jmeno", 'C', 20}}, {{"admin"}}); }

    void WriteFile(const std::string& relative, const std::string& bytes) const {
        std::filesystem::create_directories((folder_.Path() / relative).parent_path());
        std::ofstream(folder_.Path() / relative, std::ios::binary) << bytes;
    }

  private:
    test_support::TempFolder folder_;
};

}  // namespace testing_support
