// Any bytes as a sequence of calls on a table of six records, in memory, through the engine:
// Value put, Save, Delete, Next, First, SetIndex, RecordCount, and closing and opening it again.
// The engine raises nothing but EngineError, and only where the calls need a current record that
// there is none of, or a value that does not fit its field. Each walk from First (or SetIndex, or
// Open) meets every record live at its start exactly once, in physical order by record number
// when no index is set, whatever Save and Delete do meanwhile. A model of what was saved and
// deleted, by each record's own number field, matches RecordCount all along and the table opened
// again at the end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "component/engine/engine.h"
#include "tests/fuzz/memory_table.h"

namespace {

const std::vector<engine::FieldDef> kFields = {
    {"ID", 'N', 4}, {"KOD", 'C', 4}, {"NAZEV", 'C', 8}, {"DRUH", 'N', 2}};
// ID is the record's number from 1; no call writes it.
const std::vector<std::vector<std::string>> kRecords = {
    {"1", "0100", "Alfa", "0"}, {"2", "0800", "Beta", "1"},    {"3", "0100", "Gama", "0"},
    {"4", "", "Delta", ""},     {"5", "0300", "Epsilon", "1"}, {"6", "0100", "Zeta", "0"},
};
const std::string_view kExpressions[] = {"", "KOD", "Druh+Kod", " nazev + id ", "KOD+NENI"};

void Expect(bool condition) {
    if (!condition) std::abort();
}

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Done() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::string Text(std::size_t most) {
        std::string text;
        for (std::size_t length = Byte() % (most + 1); length > 0 && !Done(); --length) {
            text += static_cast<char>(Byte());
        }
        return text;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

struct Saved {
    std::vector<std::string> values;
    bool deleted = false;
};

class Run {
  public:
    Run() : bytes_(std::make_shared<std::string>(fuzz_support::TableBytes(kFields, kRecords))) {
        for (std::size_t i = 0; i < kRecords.size(); ++i) {
            model_[static_cast<long>(i + 1)] = Saved{kRecords[i], false};
        }
        Reopen();
    }

    void Step(Input& input) {
        switch (input.Byte() % 8) {
            case 0: {
                const engine::FieldDef& field = kFields[1 + input.Byte() % 3];
                const std::string value = input.Text(10);
                try {
                    table_.SetValue(field.name, value);
                } catch (const engine::EngineError&) {
                    // No current record, or a number field given something else.
                    Expect(!current_ || field.type == 'N');
                }
                break;
            }
            case 1:
                if (!current_) {
                    ExpectRefused([&] { table_.Save(); });
                    break;
                }
                Expect(table_.Save() == 0);
                model_[currentId_].values = Values();
                break;
            case 2:
                if (!current_) {
                    ExpectRefused([&] { table_.Delete(); });
                    break;
                }
                model_[currentId_].deleted = true;
                Moved(table_.Delete());
                break;
            case 3:
                Moved(table_.Next());
                break;
            case 4:
                BeginWalk(table_.First());
                break;
            case 5: {
                const std::uint8_t choice = input.Byte() % 6;
                const std::string expression =
                    choice < 5 ? std::string(kExpressions[choice]) : input.Text(12);
                const long result = table_.SetIndex(expression);
                // A name that is no field changes nothing.
                if (result != 0) break;
                physical_ = engine::dbf::TrimBlanks(expression).empty();
                // The walk starts again: the first of the live records is current, if any is.
                BeginWalk(LiveCount() > 0 ? 0 : 1);
                break;
            }
            case 6:
                Expect(table_.RecordCount() == LiveCount());
                Expect(table_.StoredRecordCount() == static_cast<long>(kRecords.size()));
                break;
            case 7:
                Reopen();
                break;
        }
    }

    // The table opened anew holds what the model says, live records in physical order.
    void ExpectSaved() {
        engine::Table again(fuzz_support::MemoryOpener(bytes_));
        Expect(again.Open("T") == 0);
        std::vector<long> ids;
        for (long result = again.First(); result == 0; result = again.Next()) {
            const long id = std::stol(again.GetValue("ID"));
            ids.push_back(id);
            for (std::size_t i = 0; i < kFields.size(); ++i) {
                Expect(again.GetValue(kFields[i].name) == model_.at(id).values[i]);
            }
        }
        std::vector<long> live;
        for (const auto& [id, saved] : model_) {
            if (!saved.deleted) live.push_back(id);
        }
        Expect(ids == live);
    }

  private:
    template <typename Call>
    static void ExpectRefused(Call call) {
        try {
            call();
        } catch (const engine::EngineError&) {
            return;
        }
        std::abort();
    }

    std::vector<std::string> Values() const {
        std::vector<std::string> values;
        for (const engine::FieldDef& field : kFields) values.push_back(table_.GetValue(field.name));
        return values;
    }

    long LiveCount() const {
        long live = 0;
        for (const auto& [id, saved] : model_) live += saved.deleted ? 0 : 1;
        return live;
    }

    void Reopen() {
        table_ = engine::Table(fuzz_support::MemoryOpener(bytes_));
        const long opened = table_.Open("T");
        Expect(opened == 0);
        physical_ = true;
        BeginWalk(LiveCount() > 0 ? 0 : 1);
    }

    // A walk starts with the record current after `result` (0: one is).
    void BeginWalk(long result) {
        start_.clear();
        for (const auto& [id, saved] : model_) {
            if (!saved.deleted) start_.insert(id);
        }
        visited_.clear();
        lastId_ = 0;
        Moved(result);
    }

    // After a call that moves the walk: the record it made current, or the walk's end.
    void Moved(long result) {
        current_ = result == 0;
        if (!current_) {
            Expect(result == 1);
            Expect(visited_ == start_);
            return;
        }
        currentId_ = std::stol(table_.GetValue("ID"));
        Expect(start_.count(currentId_) && !visited_.count(currentId_));
        Expect(!model_.at(currentId_).deleted);
        if (physical_) Expect(currentId_ > lastId_);
        lastId_ = currentId_;
        visited_.insert(currentId_);
    }

    std::shared_ptr<std::string> bytes_;
    engine::Table table_;
    std::map<long, Saved> model_;
    bool physical_ = true;
    bool current_ = false;
    long currentId_ = 0;
    long lastId_ = 0;
    std::set<long> start_;
    std::set<long> visited_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    Run run;
    for (int steps = 0; steps < 200 && !input.Done(); ++steps) run.Step(input);
    run.ExpectSaved();
    return 0;
}
