/*
 * CreateTable builds the whole file in memory and writes it with one WriteSystemFile, only after
 * every check has passed. The file is a header from EncodeHeader, then each record as a live flag
 * followed by each field's encoded value, then the end marker. A refused field, count or value is
 * therefore thrown before the file is opened, and any file already there is untouched.
 * ReadTableFile reads the file without locking it, parses it with ParseLayout and decodes every
 * stored record, deleted ones included.
 */
#include "component/engine/table_file.h"

#include <cstdint>
#include <string_view>

#include "component/engine/dbf_layout.h"
#include "component/engine/engine_error.h"
#include "component/engine/error_text.h"
#include "component/engine/table_file_io.h"
#include "text/ansi_text.h"

namespace engine {
namespace {

using text::Cz;

constexpr std::uint64_t kMaxRecords = 0xFFFFFFFF;  // the header's record count has four bytes

std::filesystem::path DatFile(const std::filesystem::path& tablePath) {
    std::filesystem::path file = tablePath;
    file += ".DAT";
    return file;
}

}  // namespace

void CreateTable(const std::filesystem::path& tablePath, const std::vector<FieldDef>& fields,
                 const std::vector<std::vector<std::string>>& records) {
    std::filesystem::path file = DatFile(tablePath);
    // Each refusal names the file and its reason in one message.
    auto refused = [&](const std::string& why) {
        return EngineError(Cz("Tabulku ") + PathText(file) + Cz(" nelze vytvořit: ") + why + ".");
    };
    if (auto problem = dbf::FieldsProblem(fields)) throw refused(*problem);
    // Checked before EncodeHeader puts the count into the header.
    if (static_cast<std::uint64_t>(records.size()) > kMaxRecords) {
        throw refused(Cz("záznamů je příliš mnoho"));
    }
    std::string bytes = dbf::EncodeHeader(fields, records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::vector<std::string>& values = records[i];
        if (values.size() != fields.size()) {
            // Records are counted from 1 in the message: records[0] is record 1.
            throw refused(Cz("záznam č. ") + std::to_string(i + 1) + Cz(" má ") +
                          std::to_string(values.size()) + Cz(" hodnot, tabulka má ") +
                          std::to_string(fields.size()) + Cz(" polí"));
        }
        bytes += dbf::kLiveFlag;
        for (std::size_t j = 0; j < fields.size(); ++j) {
            // EncodeValue throws for a value the field does not take, still before anything is
            // written.
            bytes += dbf::EncodeValue(fields[j], values[j]);
        }
    }
    bytes += dbf::kEndOfFile;
    if (!WriteSystemFile(file, bytes)) {
        throw EngineError(Cz("Soubor ") + PathText(file) + Cz(" nelze zapsat."));
    }
}

RawTable ReadTableFile(const std::filesystem::path& tablePath) {
    std::filesystem::path file = DatFile(tablePath);
    std::optional<std::string> bytes = ReadSystemFile(file);
    if (!bytes) throw EngineError(Cz("Soubor ") + PathText(file) + Cz(" nelze přečíst."));
    dbf::Layout layout = dbf::ParseLayout(*bytes, file);
    RawTable table{layout.fields, {}};
    // One entry per stored record, deleted ones included, so the size is known in advance.
    table.records.reserve(layout.recordCount);
    for (std::size_t record = 0; record < layout.recordCount; ++record) {
        std::string_view stored =
            std::string_view(*bytes).substr(layout.RecordOffset(record), layout.recordLength);
        // The deleted flag is the record's first byte, the same byte Delete writes.
        RawRecord raw{stored.front() == dbf::kDeletedFlag, {}};
        for (std::size_t i = 0; i < layout.fields.size(); ++i) {
            raw.values.push_back(dbf::DecodeValue(
                layout.fields[i], stored.substr(layout.offsets[i], static_cast<std::size_t>(
                                                                       layout.fields[i].length))));
        }
        table.records.push_back(std::move(raw));
    }
    return table;
}

}  // namespace engine
