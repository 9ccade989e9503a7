#include "shell/new_game_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/new_game.h"
#include "shell/shell.h"
#include "ui/fonts.h"

namespace rm::ui {

NewGameWin::NewGameWin(Shell& shell) : PlacedDialog(nullptr), shell_(shell) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("チーム名・監督名を決めてください。"));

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
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
    KeepPlace(shell_.game().SystemSaves, kNewGameWin);
}

void NewGameWin::Start() {
    Game& g = shell_.game();
    const std::string team = NameText[0]->text().toStdString();
    const std::string manager = NameText[1]->text().toStdString();
    if (!StartNewGame(g, team, manager)) {
        // The player has been told; the name at fault is ready to be retyped.
        if (auto no = CanStartNewGame(team, manager)) {
            QLineEdit* field = NameText[no->field == NameField::Team ? 0 : 1];
            field->setFocus();
            field->selectAll();
        }
        return;
    }

    Shell& shell = shell_;
    shell.ShowFrame();
    shell.RefreshAll();
    CloseByProgram();  // this window is gone from here on
    IntroduceNewGame(shell.game());
}

void NewGameWin::reject() {
    shell_.ShowTitle();
    CloseByProgram();
}

void NewGameWin::CloseByProgram() {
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
