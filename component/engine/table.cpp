/*
 * Table holds the opener and the SavedKeyPlace choice, and forwards each walking, reading and
 * writing call to the OpenTable that Open creates. It does so through Opened, which throws when no
 * table is open. Open builds the ".DAT" name, gets a TableFileIo from the opener and reads the
 * whole content. It then hands all of it to OpenTable, whose constructor parses it and may throw
 * EngineError.
 */
#include "component/engine/table.h"

#include <optional>
#include <utility>

#include "component/engine/error_text.h"
#include "component/engine/open_table.h"
#include "text/ansi_text.h"

namespace engine {
namespace {

EngineError NotOpen() { return EngineError(text::Cz("Není otevřena žádná tabulka.")); }

}  // namespace

Table::Table() : Table(OpenSystemTableFile) {}

Table::Table(SavedKeyPlace savedKeyPlace) : Table(OpenSystemTableFile, savedKeyPlace) {}

Table::Table(FileOpener opener, SavedKeyPlace savedKeyPlace)
    : opener_(std::move(opener)), savedKeyPlace_(savedKeyPlace) {}

// Defaulted here, where OpenTable is a complete type, as unique_ptr's destructor needs.
Table::~Table() = default;
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;

long Table::Open(const std::filesystem::path& tablePath) {
    // Closed first, so an Open that returns 1 or throws leaves no table open.
    Close();
    // Without a name the path would open the file ".DAT" of some folder.
    if (tablePath.empty()) throw EngineError(text::Cz("Nebyla zadána cesta k tabulce."));
    // A path such as "data/" ends without a name.
    if (!tablePath.has_filename()) {
        throw EngineError(text::Cz("Cesta k tabulce ") + PathText(tablePath) +
                          text::Cz(" nekončí názvem tabulky."));
    }
    std::filesystem::path file = tablePath;
    // Appends to the name and keeps any extension: "data/UCTY" gives "data/UCTY.DAT", "a.b" gives
    // "a.b.DAT".
    file += ".DAT";
    std::unique_ptr<TableFileIo> io = opener_(file);
    if (!io) return 1;
    std::optional<std::string> bytes = io->ReadAll();
    if (!bytes) return 1;
    // If OpenTable throws, the io handed to it is destroyed and open_ stays empty.
    open_ = std::make_unique<OpenTable>(std::move(file), std::move(io), std::move(*bytes),
                                        savedKeyPlace_);
    return 0;
}

void Table::Close() { open_.reset(); }

bool Table::IsOpen() const { return open_ != nullptr; }

long Table::RecordCount() const { return Opened().RecordCount(); }

long Table::StoredRecordCount() const { return Opened().StoredRecordCount(); }

// Returns a copy, so it does not depend on the table staying open.
FieldDef Table::Field(std::string_view field) const { return Opened().Field(field); }

long Table::First() { return Opened().First(); }

long Table::Next() { return Opened().Next(); }

long Table::Save() { return Opened().Save(); }

std::string Table::GetValue(std::string_view field) const { return Opened().GetValue(field); }

void Table::SetValue(std::string_view field, std::string_view value) {
    Opened().SetValue(field, value);
}

long Table::Delete() { return Opened().Delete(); }

long Table::SetIndex(std::string_view expression) { return Opened().SetIndex(expression); }

OpenTable& Table::Opened() {
    if (!open_) throw NotOpen();
    return *open_;
}

const OpenTable& Table::Opened() const {
    if (!open_) throw NotOpen();
    return *open_;
}

}  // namespace engine
