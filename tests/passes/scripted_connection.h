// A table-access component that keeps the contract but answers the way a test scripts it, over
// the in-process component on real tables: the results of Next and Delete, the form of field
// values, RecordCount, a failed Delete, and an error or a failure at a chosen call. Every call is
// recorded.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tableaccess/table_connection.h"

namespace pass_testing {

enum class DeleteBehaviour {
    // Deletes the row; the next becomes current.
    Deletes,
    // Answers `failedDeleteResult` and keeps the row current.
    FailsKeepingTheRow,
    // Answers like a deletion and moves to the next row, but the row stays in the table.
    MovesOnWithoutDeleting,
};

enum class WalkBehaviour {
    // The walk is fixed when it starts, as our component fixes it.
    Fixed,
    // Under an index, a saved record takes its new key's place in the walk and the walk goes on
    // from there, as with an index kept as a tree: forward past records not yet met, or back over
    // records met already. Of records equal in every field of `identityFields` it becomes the last.
    MovesSavedRecords,
};

struct Script {
    // What Next and Delete answer when a row follows (anything but 1 keeps the contract).
    long rowFollows = 0;
    // The value a read gives for a field's stored value; unchanged when not set.
    std::function<text::AnsiString(const text::AnsiString& field, const text::AnsiString& value)>
        formatValue;
    // RecordCount from the number of live rows; unchanged when not set.
    std::function<long(long liveRows)> recordCount;
    DeleteBehaviour deleteBehaviour = DeleteBehaviour::Deletes;
    long failedDeleteResult = 2;
    WalkBehaviour walk = WalkBehaviour::Fixed;
    // The fields that tell the records of the table apart for a moving walk.
    std::vector<text::AnsiString> identityFields = {"Druh", "CisPartn", "Ucet", "KodBanky"};
    // Only so many Saves store their record; the later ones answer 0 and store nothing, as a
    // component that loses writes would.
    std::optional<long> savesThatStore;
    // Counted from 1 over the recorded calls: that call raises the component's error instead.
    std::optional<std::size_t> raiseAt;
    // That call (an Open, Save, SetIndex or Delete) answers with a failure and does nothing.
    std::optional<std::size_t> failAt;
    // The next call recorded as starting so ("Save", "Open") runs out of memory (std::bad_alloc).
    std::string outOfMemoryAt;

    // The calls made so far: "Open <path>", "Close", "RecordCount", "First", "Next", "Save",
    // "Value <field>", "SetValue <field>", "Delete", "SetIndex <expression>".
    std::vector<std::string> calls;
};

// The script is the test's and must outlive the connection's use.
class ScriptedConnection : public tableaccess::TableConnection {
  public:
    ScriptedConnection(std::unique_ptr<tableaccess::TableConnection> inner, Script& script)
        : inner_(std::move(inner)), script_(script) {}

    long Open(const text::AnsiString& tablePath) override;
    void Close() override;
    long RecordCount() override;
    long First() override;
    long Next() override;
    long Save() override;
    text::AnsiString GetValue(const text::AnsiString& field) override;
    void SetValue(const text::AnsiString& field, const text::AnsiString& value) override;
    long Delete() override;
    long SetIndex(const text::AnsiString& expression) override;

  private:
    // Records the call; raises at the scripted call. True when this call is to fail.
    bool Record(const std::string& call);
    // Our component's "a row follows" (0) in the script's form.
    long Walked(long innerResult) const;
    // Makes the record with these values, the last of equal ones, current in the walk as it now
    // stands.
    void MoveTo(const std::vector<text::AnsiString>& values);

    bool indexed_ = false;
    long saves_ = 0;
    std::unique_ptr<tableaccess::TableConnection> inner_;
    Script& script_;
};

// The values of ADUCBAN as another component may give them: Ucet and KodBanky padded with blanks
// to their fields' lengths, Druh and CisPartn right-aligned with two decimals ("      1.00").
text::AnsiString PaddedAndWithDecimals(const text::AnsiString& field,
                                       const text::AnsiString& value);

}  // namespace pass_testing
