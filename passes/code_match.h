// Which codes the pass rewrites, and which records of a table it is done with.
#pragma once

#include <optional>
#include <string_view>

#include "text/ansi_text.h"

namespace passes {

class CodeMatch {
  public:
    // Both codes as the pass compares and writes them: trimmed and upper-cased.
    CodeMatch(text::AnsiString oldCode, text::AnsiString newCode)
        : oldCode_(std::move(oldCode)), newCode_(std::move(newCode)) {}

    const text::AnsiString& OldCode() const { return oldCode_; }
    const text::AnsiString& NewCode() const { return newCode_; }

    // The code as read equals the old code once trimmed and upper-cased alike.
    bool Matches(std::string_view code) const;

    // A table is opened: no code of it has been read back yet.
    void TableOpened() { storedNewCode_.reset(); }
    // The new code as the table's first saved record gave it back.
    void NewCodeStored(text::AnsiString code) { storedNewCode_ = std::move(code); }
    const std::optional<text::AnsiString>& StoredNewCode() const { return storedNewCode_; }

    // The record still has to be rewritten: it matches and does not hold the new code as stored,
    // which a matching record may hold when the two codes are the same.
    bool Pending(std::string_view code) const {
        return Matches(code) && !(storedNewCode_ && code == *storedNewCode_);
    }

  private:
    text::AnsiString oldCode_;
    text::AnsiString newCode_;
    std::optional<text::AnsiString> storedNewCode_;
};

}  // namespace passes
