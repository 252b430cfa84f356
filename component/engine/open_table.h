// A table while it is open: its file's bytes in memory, the walk, and the record being edited.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "component/engine/dbf_layout.h"
#include "component/engine/table.h"
#include "component/engine/table_file_io.h"

namespace engine {

class OpenTable {
  public:
    // Takes the file's whole content; EngineError when it is not a valid table. The walk starts
    // in physical order.
    OpenTable(std::filesystem::path file, std::unique_ptr<TableFileIo> io, std::string bytes,
              SavedKeyPlace savedKeyPlace);

    long RecordCount() const { return liveCount_; }
    long StoredRecordCount() const { return static_cast<long>(layout_.recordCount); }
    const FieldDef& Field(std::string_view field) const;
    long First();
    long Next();
    long Save();
    std::string GetValue(std::string_view field) const;
    void SetValue(std::string_view field, std::string_view value);
    long Delete();
    long SetIndex(std::string_view expression);

  private:
    bool HasCurrent() const { return position_ < walk_.size(); }
    bool IsDeleted(std::size_t record) const;
    std::size_t CurrentRecord() const;
    std::string_view CurrentBytes() const;
    std::size_t FieldPosition(std::string_view field) const;
    // Makes the first live record from `position` of the walk on current: 0, or 1 when none is.
    long SettleAt(std::size_t position);
    // The current record, its key just changed, leaves its place in the walk for its new key's.
    void MoveToKeyPlace();
    bool Write(std::size_t offset, std::string_view bytes);

    std::filesystem::path file_;
    std::unique_ptr<TableFileIo> io_;
    std::string bytes_;  // the whole file as it stands on disk
    dbf::Layout layout_;
    long liveCount_ = 0;
    std::vector<std::size_t> keyFields_;  // empty: physical order
    SavedKeyPlace savedKeyPlace_;
    // Record numbers, ordered at First; with SavedKeyPlace::AtOnce kept in the order of the keys
    // as they stand, deleted records left where they were.
    std::vector<std::size_t> walk_;
    std::size_t position_ = 0;           // in walk_; at its end no record is current
    std::optional<std::string> edited_;  // the current record with values set and not saved
    bool dated_ = false;                 // the header carries today's date
};

}  // namespace engine
