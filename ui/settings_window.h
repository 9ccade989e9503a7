// The match speed, the one setting of the game the player chooses, and below
// it the program's own: the sound (on or off, how loud) and the language.
#pragma once

#include <QDialog>
#include <map>

#include "core/language.h"
#include "core/records.h"
#include "core/sound_cue.h"
#include "core/sound_settings.h"
#include "ui/app_context.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace rm::ui {

class SetWIn : public QDialog {
    Q_OBJECT

public:
    SetWIn(AppContext& app, QWidget* parent = nullptr) : SetWIn(app.game.SystemSaves, &app, parent) {}
    // The speed alone, for a run with no program around it.
    explicit SetWIn(SystemData& sys, QWidget* parent = nullptr) : SetWIn(sys, nullptr, parent) {}

    // Option buttons by the speed each stands for: 50 普通, 20 速い, 3 高速.
    QPushButton* Optionsh(int speed) const;
    QLabel* SpeedHeading = nullptr;   // what they set, in languages other than Japanese
    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "キャンセル"
    // Shown when opened from the game.
    QCheckBox* SoundOn = nullptr;
    QSlider* Volume = nullptr;
    // Messages stay until closed instead of closing after their time.
    QCheckBox* MessagesWait = nullptr;
    // Each language in its own words: 日本語, English.
    QPushButton* LanguageOption(Language l) const;

    int Pending() const { return pending_; }
    SoundSettings PendingSound() const;
    Language PendingLanguage() const { return pendingLanguage_; }

private:
    SetWIn(SystemData& sys, AppContext* app, QWidget* parent);
    QLayout* SoundRow();
    QLayout* LanguageRow();
    void ConfirmSound();
    QLayout* MessagesRow();
    void ConfirmMessages();
    void ConfirmLanguage();

    SystemData& sys_;
    AppContext* app_;
    std::map<int, QPushButton*> options_;
    QButtonGroup* group_ = nullptr;
    QLabel* volumeLab_ = nullptr;
    int pending_ = 0;
    std::map<Language, QPushButton*> languages_;
    Language pendingLanguage_ = Language::kJapanese;
};

}  // namespace rm::ui
