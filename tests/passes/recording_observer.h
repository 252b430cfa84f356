// What a preview or a pass reported, recorded for a test; questions are answered from a script.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "passes/pass_observer.h"

namespace pass_testing {

class RecordingObserver : public passes::PassObserver {
  public:
    void Status(const text::AnsiString& text) override { statuses.push_back(text::ToUtf8(text)); }
    void Progress(long done, long total) override { progress.emplace_back(done, total); }
    void Warning(const text::AnsiString& text) override { Box("Warning", text); }
    void Error(const text::AnsiString& text) override { Box("Error", text); }
    void Information(const text::AnsiString& text) override { Box("Information", text); }
    bool Ask(const text::AnsiString& question) override {
        Box("Question", question);
        const bool answer = !answers.empty() && answers.front();
        if (!answers.empty()) answers.pop_front();
        return answer;
    }
    void ProcessPendingMessages() override { ++pendingMessageCalls; }

    std::vector<std::string> statuses;
    std::vector<std::pair<long, long>> progress;
    // "Kind: text", in UTF-8.
    std::vector<std::string> boxes;
    std::deque<bool> answers;
    int pendingMessageCalls = 0;

  private:
    void Box(const char* kind, const text::AnsiString& text) {
        boxes.push_back(std::string(kind) + ": " + text::ToUtf8(text));
    }
};

}  // namespace pass_testing
