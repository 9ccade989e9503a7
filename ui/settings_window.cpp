/*
 * Builds the settings dialog and changes nothing until OK. The speed buttons sit in an exclusive
 * group whose ids are the speeds in milliseconds, so a click hands its speed straight to pending_.
 * The sound, message and language rows are built only when an AppContext is given, and each
 * Confirm method returns at once without it. On OK the speed is stored first, and if SetMatchSpeed
 * refuses, nothing else happens and the dialog stays open; sound and messages follow, then accept,
 * then the language. Cancel rejects without touching any setting.
 */
#include "ui/settings_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "core/match_speed.h"
#include "core/message_settings.h"
#include "ui/fonts.h"
#include "ui/game_sound.h"
#include "ui/language.h"
#include "ui/screen_text.h"

namespace rm::ui {

SetWIn::SetWIn(SystemData& sys, AppContext* app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), sys_(sys), app_(app) {
    setWindowTitle(tr("試合進行速度設定"));

    // Exclusive, so checking one speed unchecks the rest; the id each button is added with is its
    // speed, which idClicked passes on.
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    auto* options = new QHBoxLayout;
    for (const SpeedChoice& choice : kSpeedChoices) {
        auto* b = new QPushButton(ScreenText(choice.caption));
        b->setCheckable(true);
        b->setAutoDefault(false);
        b->setFont(DisplayFont(12));
        b->setMinimumSize(72, 36);
        group_->addButton(b, choice.ms);
        options->addWidget(b);
        // Optionsh looks buttons up here; two choices with the same speed would leave only the
        // later button in the map.
        options_[choice.ms] = b;
    }

    pending_ = BeginSpeedSetting(sys_);
    // pending_ starts from what BeginSpeedSetting reads out of sys_, and its button is checked so
    // the dialog opens on it.
    Optionsh(pending_)->setChecked(true);
    // Japanese says what the buttons set in the window's caption; a language
    // whose caption is only "Settings" says it beside them.
    if (ScreenLanguage() != Language::kJapanese) {
        SpeedHeading = new QLabel(tr("試合進行速度"));
        SpeedHeading->setFont(DisplayFont(10));
        SpeedHeading->setBuddy(Optionsh(pending_));
        // Inserted after the buttons, at the front of the row, with a 12-pixel gap at index 1
        // before the first button.
        options->insertWidget(0, SpeedHeading);
        options->insertSpacing(1, 12);
    }

    Command1 = new QPushButton(QStringLiteral("OK"));
    Command2 = new QPushButton(tr("キャンセル"));
    for (QPushButton* b : {Command1, Command2}) {
        b->setFont(DisplayFont(10));
        b->setMinimumWidth(90);
    }
    Command1->setDefault(true);
    Command1->setEnabled(!CanSetMatchSpeed(pending_));
    // Each click replaces pending_ with the clicked speed and re-runs the same test that enabled
    // OK at the start.
    connect(group_, &QButtonGroup::idClicked, this, [this](int speed) {
        pending_ = speed;
        Command1->setEnabled(!CanSetMatchSpeed(pending_));
    });
    // The speed goes first, so a refusal leaves sound, messages and language untouched.
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (!SetMatchSpeed(sys_, pending_)) return;
        ConfirmSound();
        ConfirmMessages();
        accept();
        ConfirmLanguage();
    });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(14);
    layout->addLayout(options);
    // With the speed-only constructor these rows are never built, so SoundOn, Volume and
    // MessagesWait stay null.
    if (app_) {
        layout->addLayout(SoundRow());
        layout->addLayout(MessagesRow());
        layout->addLayout(LanguageRow());
    }
    layout->addLayout(buttons);
    // Fixed at the size the layout asks for, so the dialog cannot be resized.
    setFixedSize(sizeHint());
}

// 音を出す, then the volume: the settings the program itself keeps.
QLayout* SetWIn::SoundRow() {
    // The running sound system's settings come first, then the saved preferences, then
    // SoundSettings' defaults.
    const SoundSettings now = app_->sound ? app_->sound->Settings()
                              : app_->prefs ? SoundSettingsFrom(*app_->prefs)
                                            : SoundSettings{};
    SoundOn = new QCheckBox(tr("音を出す"));
    SoundOn->setChecked(now.on);
    auto* heading = new QLabel(tr("音量"));
    Volume = new QSlider(Qt::Horizontal);
    Volume->setRange(0, kLoudestVolume);
    Volume->setSingleStep(5);
    Volume->setPageStep(10);
    Volume->setValue(now.volume);
    Volume->setMinimumWidth(120);
    volumeLab_ = new QLabel;
    // Room for a three-digit number plus 4 pixels, so the right-aligned value does not push the
    // slider as it grows.
    volumeLab_->setMinimumWidth(QFontMetrics(volumeLab_->font()).horizontalAdvance(QStringLiteral("100")) + 4);
    volumeLab_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QWidget* w : std::initializer_list<QWidget*>{SoundOn, heading, volumeLab_}) w->setFont(DisplayFont(10));

    // Shows the slider's value and greys the heading, slider and value while sound is off; run
    // once now so the first state is right.
    auto showVolume = [this, heading] {
        volumeLab_->setText(QString::number(Volume->value()));
        for (QWidget* w : std::initializer_list<QWidget*>{heading, Volume, volumeLab_}) w->setEnabled(SoundOn->isChecked());
    };
    showVolume();
    connect(Volume, &QSlider::valueChanged, this, showVolume);
    connect(SoundOn, &QCheckBox::toggled, this, showVolume);
    // The chosen loudness is heard once the slider is let go.
    auto preview = [this] {
        if (app_->sound) app_->sound->Preview(SoundCue::kMessageChime, PendingSound());
    };
    connect(Volume, &QSlider::sliderReleased, this, preview);
    // Turning sound on previews it; turning it off stays silent.
    connect(SoundOn, &QCheckBox::toggled, this, [preview](bool on) {
        if (on) preview();
    });

    heading->setBuddy(Volume);
    Volume->setAccessibleName(heading->text());

    auto* row = new QHBoxLayout;
    row->addWidget(SoundOn);
    row->addSpacing(12);
    row->addWidget(heading);
    row->addWidget(Volume, 1);
    row->addWidget(volumeLab_);
    return row;
}

// The language: each named in its own words, so a player who cannot read
// the one on the screen still finds theirs.
QLayout* SetWIn::LanguageRow() {
    // Starts at the screen's language, so OK with no click leaves ConfirmLanguage nothing to do.
    pendingLanguage_ = ScreenLanguage();
    auto* heading = new QLabel(tr("言語"));
    heading->setFont(DisplayFont(10));
    // QButtonGroup is exclusive by default, so only one language stays checked.
    auto* choice = new QButtonGroup(this);
    auto* row = new QHBoxLayout;
    row->addWidget(heading);
    row->addSpacing(12);
    const std::array<std::pair<Language, QString>, 2> kLanguages{{
        {Language::kJapanese, QStringLiteral("日本語")},
        {Language::kEnglish, QStringLiteral("English")},
    }};
    for (const auto& [language, name] : kLanguages) {
        auto* b = new QPushButton(name);
        b->setCheckable(true);
        b->setAutoDefault(false);
        b->setFont(DisplayFont(10));
        b->setMinimumWidth(90);
        b->setChecked(language == pendingLanguage_);
        choice->addButton(b);
        // The init-capture copies the structured binding, which a lambda cannot capture by name
        // before C++20.
        connect(b, &QPushButton::clicked, this, [this, language = language] { pendingLanguage_ = language; });
        languages_[language] = b;
        row->addWidget(b);
    }
    row->addStretch();
    heading->setBuddy(languages_[pendingLanguage_]);
    return row;
}

QLayout* SetWIn::MessagesRow() {
    MessagesWait = new QCheckBox(tr("メッセージを閉じるまで表示する"));
    MessagesWait->setFont(DisplayFont(10));
    // Unchecked when there are no preferences to read.
    MessagesWait->setChecked(app_->prefs && rm::MessagesWait(*app_->prefs));
    auto* row = new QHBoxLayout;
    row->addWidget(MessagesWait);
    row->addStretch();
    return row;
}

void SetWIn::ConfirmMessages() {
    // Returns when the row was never built or there is nowhere to save.
    if (!app_ || !MessagesWait || !app_->prefs) return;
    if (SaveMessagesWait(*app_->prefs, app_->files.Dir(), MessagesWait->isChecked()))
        app_->game.ShowMessage(kMessagesWaitNotSaved);
}

QPushButton* SetWIn::LanguageOption(Language l) const {
    const auto it = languages_.find(l);
    return it == languages_.end() ? nullptr : it->second;
}

// After the window has closed, so that the windows told of the change are
// the game's own.
void SetWIn::ConfirmLanguage() {
    if (!app_ || languages_.empty() || pendingLanguage_ == ScreenLanguage()) return;
    // When UseLanguage fails the screen keeps its language and nothing is saved.
    if (!UseLanguage(pendingLanguage_)) {
        app_->game.ShowMessage(RM_TEXT("ui", "この言語の翻訳が見つかりません。\r\n言語は元のままです。"));
        return;
    }
    if (app_->prefs && SaveLanguage(*app_->prefs, app_->files.Dir(), pendingLanguage_))
        app_->game.ShowMessage(kLanguageNotSaved);
}

SoundSettings SetWIn::PendingSound() const {
    // Before the sound row exists, the sound in force now is pending, or defaults without a sound
    // system.
    if (!SoundOn) return app_ && app_->sound ? app_->sound->Settings() : SoundSettings{};
    return {SoundOn->isChecked(), Volume->value()};
}

// The running sound takes the settings first, then the preferences save them in the files'
// directory.
void SetWIn::ConfirmSound() {
    if (!app_ || !SoundOn) return;
    const SoundSettings s = PendingSound();
    if (app_->sound) app_->sound->Apply(s);
    if (app_->prefs && SaveSoundSettings(*app_->prefs, app_->files.Dir(), s))
        app_->game.ShowMessage(kSoundSettingsNotSaved);
}

// Null for a speed no button stands for.
QPushButton* SetWIn::Optionsh(int speed) const {
    auto it = options_.find(speed);
    return it == options_.end() ? nullptr : it->second;
}

}  // namespace rm::ui
