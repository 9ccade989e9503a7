// A screen for tests: remembers what was said, in Japanese as the game has
// always written it (and the texts themselves, for tests of other languages),
// and answers from a script.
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
    // Every text and caption of a message or question, in the order shown.
    std::vector<Text> texts;

    void ShowMessage(const Text& t, const Text& c, int f) final {
        texts.push_back(t);
        texts.push_back(c);
        ShowMessage(Japanese(t), Japanese(c), f);
    }
    bool AskYesNo(const Text& t, const Text& c, int f) final {
        texts.push_back(t);
        texts.push_back(c);
        return AskYesNo(Japanese(t), Japanese(c), f);
    }
    // The questions asked with no as their default, and the messages that
    // stay until closed, in Japanese; both are in questions and messages too.
    std::vector<std::string> destroying;
    std::vector<std::string> untilClosed;
    bool AskBeforeDestroying(const Text& t, const Text& c, int f) final {
        destroying.push_back(Japanese(t));
        return AskYesNo(t, c, f);
    }
    void ShowMessageUntilClosed(const Text& t, const Text& c, int f) final {
        untilClosed.push_back(Japanese(t));
        ShowMessage(t, c, f);
    }
    // What a test screen built on this one sees, in Japanese.
    virtual void ShowMessage(const std::string& t, const std::string& c, int f) { messages.push_back({t, c, f}); }
    virtual bool AskYesNo(const std::string& t, const std::string& c, int f) {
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
