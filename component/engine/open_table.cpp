/*
 * OpenTable keeps a table's whole file in memory as bytes_, with the layout parsed from it and a
 * walk: a vector of record numbers ordered by WalkOrder from the key fields, which position_
 * indexes. SettleAt is the only place that moves position_ forward, and each move drops pending
 * edits and skips deleted records. SetValue gathers changes in edited_, which CurrentBytes returns
 * instead of the stored record until Save or a move to another record. Every disk write goes
 * through Write, which first tries to stamp the header date, and bytes_ changes only after its
 * write succeeds.
 */
#include "component/engine/open_table.h"

#include <cstddef>
#include <utility>

#include "component/engine/engine_error.h"
#include "component/engine/error_text.h"
#include "component/engine/walk_order.h"
#include "text/ansi_text.h"

namespace engine {

using text::Cz;

// Members are built in declaration order, so layout_ parses bytes_ after the move and walk_ sees
// keyFields_ still empty: physical order.
OpenTable::OpenTable(std::filesystem::path file, std::unique_ptr<TableFileIo> io, std::string bytes,
                     SavedKeyPlace savedKeyPlace)
    : file_(std::move(file)),
      io_(std::move(io)),
      bytes_(std::move(bytes)),
      layout_(dbf::ParseLayout(bytes_, file_)),
      savedKeyPlace_(savedKeyPlace),
      walk_(WalkOrder(bytes_, layout_, keyFields_)) {
    // Taken from the walk's length; after that, each Delete lowers it by one.
    liveCount_ = static_cast<long>(walk_.size());
    SettleAt(0);
}

long OpenTable::First() {
    // The walk is rebuilt from bytes_ here, so keys saved under SavedKeyPlace::AtNextFirst take
    // their places now.
    walk_ = WalkOrder(bytes_, layout_, keyFields_);
    return SettleAt(0);
}

// With no record current it returns 1 and does not move.
long OpenTable::Next() { return HasCurrent() ? SettleAt(position_ + 1) : 1; }

long OpenTable::Save() {
    // With nothing set, CurrentBytes are the stored bytes, so the record is rewritten unchanged.
    std::size_t offset = layout_.RecordOffset(CurrentRecord());
    if (!Write(offset, CurrentBytes())) return 1;
    if (edited_) {
        const bool moves = savedKeyPlace_ == SavedKeyPlace::AtOnce && !keyFields_.empty() &&
                           !SameKey(layout_, keyFields_, *edited_,
                                    std::string_view(bytes_).substr(offset, layout_.recordLength));
        bytes_.replace(offset, layout_.recordLength, *edited_);
        // Reset after the copy, so CurrentBytes now reads the saved bytes from bytes_.
        edited_.reset();
        // Runs after bytes_ holds the new key, which PlaceInWalk reads.
        if (moves) MoveToKeyPlace();
    }
    return 0;
}

std::string OpenTable::GetValue(std::string_view field) const {
    std::size_t position = FieldPosition(field);
    const FieldDef& def = layout_.fields[position];
    return dbf::DecodeValue(def, CurrentBytes().substr(layout_.offsets[position],
                                                       static_cast<std::size_t>(def.length)));
}

const FieldDef& OpenTable::Field(std::string_view field) const {
    return layout_.fields[FieldPosition(field)];
}

void OpenTable::SetValue(std::string_view field, std::string_view value) {
    std::size_t position = FieldPosition(field);
    std::string stored = dbf::EncodeValue(layout_.fields[position], value);
    // The first SetValue copies the current record; later ones change that copy. EncodeValue
    // throws before any copy is made.
    if (!edited_) edited_ = std::string(CurrentBytes());
    edited_->replace(layout_.offsets[position], stored.size(), stored);
}

long OpenTable::Delete() {
    std::size_t offset = layout_.RecordOffset(CurrentRecord());
    // The flag is the record's first byte. On a failed write the record, the count and position_
    // stay as they were.
    if (!Write(offset, std::string_view(&dbf::kDeletedFlag, 1))) return 2;
    bytes_[offset] = dbf::kDeletedFlag;
    --liveCount_;
    // Starts after the deleted record; SettleAt would skip it anyway.
    return SettleAt(position_ + 1);
}

long OpenTable::SetIndex(std::string_view expression) {
    auto keyFields = ParseIndexExpression(layout_, expression);
    // An unknown field leaves the key fields and the walk as they were.
    if (!keyFields) return 1;
    keyFields_ = std::move(*keyFields);
    First();
    return 0;
}

bool OpenTable::IsDeleted(std::size_t record) const {
    return bytes_[layout_.RecordOffset(record)] == dbf::kDeletedFlag;
}

std::size_t OpenTable::CurrentRecord() const {
    if (!HasCurrent()) {
        throw EngineError(Cz("V tabulce ") + PathText(file_) + Cz(" není žádný aktuální záznam."));
    }
    return walk_[position_];
}

std::string_view OpenTable::CurrentBytes() const {
    if (edited_) return *edited_;
    return std::string_view(bytes_).substr(layout_.RecordOffset(CurrentRecord()),
                                           layout_.recordLength);
}

std::size_t OpenTable::FieldPosition(std::string_view field) const {
    auto position = dbf::FindField(layout_.fields, field);
    if (!position) {
        throw EngineError(Cz("Tabulka ") + PathText(file_) + Cz(" nemá pole ") +
                          std::string(field) + ".");
    }
    return *position;
}

// Example: walk [4, 1, 7] with record 1 deleted: SettleAt(1) stops at position 2 with record 7
// current and returns 0; SettleAt(3) returns 1.
long OpenTable::SettleAt(std::size_t position) {
    edited_.reset();
    position_ = position;
    while (HasCurrent() && IsDeleted(walk_[position_])) ++position_;
    return HasCurrent() ? 0 : 1;
}

void OpenTable::MoveToKeyPlace() {
    const std::size_t record = walk_[position_];
    // Taken out first so that PlaceInWalk searches the walk without the record itself; position_
    // then follows the record, and Next goes on from there.
    walk_.erase(walk_.begin() + static_cast<std::ptrdiff_t>(position_));
    position_ = PlaceInWalk(bytes_, layout_, keyFields_, walk_, record);
    walk_.insert(walk_.begin() + static_cast<std::ptrdiff_t>(position_), record);
}

bool OpenTable::Write(std::size_t offset, std::string_view bytes) {
    // The date is stamped once per opening; a failed stamp is tried again with the next write.
    if (!dated_) dated_ = io_->WriteAt(dbf::kDateOffset, dbf::TodayStamp());
    // The record write is tried even when the stamp failed, and only its result is returned.
    return io_->WriteAt(offset, bytes);
}

}  // namespace engine
