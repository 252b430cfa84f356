/*
 * Implements an in-memory table with typed, width-limited columns and one cursor: current_ is the
 * current record, or -1 for none, and eof_ is set once Next runs past the end. Get and Set act on
 * the current record. Locate finds the first record whose string column equals a key
 * case-insensitively. For each column it searches, Locate builds buckets lazily: lookup.indexed
 * counts the leading records already filed under their SameTextKey. SetString keeps those buckets
 * in step through Unindex and Index.
 */
#include "data/mem_table.h"

#include <algorithm>
#include <stdexcept>

namespace data {

MemTable::MemTable(std::vector<ColumnDef> columns) : columns_(std::move(columns)) {}

void MemTable::Empty() {
    records_.clear();
    // Fresh maps: clear() keeps the buckets of the most keys ever held and wipes all of them at
    // every emptying, so one partner with many accounts would cost that much at each later partner.
    for (auto& entry : lookup_) entry.second = decltype(entry.second)();
    // With no current record, Get returns an empty text or false and Set throws.
    current_ = -1;
    eof_ = true;
}

void MemTable::Append() {
    // Adds one default Value per column, and the new record becomes current.
    records_.emplace_back(columns_.size());
    current_ = RecordCount() - 1;
    eof_ = false;
}

void MemTable::First() {
    current_ = records_.empty() ? -1 : 0;
    eof_ = records_.empty();
}

void MemTable::Next() {
    // At the last record, current_ stays and only eof_ is set, so a loop while not eof ends after
    // the last record.
    if (current_ + 1 < RecordCount()) {
        ++current_;
        eof_ = false;
    } else {
        eof_ = true;
    }
}

void MemTable::SetRecNo(int position) {
    // A position out of range leaves the cursor as it is.
    if (position < 0 || position >= RecordCount()) return;
    current_ = position;
    eof_ = false;
}

size_t MemTable::ColumnIndex(const std::string& column) const {
    for (size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i].name == column) return i;
    }
    throw std::logic_error("no column " + column);
}

const MemTable::Value* MemTable::CurrentValue(const std::string& column) const {
    size_t index = ColumnIndex(column);
    // The column is checked first, so an unknown name throws even when there is no record.
    if (current_ < 0) return nullptr;
    return &records_[current_][index];
}

MemTable::Value& MemTable::CurrentValueForWrite(const std::string& column, ColumnType type) {
    size_t index = ColumnIndex(column);
    if (columns_[index].type != type) throw std::logic_error("wrong type of column " + column);
    if (current_ < 0) throw std::logic_error("no current record");
    return records_[current_][index];
}

text::AnsiString MemTable::GetString(const std::string& column) const {
    const Value* value = CurrentValue(column);
    return value != nullptr ? value->text : text::AnsiString();
}

void MemTable::SetString(const std::string& column, const text::AnsiString& value) {
    Value& target = CurrentValueForWrite(column, ColumnType::String);
    size_t width = static_cast<size_t>(columns_[ColumnIndex(column)].width);
    // Unindex finds the bucket by the old text, so it must run before the change; Index then files
    // the record under its new, width-cut text. With a width of 3, "ABCD" is stored as "ABC".
    Unindex(current_);
    target.text = value.substr(0, width);
    Index(current_);
}

bool MemTable::GetBool(const std::string& column) const {
    const Value* value = CurrentValue(column);
    return value != nullptr && value->flag;
}

void MemTable::SetBool(const std::string& column, bool value) {
    CurrentValueForWrite(column, ColumnType::Boolean).flag = value;
}

void MemTable::AddToLookup(Lookup& lookup, const text::AnsiString& value, int position) {
    // Text equal to the last text Locate missed reuses that miss's key instead of computing it
    // again; before any miss, missedKey is empty and the key is computed.
    const bool missed = !lookup.missedKey.empty() && value == lookup.missedText;
    auto& positions = lookup.positions[missed ? lookup.missedKey : text::SameTextKey(value)];
    // Inserting at upper_bound keeps each bucket sorted, so front() is the earliest record.
    positions.insert(std::upper_bound(positions.begin(), positions.end(), position), position);
}

void MemTable::Unindex(int position) {
    for (auto& [column, lookup] : lookup_) {
        // Records at or past indexed are not in the buckets yet; Locate files them later.
        if (position >= lookup.indexed) continue;
        auto bucket = lookup.positions.find(text::SameTextKey(records_[position][column].text));
        if (bucket == lookup.positions.end()) continue;
        std::erase(bucket->second, position);
        if (bucket->second.empty()) lookup.positions.erase(bucket);
    }
}

void MemTable::Index(int position) {
    for (auto& [column, lookup] : lookup_) {
        if (position < lookup.indexed)
            AddToLookup(lookup, records_[position][column].text, position);
    }
}

bool MemTable::Locate(const std::string& column, const text::AnsiString& key) {
    size_t index = ColumnIndex(column);
    if (columns_[index].type != ColumnType::String) throw std::logic_error("Locate on " + column);
    // The key is cut to the column width, as stored values are, so "ABCD" finds a stored "ABC"
    // when the width is 3.
    text::AnsiString cut = key.substr(0, static_cast<size_t>(columns_[index].width));

    Lookup& lookup = lookup_[index];
    // A few records are compared one by one: a comparison costs about what working out one key
    // does, and the seen keys of one firm are mostly one or two.
    if (lookup.indexed == 0 && RecordCount() <= kRecordsCompared) {
        for (int position = 0; position < RecordCount(); ++position) {
            if (text::AnsiSameText(records_[position][index].text, cut)) {
                current_ = position;
                eof_ = false;
                return true;
            }
        }
        return false;
    }
    // Files the records appended since the last indexed Locate before the lookup.
    for (; lookup.indexed < RecordCount(); ++lookup.indexed) {
        AddToLookup(lookup, records_[lookup.indexed][index].text, lookup.indexed);
    }
    // Every record of the bucket equals the key as AnsiSameText compares; the first in table
    // order is the one found.
    std::string sameTextKey = text::SameTextKey(cut);
    auto bucket = lookup.positions.find(sameTextKey);
    if (bucket == lookup.positions.end()) {
        // Remembered so that AddToLookup can skip computing the key when this same text is filed
        // next.
        lookup.missedText = std::move(cut);
        lookup.missedKey = std::move(sameTextKey);
        return false;
    }
    current_ = bucket->second.front();
    eof_ = false;
    return true;
}

}  // namespace data
