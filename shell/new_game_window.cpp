/*
 * A dialog that takes a team name, a manager name and one of three difficulties, then starts the
 * new game through the shell. Start gives these to StartNewGame. On success the shell builds and
 * refreshes the frame, the dialog closes itself, and the new game is introduced. On failure, focus
 * goes to the faulty name. The close button and Escape return to the title, while only the close
 * box writes the settings; byProgram_ tells these cases apart in closeEvent.
 */
#include "shell/new_game_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/new_game.h"
#include "shell/shell.h"
#include "ui/fonts.h"
#include "ui/screen_text.h"

namespace rm::ui {

NewGameWin::NewGameWin(Shell& shell) : PlacedDialog(nullptr), shell_(shell) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("チーム名・監督名を決めてください。"));

    // Index 0 is the team and 1 the manager, both here and in Start.
    const QString captions[2] = {tr("チーム名"), tr("監督名")};
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(12);
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(captions[i]);
        Label1[i]->setFont(DisplayFont(12));
        NameText[i] = new QLineEdit;
        NameText[i]->setFont(DisplayFont(12));
        NameText[i]->setMinimumWidth(240);
        Label1[i]->setBuddy(NameText[i]);
        NameText[i]->setAccessibleName(captions[i]);
        fields->addWidget(Label1[i], i, 0);
        fields->addWidget(NameText[i], i, 1);
    }

    // The difficulty sets how much the club gets at Lv.1 each year; normal
    // is the game as designed.
    DifficultyFrame = new QGroupBox(tr("難易度"));
    DifficultyFrame->setFont(DisplayFont(11));
    auto* choices = new QHBoxLayout(DifficultyFrame);
    // kOrder ties each button's index to a difficulty: 0 is Easy, 1 Normal, 2 Hard;
    // ChosenDifficulty reads the buttons by these same indices.
    constexpr std::array<Difficulty, 3> kOrder{Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};
    for (size_t i = 0; i < kOrder.size(); ++i) {
        // The tip shows the yearly Lv.1 budget for that difficulty, from Lv1Budget.
        const QString hint = tr("Lv.1の年間予算 %1").arg(Shown(Text::Value(Money{Lv1Budget(kOrder[i])})));
        DifficultyChoice[i] = new QRadioButton(Shown(DifficultyName(kOrder[i])));
        DifficultyChoice[i]->setFont(DisplayFont(11));
        DifficultyChoice[i]->setToolTip(hint);
        DifficultyChoice[i]->setAccessibleDescription(hint);
        choices->addWidget(DifficultyChoice[i]);
    }
    // Normal starts checked, so a player who touches nothing plays Normal.
    DifficultyChoice[1]->setChecked(true);
    DifficultyFrame->setAccessibleName(tr("難易度"));

    Command1 = new QPushButton(tr("はじめる！"));
    Command2 = new QPushButton(tr("閉じる"));
    for (QPushButton* b : {Command1, Command2}) {
        b->setFont(DisplayFont(11));
        b->setMinimumWidth(100);
    }
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &NewGameWin::Start);
    connect(Command2, &QPushButton::clicked, this, &NewGameWin::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(14);
    layout->addLayout(fields);
    layout->addWidget(DifficultyFrame);
    layout->addLayout(buttons);
    // Fixed to the layout's hint, so the dialog cannot be resized.
    setFixedSize(sizeHint());
    KeepPlace(shell_.game().SystemSaves, kNewGameWin);
}

void NewGameWin::Start() {
    Game& g = shell_.game();
    const std::string team = NameText[0]->text().toStdString();
    const std::string manager = NameText[1]->text().toStdString();
    if (!StartNewGame(g, team, manager, ChosenDifficulty())) {
        // The player has been told; the name at fault is ready to be retyped.
        if (auto no = CanStartNewGame(team, manager)) {
            QLineEdit* field = NameText[no->field == NameField::Team ? 0 : 1];
            field->setFocus();
            field->selectAll();
        }
        return;
    }

    // The shell is held in a local because, after CloseByProgram, this window and its shell_
    // member are not to be used.
    Shell& shell = shell_;
    shell.ShowFrame();
    shell.RefreshAll();
    CloseByProgram();  // this window is gone from here on
    IntroduceNewGame(shell.game());
}

// If neither Easy nor Hard is checked, the result is Normal.
Difficulty NewGameWin::ChosenDifficulty() const {
    if (DifficultyChoice[0]->isChecked()) return Difficulty::Easy;
    if (DifficultyChoice[2]->isChecked()) return Difficulty::Hard;
    return Difficulty::Normal;
}

void NewGameWin::reject() {
    // The title opens before this dialog closes, so a window is still open when this one goes.
    shell_.ShowTitle();
    CloseByProgram();
}

void NewGameWin::CloseByProgram() {
    // Set before close() so that closeEvent sees it and skips writing the settings.
    byProgram_ = true;
    close();
}

void NewGameWin::closeEvent(QCloseEvent* e) {
    // The close box leaves no window open and ends the program; the settings
    // of this run, this window's place among them, are kept as at any other
    // quit.
    StorePlace();
    if (!byProgram_) shell_.WriteSettings();
    e->accept();
}

}  // namespace rm::ui
