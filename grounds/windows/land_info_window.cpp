#include "grounds/windows/land_info_window.h"

#include <QFontMetrics>
#include <QPushButton>

#include "grounds/plot_info.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/screen_text.h"
#include "grounds/windows/land_selection.h"

namespace rm::ui {

using namespace land;

namespace {
constexpr int kWidth = 236, kHeight = 172;
const QColor kBackground(192, 255, 192);
}  // namespace

TochiInfoWin::TochiInfoWin(AppContext& app, ChildHost& frame) : ChildWindow(app, frame) {
    setWindowTitle(tr("土地情報"));
    setFixedSize(kWidth, kHeight);
    SetBackground(this, kBackground);

    Suchi[3] = LandLabel(this, {}, {8, 4, 220, 26}, 13, true);
    Suchi[8] = LandLabel(this, tr("状態"), {8, 32, 40, 20}, 9);
    bar_.Make(this, {50, 37, 176, 10});
    Suchi[11] = bar_.back;
    Suchi[12] = bar_.bar;

    LandLabel(this, tr("状態が悪いコート"), {8, 56, 150, 20}, 9);
    NotUse = LandLabel(this, {}, {160, 56, 40, 20}, 11, true);
    NotUse->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LandLabel(this, tr("使用可能コート"), {8, 78, 150, 20}, 9);
    // A word for day and night is wider than 昼 and 夜: other languages take
    // the room left of the button, with the counts closer to their words.
    const bool oneCharacter = ScreenLanguage() == Language::kJapanese;
    Day = LandLabel(this, tr("昼"), oneCharacter ? QRect{20, 100, 22, 22} : QRect{8, 100, 34, 22}, 11, true);
    DCanUse = LandLabel(this, {}, oneCharacter ? QRect{42, 100, 30, 22} : QRect{42, 100, 24, 22}, 11, true);
    DCanUse->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Night = LandLabel(this, tr("夜"), oneCharacter ? QRect{84, 100, 22, 22} : QRect{72, 100, 44, 22}, 11, true);
    YCanUse = LandLabel(this, {}, oneCharacter ? QRect{106, 100, 30, 22} : QRect{116, 100, 24, 22}, 11, true);
    YCanUse->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Command1 = new QPushButton(tr("土地詳細"), this);
    Command1->setFont(DisplayFaceFont(9));
    Command1->setGeometry(148, 98, 80, 26);
    OfferModal(Command1, WindowId::TochiWin);

    // Other languages say usable and the upkeep in longer words: the upkeep
    // takes what the usability leaves of the line.
    Suchi[2] = LandLabel(this, {}, oneCharacter ? QRect{8, 140, 80, 22} : QRect{8, 140, 76, 22}, 10, true);
    Suchi[5] = LandLabel(this, {}, oneCharacter ? QRect{92, 140, 136, 22} : QRect{86, 140, 142, 22}, 10);
    Suchi[5]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TochiInfoWin::TochiShosai() {
    const PlotInfo info = DescribePlot(app_.game.Saves, Land(app_).SelectedPlot);
    Suchi[2]->setText(ScreenText(info.usable));
    Suchi[3]->setText(ScreenText(info.name));
    // An upkeep wider than its place takes a smaller type rather than lose
    // its first letters past the left edge.
    const QString upkeep = ScreenText(info.upkeep);
    Suchi[5]->setFont(ShrunkUntil(DisplayFaceFont(10), 8, [&](const QFont& f) {
        return QFontMetrics(f).horizontalAdvance(upkeep) <= Suchi[5]->contentsRect().width();
    }));
    Suchi[5]->setText(upkeep);
    bar_.Show(info.bar);
}

void TochiInfoWin::Refill() {
    TochiShosai();
    const DayNightMarks marks = DayNightMarkColours(app_.game.Saves.Wilds.TimesDate);
    SetForeground(Day, ToQColor(marks.day));
    SetForeground(Night, ToQColor(marks.night));
    RefillCourtCounts();
}

void TochiInfoWin::RefillCourtCounts() {
    const CourtCountTexts n = CourtCounts(app_.game.Saves);
    NotUse->setText(Qs(n.NotUse));
    DCanUse->setText(Qs(n.DCanUse));
    YCanUse->setText(Qs(n.YCanUse));
}

}  // namespace rm::ui
