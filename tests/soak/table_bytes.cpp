#include "tests/soak/table_bytes.h"

#include <stdexcept>

namespace soak {

TableBytes::TableBytes(std::string bytes, const std::filesystem::path& file)
    : bytes_(std::move(bytes)), layout_(engine::dbf::ParseLayout(bytes_, file)) {}

std::string_view TableBytes::Record(std::size_t record) const {
    return std::string_view(bytes_).substr(layout_.RecordOffset(record), layout_.recordLength);
}

bool TableBytes::Deleted(std::size_t record) const {
    return Record(record)[0] == engine::dbf::kDeletedFlag;
}

std::string TableBytes::Frame() const {
    constexpr std::size_t kDateLength = 3;
    std::string frame = bytes_.substr(0, layout_.headerLength);
    frame.erase(engine::dbf::kDateOffset, kDateLength);
    return frame + bytes_.substr(layout_.RecordOffset(layout_.recordCount));
}

std::size_t TableBytes::Field(std::string_view name) const {
    std::optional<std::size_t> field = engine::dbf::FindField(layout_.fields, name);
    if (!field) throw std::invalid_argument("no field " + std::string(name));
    return *field;
}

std::string_view TableBytes::Stored(std::size_t record, std::size_t field) const {
    return Record(record).substr(layout_.offsets[field],
                                 static_cast<std::size_t>(layout_.fields[field].length));
}

std::string TableBytes::Value(std::size_t record, std::size_t field) const {
    return engine::dbf::DecodeValue(layout_.fields[field], Stored(record, field));
}

std::optional<std::int64_t> TableBytes::Number(std::size_t record, std::size_t field) const {
    return engine::dbf::StoredNumber(Stored(record, field));
}

}  // namespace soak
