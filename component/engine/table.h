// One table of the component, opened from its file and then walked, read, written and deleted
// from record by record, every change going to the file at once.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "component/engine/engine_error.h"
#include "component/engine/table_file.h"
#include "component/engine/table_file_io.h"

namespace engine {

class OpenTable;

// Where a record goes in an index walk when Save has changed its key fields.
enum class SavedKeyPlace {
    // It keeps its place until the next First: a walk from First meets every record once.
    AtNextFirst,
    // It takes the place of its new key at once, as in an index kept as a tree of (key, record
    // number), so equal keys stay in physical order; Next goes on from the record that follows it
    // there. A walk may so pass records over, or meet them again. Physical order never moves.
    AtOnce,
};

// The whole file is held in memory while the table is open; Save and Delete write only the bytes
// of their record, in place. Every call but Open, Close and IsOpen raises EngineError when no
// table is open; reading, writing, Save and Delete raise it as well when no record is current.
class Table {
  public:
    using FileOpener =
        std::function<std::unique_ptr<TableFileIo>(const std::filesystem::path& file)>;

    Table();
    explicit Table(SavedKeyPlace savedKeyPlace);
    // Opens table files through `opener` instead of the system's files.
    explicit Table(FileOpener opener, SavedKeyPlace savedKeyPlace = SavedKeyPlace::AtNextFirst);
    ~Table();
    Table(Table&&) noexcept;
    Table& operator=(Table&&) noexcept;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // tablePath without ".DAT". 0: open, physical order, first live record current. 1: the file
    // is missing or cannot be had for reading and writing (locked by another program). EngineError
    // when the file is not a valid table or larger than memory holds, and when the path is empty
    // or ends without a name. Closes any table open before.
    long Open(const std::filesystem::path& tablePath);
    void Close();
    bool IsOpen() const;

    // Live records.
    long RecordCount() const;
    // Records in the file, deleted ones included.
    long StoredRecordCount() const;
    // The definition of a field; EngineError when the table has no field of that name.
    FieldDef Field(std::string_view field) const;

    // Starts a walk in the order in force: 0 with the first live record current, 1 when there is
    // none. The order is fixed here; changes of key fields take effect at the next First, or at
    // once with SavedKeyPlace::AtOnce.
    long First();
    // 0 with the next live record of the walk current; 1 when none follows (no record current).
    long Next();

    // Writes the current record to the file now; 0, or non-zero when the write failed (the values
    // set stay pending in the current record). Values set and not saved are dropped when another
    // record becomes current.
    long Save();

    // Text without its trailing pad blanks; a number as its digits without blanks.
    std::string GetValue(std::string_view field) const;
    // Text is cut to the field's length. A number field takes a whole number (optional minus,
    // blanks around are ignored) that fits the field, or an empty value; else EngineError.
    void SetValue(std::string_view field, std::string_view value);

    // Marks the current record deleted in the file and makes the next live record of the walk
    // current: 0, or 1 when none follows. 2 when the write failed: nothing is marked and the record
    // stays current.
    long Delete();

    // "Druh+CisPartn+Ucet+KodBanky": the walk goes by these fields in turn, numbers by value,
    // texts by their bytes, equal keys in physical order; "" goes back to physical order. On 0 the
    // walk starts again as by First. Non-zero when a name is not a field; nothing changes then.
    long SetIndex(std::string_view expression);

  private:
    OpenTable& Opened();
    const OpenTable& Opened() const;

    FileOpener opener_;
    SavedKeyPlace savedKeyPlace_;
    std::unique_ptr<OpenTable> open_;
};

}  // namespace engine
