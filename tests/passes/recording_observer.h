// What a preview or a pass reported, recorded for a test.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "passes/pass_observer.h"
#include "passes/summary_text.h"

namespace pass_testing {

class RecordingObserver : public passes::PassObserver {
  public:
    void Status(const text::AnsiString& text) override { statuses.push_back(text::ToUtf8(text)); }
    void Progress(long done, long total) override { progress.emplace_back(done, total); }
    void Warning(const text::AnsiString& text) override { Box("Warning", text); }
    // The boxes the window shows for these.
    void Stopped(const text::AnsiString& reason) override { Box("Error", reason); }
    void Completed(const passes::PassCounts& counts) override {
        Box("Information", passes::SummaryText(counts));
    }
    void ProcessPendingMessages() override { ++pendingMessageCalls; }

    std::vector<std::string> statuses;
    std::vector<std::pair<long, long>> progress;
    // "Kind: text", in UTF-8.
    std::vector<std::string> boxes;
    int pendingMessageCalls = 0;

  private:
    void Box(const char* kind, const text::AnsiString& text) {
        boxes.push_back(std::string(kind) + ": " + text::ToUtf8(text));
    }
};

}  // namespace pass_testing
