// The dBase III file layout of a table: header, field descriptors, records and their values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "component/engine/table_file.h"

namespace engine::dbf {

inline constexpr std::size_t kDateOffset = 1;
inline constexpr char kLiveFlag = ' ';
inline constexpr char kDeletedFlag = '*';
inline constexpr char kEndOfFile = '\x1A';

// Where everything of one table file lies.
struct Layout {
    std::vector<FieldDef> fields;
    std::vector<std::size_t> offsets;  // of each field from the start of its record (flag byte)
    std::size_t headerLength = 0;
    std::size_t recordLength = 0;
    std::size_t recordCount = 0;  // deleted records included

    std::size_t RecordOffset(std::size_t record) const {
        return headerLength + record * recordLength;
    }
};

// Checks the whole file and says where its parts lie. BrokenFile naming `file` when the bytes are
// not a valid table; nothing is read beyond them.
Layout ParseLayout(std::string_view bytes, const std::filesystem::path& file);

// Czech description of what makes these fields unfit for a table; nullopt when they are fine.
std::optional<std::string> FieldsProblem(const std::vector<FieldDef>& fields);

// Header, descriptors and terminator of a table with these (valid) fields, dated today.
std::string EncodeHeader(const std::vector<FieldDef>& fields, std::size_t recordCount);

// Today's date as the header holds it (year - 1900, month, day).
std::string TodayStamp();

// Position of the field, ASCII case ignored; nullopt when there is none of that name.
std::optional<std::size_t> FindField(const std::vector<FieldDef>& fields, std::string_view name);

// The bytes that store `value` in the field: text cut to length and padded with blanks, number
// right-aligned. EngineError when a number field is given anything but a whole number that fits.
std::string EncodeValue(const FieldDef& field, std::string_view value);

// The value that the stored bytes hold: text without its trailing blanks, number without blanks.
std::string DecodeValue(const FieldDef& field, std::string_view stored);

// The value without the blanks at either end.
std::string_view TrimBlanks(std::string_view value);

// The whole number in a stored number field; nullopt when it is empty or not a number.
std::optional<std::int64_t> StoredNumber(std::string_view stored);

}  // namespace engine::dbf
