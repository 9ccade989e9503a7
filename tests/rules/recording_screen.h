// A screen for rule tests: keeps every message and answers questions from a
// script (yes when the script has run out).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/screen.h"

namespace rm::test {

struct Shown {
    std::string text, caption;
    int fontSize = 0;
    bool operator==(const Shown&) const = default;
};

class RecordingScreen : public Screen {
public:
    std::vector<Shown> messages;
    std::vector<Shown> questions;
    std::deque<bool> answers;

    void ShowMessage(const std::string& text, const std::string& caption, int fontSize) override {
        messages.push_back({text, caption, fontSize});
    }
    bool AskYesNo(const std::string& text, const std::string& caption, int fontSize) override {
        questions.push_back({text, caption, fontSize});
        if (answers.empty()) return true;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    int CountCaption(const std::string& caption) const {
        int n = 0;
        for (const auto& m : messages) n += m.caption == caption;
        return n;
    }
};

}  // namespace rm::test
