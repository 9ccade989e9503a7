#include "players/windows/practice_report_window.h"

#include <QScrollArea>
#include <QStyle>

#include "core/palette.h"
#include "players/player_info.h"
#include "players/training_camp.h"
#include "ui/accessibility.h"
#include "ui/fonts.h"
#include "ui/line_breaks.h"
#include "ui/screen_text.h"

namespace rm::ui {

namespace {

constexpr int kWidth = 244, kHeight = 226;
const QColor kReportCyan = ToQColor(palette::kReportGround);

// Line breaks only between the entries of a list (each ends in its gap),
// so that no name is split over two lines.
QString BreakBetweenNames(const std::vector<Text>& entries, const QFontMetrics& fm, int width) {
    QString out, line;
    for (const Text& entry : entries) {
        const QString name = ScreenText(entry);
        if (!line.isEmpty() && fm.horizontalAdvance(line + name) > width) {
            out += line + QLatin1Char('\n');
            line.clear();
        }
        line += name;
    }
    return out + line;
}

}  // namespace

PrahoukokuWin::PrahoukokuWin(AppContext& app, ChildHost& frame) : ChildWindow(app, frame) {
    setWindowTitle(tr("練習報告"));
    setFixedSize(kWidth, kHeight);

    // The coach and 振分け share the top line; the points have the whole
    // second line, since a strong coach's five digits would otherwise run
    // under the button.
    Command1_ = new QPushButton(tr("振分け"), this);
    Command1_->setFont(DisplayFaceFont(9));
    Command1_->setGeometry(kWidth - 58, 3, 52, 22);
    OfferModal(Command1_, WindowId::HuriwakeWin);
    PlacedLabel(this, tr("コーチ"), {6, 4, 46, 20}, 9);
    Personal_ = PlacedLabel(this, {}, {52, 4, Command1_->x() - 56, 20}, 10);
    ShowFitted(PlacedLabel(this, {}, {6, 26, 30, 20}, 9), tr("能力"));
    F_ = PlacedLabel(this, {}, {38, 24, 20, 22}, 12, true);
    PlacedLabel(this, tr("コーチポイント"), {66, 26, 86, 20}, 9);
    CoachPoint_ = PlacedLabel(this, {}, {152, 26, kWidth - 158, 20}, 10);

    QLabel* hurt = PlacedLabel(this, tr("怪我をした/している選手　()内は完治日数"), {6, 50, kWidth - 8, 18}, 8.25);
    Yotei3_ = NewReportBox(68, 64, hurt->text());
    QLabel* grown = PlacedLabel(this, tr("能力が成長した選手"), {6, 136, kWidth - 8, 18}, 8.25);
    Yotei0_ = NewReportBox(154, 66, grown->text());
}

// A framed box for a list of names; long lists scroll rather than vanish.
QLabel* PrahoukokuWin::NewReportBox(int y, int h, const QString& heading) {
    auto* scroll = new QScrollArea(this);
    NameFor(scroll, heading);
    scroll->setGeometry(6, y, kWidth - 12, h);
    scroll->setFrameShape(QFrame::Box);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto* label = new QLabel(scroll);
    label->setFont(DisplayFaceFont(9));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(3, 2, 3, 2);
    SetBackground(label, kReportCyan);
    scroll->setWidget(label);
    SetBackground(scroll->viewport(), kReportCyan);
    return label;
}

void PrahoukokuWin::Refill() {
    const PracticeReport r = MakePracticeReport(app_.game.Saves);
    for (QLabel* box : {Yotei3_, Yotei0_}) {
        const std::vector<Text>& list = box == Yotei3_ ? r.injured : r.improved;
        const int width = box->parentWidget()->width() - box->contentsMargins().left() -
                          box->contentsMargins().right() - box->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        QString shown = BreakBetweenNames(list, box->fontMetrics(), width);
        // What the camp did stands over the players it helped.
        const Text camp = CampReportText(app_.game.CampOfReport);
        if (box == Yotei0_ && !camp.empty())
            shown = BreakForWidth(ScreenText(camp), box->font(), width) + QLatin1Char('\n') + shown;
        box->setText(shown);
        box->adjustSize();  // at once, so a longer list scrolls from the start
    }
    ShowName(Personal_, ScreenText(r.coachName));
    ShowGrade(F_, r.coachGrade, kCoachAbility);
    CoachPoint_->setText(ScreenText(r.coachPoints));
}

}  // namespace rm::ui
