// An in-memory table of typed columns with a cursor, holding what the wizard learns: the agenda
// list, the bank list and the account keys already seen for one firm.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "text/ansi_text.h"

namespace data {

enum class ColumnType { String, Boolean };

struct ColumnDef {
    std::string name;
    ColumnType type;
    int width = 0;  // characters a string column holds
};

class MemTable {
  public:
    explicit MemTable(std::vector<ColumnDef> columns);

    // Discards every record; the cursor is on no record and the end flag is set.
    void Empty();
    // Adds a record after the last one and makes it current.
    void Append();
    // A value is stored as soon as it is set, so editing a record and posting it need no work;
    // the callers still mark where an edit begins and ends.
    void Edit() {}
    void Post() {}

    void First();
    void Next();
    bool Eof() const { return eof_; }
    int RecordCount() const { return static_cast<int>(records_.size()); }

    // Position of the current record, -1 when there is none; setting it moves the cursor.
    int RecNo() const { return current_; }
    void SetRecNo(int position);

    // Columns of the current record by name; a string longer than its column is cut on assignment.
    // With no current record a string reads empty and a boolean false.
    text::AnsiString GetString(const std::string& column) const;
    void SetString(const std::string& column, const text::AnsiString& value);
    bool GetBool(const std::string& column) const;
    void SetBool(const std::string& column, bool value);

    // Finds the first record in table order whose column equals the key over its whole length,
    // ignoring case; the key is cut to the column's width first. On success the record becomes
    // current and the answer is true; otherwise the cursor stays.
    bool Locate(const std::string& column, const text::AnsiString& key);

  private:
    struct Value {
        text::AnsiString text;
        bool flag = false;
    };
    using Record = std::vector<Value>;

    size_t ColumnIndex(const std::string& column) const;
    Value& CurrentValueForWrite(const std::string& column, ColumnType type);
    const Value* CurrentValue(const std::string& column) const;
    void Unindex(int position);
    void Index(int position);

    std::vector<ColumnDef> columns_;
    std::vector<Record> records_;
    int current_ = -1;
    bool eof_ = true;

    // Locate compares up to this many records one by one before it builds a lookup.
    static constexpr int kRecordsCompared = 4;

    // For each string column that Locate has searched: value's SameTextKey -> positions in table
    // order, so a lookup does not scan every record. Records appended since the last lookup are
    // added at the next one; earlier records are kept current on every change.
    struct Lookup {
        std::unordered_map<text::AnsiString, std::vector<int>> positions;
        int indexed = 0;
        // The key of the last text looked up and not found, which is most often the next text
        // appended: computing a key is the costly part.
        text::AnsiString missedText;
        std::string missedKey;
    };
    std::unordered_map<size_t, Lookup> lookup_;

    static void AddToLookup(Lookup& lookup, const text::AnsiString& value, int position);
};

}  // namespace data
