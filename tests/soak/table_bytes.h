// A table file held as its bytes, with the places of its records and fields, so that the soak
// checks can compare records byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "component/engine/dbf_layout.h"

namespace soak {

class TableBytes {
  public:
    // Reads a table file whole; EngineError when it is not a valid table.
    TableBytes(std::string bytes, const std::filesystem::path& file);

    std::size_t RecordCount() const { return layout_.recordCount; }
    // Flag byte and fields of one record.
    std::string_view Record(std::size_t record) const;
    bool Deleted(std::size_t record) const;
    // The header with its date of the last change left out, and what follows the last record.
    std::string Frame() const;

    // Field positions by name; invalid_argument when the table has no such field.
    std::size_t Field(std::string_view name) const;
    // Where a field lies within a record, and its definition.
    std::size_t FieldOffset(std::size_t field) const { return layout_.offsets[field]; }
    const engine::FieldDef& FieldDef(std::size_t field) const { return layout_.fields[field]; }
    // The stored bytes of a field, padding included.
    std::string_view Stored(std::size_t record, std::size_t field) const;
    // The value as the component reads it.
    std::string Value(std::size_t record, std::size_t field) const;
    std::optional<std::int64_t> Number(std::size_t record, std::size_t field) const;

  private:
    std::string bytes_;
    engine::dbf::Layout layout_;
};

}  // namespace soak
