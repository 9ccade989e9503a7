#include "grounds/windows/land_info_window.h"

#include <algorithm>
#include <QFontMetrics>
#include <QPushButton>

#include "core/palette.h"
#include "grounds/plot_info.h"
#include "ui/fonts.h"
#include "ui/text_width.h"
#include "ui/screen_text.h"
#include "grounds/windows/land_selection.h"

namespace rm::ui {

using namespace land;

namespace {
constexpr int kWidth = 236, kHeight = 172;
const QColor kBackground = ToQColor(palette::kLandInfoGround);
}  // namespace

TochiInfoWin::TochiInfoWin(AppContext& app, ChildHost& frame) : ChildWindow(app, frame) {
    setWindowTitle(tr("土地情報"));
    setFixedSize(kWidth, kHeight);
    SetBackground(this, kBackground);

    Suchi[suchi::kName] = LandLabel(this, {}, {8, 4, 220, 26}, 13, true);
    Suchi[suchi::kConditionHeading] = LandLabel(this, tr("状態"), {8, 32, 40, 20}, 9);
    bar_.Make(this, {50, 37, 176, 10});
    Suchi[suchi::kBarBack] = bar_.back;
    Suchi[suchi::kBar] = bar_.bar;

    LandLabel(this, tr("状態が悪いコート"), {8, 56, 150, 20}, 9);
    NotUse = LandLabel(this, {}, {160, 56, 40, 20}, 11, true);
    NotUse->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LandLabel(this, tr("使用可能コート"), {8, 78, 150, 20}, 9);
    // 昼 and 夜 each stand left of their count. A wider word for day grows to
    // the left; a wider word for night takes the room from the gap before it
    // and from the counts, which hold one digit, and the night's count moves
    // right by what is left.
    Day = LandLabel(this, tr("昼"), {20, 100, 22, 22}, 11, true);
    const int dayWidth = WidthFor(Day->width(), Day, {Day->text()});
    Day->setGeometry(42 - dayWidth, 100, dayWidth, 22);
    DCanUse = LandLabel(this, {}, {42, 100, 30, 22}, 11, true);
    DCanUse->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Night = LandLabel(this, tr("夜"), {84, 100, 22, 22}, 11, true);
    const int nightWidth = WidthFor(Night->width(), Night, {Night->text()});
    const int spare = nightWidth - Night->width();
    const int countWidth = DCanUse->width() - std::min(spare, 6);
    DCanUse->resize(countWidth, 22);
    Night->setGeometry(Night->x() - std::min(spare, 12), 100, nightWidth, 22);
    YCanUse = LandLabel(this, {}, {Night->geometry().right() + 1, 100, countWidth, 22}, 11, true);
    YCanUse->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Command1 = new QPushButton(tr("土地詳細"), this);
    Command1->setFont(DisplayFaceFont(9));
    Command1->setGeometry(148, 98, 80, 26);
    OfferModal(Command1, WindowId::TochiWin);

    // Other languages say usable and the upkeep in longer words: the upkeep
    // takes what the usability leaves of the line.
    const bool oneCharacter = ScreenLanguage() == Language::kJapanese;
    Suchi[suchi::kUsability] =
        LandLabel(this, {}, oneCharacter ? QRect{8, 140, 80, 22} : QRect{8, 140, 76, 22}, 10, true);
    Suchi[suchi::kUpkeep] = LandLabel(this, {}, oneCharacter ? QRect{92, 140, 136, 22} : QRect{86, 140, 142, 22}, 10);
    Suchi[suchi::kUpkeep]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TochiInfoWin::TochiShosai() {
    const PlotInfo info = DescribePlot(app_.game.Saves, Land(app_).SelectedPlot);
    Suchi[suchi::kUsability]->setText(ScreenText(info.usable));
    Suchi[suchi::kName]->setText(ScreenText(info.name));
    // An upkeep wider than its place takes a smaller type rather than lose
    // its first letters past the left edge.
    const QString upkeep = ScreenText(info.upkeep);
    Suchi[suchi::kUpkeep]->setFont(ShrunkUntil(DisplayFaceFont(10), 8, [&](const QFont& f) {
        return QFontMetrics(f).horizontalAdvance(upkeep) <= Suchi[suchi::kUpkeep]->contentsRect().width();
    }));
    Suchi[suchi::kUpkeep]->setText(upkeep);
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
