/*
 * Lays out the office dialog in fixed frames (team, upkeep, balance, outlook, sponsors and plans)
 * and fills every value label from one OfficeReport in Display. The constructor only creates
 * widgets and connects buttons, then calls Display once. Display re-reads the save each time, so
 * it is the step to call after anything changes the save. Each sponsor place's button passes its
 * place to PressSpon. PressSpon lets PressSponsorPlace act on the game, may open the sponsor
 * window at the sponsor number it returns, and then redisplays the whole window.
 */
#include "office/windows/office_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/screen.h"
#include "office/office_report.h"
#include "office/windows/sponsor_window.h"
#include "ui/fonts.h"
#include "ui/screen_text.h"
#include "ui/text_width.h"
#include "ui/window_registry.h"

namespace rm::ui {

namespace {

// Height shared by every Caption and Value label.
constexpr int kRowHeight = 22;
constexpr int kWeekWidth = 60, kPlanLeft = 80;  // the plans' week column and where the plans start

QGroupBox* Frame(const QString& title, QRect place, QWidget* parent) {
    auto* f = new QGroupBox(title, parent);
    f->setGeometry(place);
    return f;
}

QLabel* Caption(const QString& text, int x, int y, int w, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, kRowHeight);
    return l;
}

// Right-aligned, so that figures in the same column line up by their last digit.
QLabel* Value(int x, int y, int w, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setGeometry(x, y, w, kRowHeight);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}  // namespace

ZimuWin::ZimuWin(AppContext& app, QWidget* parent) : PlacedDialog(parent), app_(app) {
    setWindowTitle(tr("監督室"));
    setFont(DisplayFont(10));

    QGroupBox* team = Frame(tr("チーム"), {8, 6, 290, 196}, this);
    Caption(tr("レベル"), 12, 22, 80, team);
    Lvs = Value(150, 22, 128, team);
    Lvs->setFont(DisplayFont(13));
    Lvs1 = new QLabel(team);
    Lvs1->setGeometry(20, 46, 260, 56);
    Lvs1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Caption(tr("来期予定収入"), 12, 110, 140, team);
    Salas[kBudget] = Value(150, 110, 128, team);
    Caption(tr("選手・コーチ合計年俸"), 12, 140, 160, team);
    Salas[kSalaries] = Value(150, 164, 128, team);

    QGroupBox* upkeep = Frame(tr("維持費・誘致費用/年"), {8, 208, 290, 84}, this);
    Caption(tr("土地・建物"), 12, 24, 120, upkeep);
    Salas[kUpkeep] = Value(130, 24, 148, upkeep);
    Caption(tr("テナント"), 12, 52, 120, upkeep);
    Salas[kTenantCost] = Value(130, 52, 148, upkeep);

    QGroupBox* balance = Frame(tr("収支"), {8, 298, 290, 84}, this);
    Caption(tr("今月の収支"), 12, 24, 120, balance);
    MS = Value(130, 24, 148, balance);
    Caption(tr("今期の収支"), 12, 52, 120, balance);
    YS = Value(130, 52, 148, balance);

    // Below the office's other frames, so that none of them moves.
    QGroupBox* outlook = Frame(tr("今期末の見通し"), {8, 388, 290, 128}, this);
    Caption(tr("期末の資金"), 12, 24, 120, outlook);
    forecastFunds = Value(110, 24, 168, outlook);
    Caption(tr("期末の収支"), 12, 52, 120, outlook);
    forecastBalance = Value(110, 52, 168, outlook);
    forecastLine = new QLabel(outlook);
    forecastLine->setGeometry(12, 80, 266, 40);
    forecastLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QGroupBox* sponsors = Frame(tr("スポンサー-スポンサーは4月のみ契約できます。"), {306, 6, 330, 196}, this);
    // Two places side by side, 160 pixels apart. b is captured by value, so each button reports
    // its own place.
    for (int b = 0; b < kSponsorPlaces; ++b) {
        const int x = 10 + b * 160;
        Caption(tr("スポンサー"), x, 20, 150, sponsors);
        SNames[b] = new QLabel(sponsors);
        SNames[b]->setGeometry(x + 6, 42, 144, 24);
        SNames[b]->setFont(DisplayFont(12));
        Abouts[b] = new QLabel(sponsors);
        Abouts[b]->setGeometry(x + 6, 68, 144, 84);
        Abouts[b]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Spon[b] = new QPushButton(sponsors);
        Spon[b]->setGeometry(x + 40, 156, 80, 28);
        connect(Spon[b], &QPushButton::clicked, this, [this, b] { PressSpon(b); });
    }

    QGroupBox* plans = Frame(tr("予定表 - 試合 / 行事"), {306, 208, 330, 174}, this);
    // QT_TR_NOOP only marks the names for translation; tr() translates them below.
    static const char* const weeks[kPlanWeeks] = {QT_TR_NOOP("今週"), QT_TR_NOOP("来週"), QT_TR_NOOP("来々週")};
    // A week's name wider than 来々週 takes a little of the plans' width,
    // which their short lines never need.
    QStringList weekNames;
    for (const char* week : weeks) weekNames << tr(week);
    // The plans move right by however much the week column grew. For example, a 72-pixel week
    // column moves planLeft from 80 to 92 and narrows each plan label from 240 to 228.
    const int weekWidth = WidthFor(kWeekWidth, plans->fontMetrics(), weekNames);
    const int planLeft = kPlanLeft + weekWidth - kWeekWidth;
    for (int k = 0; k < kPlanWeeks; ++k) {
        const int y = 22 + k * 50;
        Caption(tr(weeks[k]), 12, y + 10, weekWidth, plans);
        YoteiGyouzi[k] = new QLabel(plans);
        YoteiGyouzi[k]->setGeometry(planLeft, y, 320 - planLeft, 46);
        YoteiGyouzi[k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    Nanido = new QLabel(this);
    Nanido->setGeometry(14, 392, 300, 30);
    Nanido->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Command1 = new QPushButton(tr("閉じる"), this);
    Command1->setGeometry(536, 392, 100, 30);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);  // Escape too
    // Beside 閉じる, on the strip the frames leave free.
    Nendo = new QPushButton(tr("年度成績"), this);
    Nendo->setGeometry(428, 392, 100, 30);
    // Enabled only when the window registry has a season-history window to open.
    Nendo->setEnabled(app_.windows.Has(WindowId::SeasonHistory));
    connect(Nendo, &QPushButton::clicked, this, [this] { app_.windows.Open(WindowId::SeasonHistory, app_, this); });
    setFixedSize(644, 524);

    // Fills every label once, before the dialog is shown.
    Display();
}

// Every value comes from the one report, so this method sets texts and colours and computes
// nothing itself.
void ZimuWin::Display() {
    const SaveData& s = app_.game.Saves;
    const OfficeReport r = MakeOfficeReport(s, app_.game.difficulty);
    Nanido->setText(ScreenText(r.difficulty));
    Lvs->setText(ScreenText(r.level));
    Lvs1->setText(ScreenText(r.levelCondition));
    Salas[kBudget]->setText(ScreenText(r.budget));
    Salas[kSalaries]->setText(ScreenText(r.salaries));
    Salas[kUpkeep]->setText(ScreenText(r.upkeep));
    Salas[kTenantCost]->setText(ScreenText(r.tenant));
    MS->setText(ScreenText(r.monthBalance));
    SetForeground(MS, ToQColor(r.monthColour));
    YS->setText(ScreenText(r.seasonBalance));
    SetForeground(YS, ToQColor(r.seasonColour));
    // A debt of billions with its word, and the line under it, take a
    // smaller type rather than a wider window.
    ShowWithin(forecastFunds, ScreenText(r.forecastFunds), 10, 7);
    SetForeground(forecastFunds, ToQColor(r.forecastFundsColour));
    ShowWithin(forecastBalance, ScreenText(r.forecastBalance), 10, 7);
    SetForeground(forecastBalance, ToQColor(r.forecastBalanceColour));
    ShowWithin(forecastLine, ScreenText(r.forecastLine), 10, 7);
    SetForeground(forecastLine, ToQColor(r.forecastLineColour));
    for (int b = 0; b < kSponsorPlaces; ++b) {
        const SponsorPlace& p = r.places[static_cast<size_t>(b)];
        // Keeps the sponsor each place currently shows, refreshed on every Display.
        tags_[static_cast<size_t>(b)] = p.sponsor;
        SNames[b]->setText(ScreenText(p.name));
        Abouts[b]->setText(ScreenText(p.terms));
        Spon[b]->setText(ScreenText(p.button));
        // The report decides both the button's label and whether it can be pressed.
        Spon[b]->setEnabled(p.buttonEnabled);
    }
    const auto plans = OfficePlans(s);
    // One line for each of the kPlanWeeks weeks, this week first.
    for (int k = 0; k < kPlanWeeks; ++k) YoteiGyouzi[k]->setText(ScreenText(plans[static_cast<size_t>(k)]));
}

void ZimuWin::PressSpon(int place) {
    // PressSponsorPlace acts on the game and returns a sponsor number only when the sponsor window
    // should open.
    const std::optional<int> shown = PressSponsorPlace(app_.game, SponTag(place));
    if (shown) {
        // The number is copied into the callback, which sets it only if the opened dialog really
        // is a SelectSponWin.
        app_.windows.Open(WindowId::SelectSponWin, app_, this, [n = *shown](QDialog& d) {
            if (auto* w = qobject_cast<SelectSponWin*>(&d)) w->SetSponNum(n);
        });
    }
    // Runs whether or not a window opened, so any change PressSponsorPlace made to the save shows
    // at once.
    Display();
}

}  // namespace rm::ui
