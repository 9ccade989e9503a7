/*
 * Builds a small fixed-size grey window with two heading-and-value pairs and fills the values from
 * the save data. The first value is the week's match or the practice text, and the second is the
 * calendar event for the current date. The constructor only lays the labels out; their text
 * appears once Refill runs.
 */
#include "ui/this_week_win.h"

#include <QVBoxLayout>

#include "core/calendar.h"
#include "core/schedule.h"
#include "matches/match_codes.h"
#include "ui/fonts.h"

namespace rm::ui {

// A match code of 0 means no match this week, so the plan shows the practice text; any other code
// is looked up by TournamentName.
std::string WeekPlanText(const SaveData& s) {
    const int code = TodaysMatchCode(s);
    return code == 0 ? "練習" : TournamentName(code);
}

ThisWeekWin::ThisWeekWin(AppContext& app, MainGameWIn& frame) : ChildWindow(app, frame) {
    setWindowTitle(QStringLiteral("今週の予定"));
    setFixedSize(168, 132);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(grey);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(2);
    const std::array<const char*, 2> headings{"予定", "行事"};
    // headings has two entries, so Yotei_ must hold no more than two for headings[i] to stay in
    // range; index i here is the index Refill writes to.
    for (size_t i = 0; i < Yotei_.size(); ++i) {
        auto* heading = new QLabel(QString::fromUtf8(headings[i]), this);
        heading->setFont(DisplayFont(11.25));
        layout->addWidget(heading);

        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(DisplayFont(11.25));
        label->setAutoFillBackground(true);
        label->setMinimumHeight(28);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, QColor(255, 192, 192));
        label->setPalette(pal);
        Yotei_[i] = label;
        layout->addWidget(label);
    }
}

// Reads the current save on every call, so calling it after the date moves updates both values;
// the headings are left as built.
void ThisWeekWin::Refill() {
    const SaveData& s = app_.game.Saves;
    Yotei_[kPlanBox]->setText(QString::fromStdString(WeekPlanText(s)));
    Yotei_[kEventBox]->setText(QString::fromStdString(GyoziName(s, CurrentDate(s))));
}

}  // namespace rm::ui
