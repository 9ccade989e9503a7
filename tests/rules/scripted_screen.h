// A screen for tests: remembers what was said and answers from a script.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/screen.h"

namespace rm::test {

struct Said {
    std::string text, caption;
    int fontSize;
};

class ScriptedScreen : public Screen {
public:
    std::vector<Said> messages;
    std::vector<Said> questions;
    std::vector<WindowId> opened;
    std::vector<SoundCue> sounds;
    std::deque<bool> answers;  // empty: yes

    void ShowMessage(const std::string& t, const std::string& c, int f) override { messages.push_back({t, c, f}); }
    bool AskYesNo(const std::string& t, const std::string& c, int f) override {
        questions.push_back({t, c, f});
        if (answers.empty()) return true;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    // What a window does while it is open (a player's choice in it).
    std::function<void(WindowId)> onOpen;
    // Windows this screen lacks, as a headless game lacks all of them.
    std::vector<WindowId> missing;

    void OpenWindow(WindowId id) override {
        opened.push_back(id);
        if (onOpen) onOpen(id);
    }
    bool HasWindow(WindowId id) const override {
        return std::find(missing.begin(), missing.end(), id) == missing.end();
    }
    void PlaySound(SoundCue cue) override { sounds.push_back(cue); }
};

}  // namespace rm::test
