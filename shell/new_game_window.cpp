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
#include "ui/window_places.h"

namespace rm::ui {

NewGameWin::NewGameWin(Shell& shell) : QDialog(nullptr), shell_(shell) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("チーム名・監督名を決めてください。"));

    const QString captions[2] = {QStringLiteral("チーム名"), QStringLiteral("監督名")};
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(12);
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(captions[i]);
        Label1[i]->setFont(DisplayFont(12));
        NameText[i] = new QLineEdit;
        NameText[i]->setFont(DisplayFont(12));
        NameText[i]->setMinimumWidth(240);
        fields->addWidget(Label1[i], i, 0);
        fields->addWidget(NameText[i], i, 1);
    }

    Command1 = new QPushButton(QStringLiteral("はじめる！"));
    Command2 = new QPushButton(QStringLiteral("閉じる"));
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
    RestoreFormPosition(this, shell_.game().SystemSaves, kNewGameWin);
}

void NewGameWin::Start() {
    Game& g = shell_.game();
    const std::string team = NameText[0]->text().toStdString();
    const std::string manager = NameText[1]->text().toStdString();
    if (team.empty()) {
        g.ShowMessage("チーム名を入れてください。", "", 12);
        return;
    }
    if (manager.empty()) {
        g.ShowMessage("監督名を入れてください。", "", 12);
        return;
    }
    // Refused here, while the player can still change it, rather than lost at
    // the first save.
    for (int i = 0; i < 2; ++i) {
        if (std::string problem = NameStorageProblem(i == 0 ? team : manager); !problem.empty()) {
            g.ShowMessage(problem, "", 12);
            NameText[i]->setFocus();
            NameText[i]->selectAll();
            return;
        }
    }

    g.ResetSaves();
    NewGame(g);
    g.Saves.TeamName = team;
    g.Saves.YourName = manager;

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
    StoreFormPosition(this, shell_.game().SystemSaves, kNewGameWin);
    // The close box leaves no window open and ends the program; the settings
    // of this run are kept as at any other quit.
    if (!byProgram_) shell_.WriteSettings();
    e->accept();
}

void IntroduceNewGame(Game& g) {
    g.ShowMessage(std::string("あなたはテニスチームの監督です。") + kCrLf + "チームを強くしてください！" + kCrLf +
                      "レベルに応じ毎年収入があります選手や コーチの年俸の支払いやスポンサー・コーチの契約は",
                  "説明１", 10);
    g.ShowMessage(std::string("4月にあります。") + kCrLf + "まず練習とコーチを決めてください" + kCrLf +
                      "選手はこまめに休ませましょう" + kCrLf + "借金は三月までに返しましょう" + kCrLf +
                      "それではゲームスタート！",
                  "説明２", 10);
    g.OpenWindow(WindowId::PracMenuWinNoClose);
}

}  // namespace rm::ui
