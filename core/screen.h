// The only door from the rules to the screen. The Qt layer implements it;
// tests and tools script it.
#pragma once

#include <string>

namespace rm {

enum class WindowId {
    PracticeMenuNoClose,  // practice settings that cannot be closed without confirming
    PracticeMenu,
    MatchDay,             // pre-match screen, line-up and match window in turn
    ScoutRequest,
    ScoutResult,
    Camp,
    StudyAbroad,
    Results,
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual void ShowMessage(const std::string& text, const std::string& caption, int fontSize) = 0;
    virtual bool AskYesNo(const std::string& text, const std::string& caption, int fontSize) = 0;
    // Opens a modal window and returns when it has closed.
    virtual void OpenWindow(WindowId) {}
};

// Says nothing and answers yes: for tools and headless runs.
class SilentScreen : public Screen {
public:
    void ShowMessage(const std::string&, const std::string&, int) override {}
    bool AskYesNo(const std::string&, const std::string&, int) override { return true; }
};

}  // namespace rm
