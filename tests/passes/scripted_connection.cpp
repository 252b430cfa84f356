#include "tests/passes/scripted_connection.h"

#include <new>

#include "tableaccess/bftable.h"
#include "tableaccess/table_access_error.h"

namespace pass_testing {

bool ScriptedConnection::Record(const std::string& call) {
    script_.calls.push_back(call);
    const std::size_t position = script_.calls.size();
    if (!script_.outOfMemoryAt.empty() && call.starts_with(script_.outOfMemoryAt)) {
        script_.outOfMemoryAt.clear();
        throw std::bad_alloc();
    }
    if (script_.raiseAt == position) {
        throw tableaccess::TableAccessError(text::Cz("Skriptovaná chyba komponenty při ") + call);
    }
    return script_.failAt == position;
}

long ScriptedConnection::Walked(long innerResult) const {
    return innerResult == 0 ? script_.rowFollows : innerResult;
}

long ScriptedConnection::Open(const text::AnsiString& tablePath) {
    if (Record("Open " + text::ToUtf8(tablePath))) return 1;
    indexed_ = false;
    return inner_->Open(tablePath);
}

void ScriptedConnection::Close() {
    Record("Close");
    inner_->Close();
}

long ScriptedConnection::RecordCount() {
    Record("RecordCount");
    const long live = inner_->RecordCount();
    return script_.recordCount ? script_.recordCount(live) : live;
}

long ScriptedConnection::First() {
    Record("First");
    return inner_->First();
}

long ScriptedConnection::Next() {
    Record("Next");
    return Walked(inner_->Next());
}

long ScriptedConnection::Save() {
    if (Record("Save")) return 1;
    if (script_.savesThatStore && ++saves_ > *script_.savesThatStore) return 0;
    if (script_.walk == WalkBehaviour::Fixed || !indexed_) return inner_->Save();
    const long result = inner_->Save();
    if (result != 0) return result;
    std::vector<text::AnsiString> values;
    for (const text::AnsiString& field : script_.identityFields) {
        values.push_back(inner_->GetValue(field));
    }
    MoveTo(values);
    return result;
}

void ScriptedConnection::MoveTo(const std::vector<text::AnsiString>& values) {
    // Our component orders the walk anew at First.
    long found = -1;
    long position = 0;
    for (long result = inner_->First(); result == 0; result = inner_->Next(), ++position) {
        bool same = true;
        for (std::size_t i = 0; same && i < values.size(); ++i) {
            same = inner_->GetValue(script_.identityFields[i]) == values[i];
        }
        if (same) found = position;
    }
    inner_->First();
    for (long step = 0; step < found; ++step) inner_->Next();
}

text::AnsiString ScriptedConnection::GetValue(const text::AnsiString& field) {
    Record("Value " + field);
    const text::AnsiString value = inner_->GetValue(field);
    return script_.formatValue ? script_.formatValue(field, value) : value;
}

void ScriptedConnection::SetValue(const text::AnsiString& field, const text::AnsiString& value) {
    Record("SetValue " + field);
    inner_->SetValue(field, value);
}

long ScriptedConnection::Delete() {
    if (Record("Delete")) return script_.failedDeleteResult;
    switch (script_.deleteBehaviour) {
        case DeleteBehaviour::Deletes:
            return Walked(inner_->Delete());
        case DeleteBehaviour::FailsKeepingTheRow:
            return script_.failedDeleteResult;
        case DeleteBehaviour::MovesOnWithoutDeleting:
            return Walked(inner_->Next());
    }
    return script_.failedDeleteResult;
}

long ScriptedConnection::SetIndex(const text::AnsiString& expression) {
    if (Record("SetIndex " + expression)) return 1;
    const long result = inner_->SetIndex(expression);
    if (result == 0) indexed_ = !expression.empty();
    return result;
}

text::AnsiString PaddedAndWithDecimals(const text::AnsiString& field,
                                       const text::AnsiString& value) {
    auto padded = [&value](std::size_t width) {
        return value.size() < width ? value + text::AnsiString(width - value.size(), ' ') : value;
    };
    if (field == "Ucet") return padded(30);
    if (field == "KodBanky") return padded(11);
    if (field != "Druh" && field != "CisPartn") return value;
    const text::AnsiString number = value + ".00";
    return text::AnsiString(number.size() < 10 ? 10 - number.size() : 0, ' ') + number;
}

}  // namespace pass_testing
