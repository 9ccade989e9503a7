/*
 * Builds the week window: two headed, pink, centred value labels on a grey, fixed-size background.
 * The title and headings go through tr, both at the end of the constructor and again in
 * Retranslate. Retranslate also calls Refill, so the values follow the screen's language as well.
 * Refill renders each value with ScreenText when it is called.
 */
#include "ui/this_week_window.h"

#include <QVBoxLayout>

#include "core/calendar.h"
#include "core/schedule.h"
#include "matches/match_codes.h"
#include "ui/fonts.h"
#include "ui/screen_text.h"

namespace rm::ui {

Text WeekPlanText(const SaveData& s) {
    const int code = TodaysMatchCode(s);
    // The practice text is a translation key, so it follows the screen language; a tournament name
    // is wrapped as it comes.
    return code == 0 ? Text(RM_TEXT("ui", "練習")) : Text(TournamentName(code));
}

ThisWeekWin::ThisWeekWin(AppContext& app, ChildHost& frame) : ChildWindow(app, frame) {
    setFixedSize(168, 132);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(grey);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(2);
    // Headings start empty and are kept in headings_, so the constructor's tail and Retranslate
    // can set their text by the same index as Yotei_.
    for (size_t i = 0; i < Yotei_.size(); ++i) {
        auto* heading = new QLabel(this);
        headings_[i] = heading;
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
    // Titles are set only after every label exists, with the same three calls Retranslate repeats.
    setWindowTitle(tr("今週の予定"));
    headings_[kPlanBox]->setText(tr("予定"));
    headings_[kEventBox]->setText(tr("行事"));
}

// Value labels still hold text rendered in the previous language, so they are refilled after the
// headings.
bool ThisWeekWin::Retranslate() {
    setWindowTitle(tr("今週の予定"));
    headings_[kPlanBox]->setText(tr("予定"));
    headings_[kEventBox]->setText(tr("行事"));
    Refill();
    return true;
}

void ThisWeekWin::Refill() {
    const SaveData& s = app_.game.Saves;
    // ScreenText renders the Text in whatever language the screen uses at the moment of the call.
    Yotei_[kPlanBox]->setText(ScreenText(WeekPlanText(s)));
    Yotei_[kEventBox]->setText(ScreenText(GyoziName(s, CurrentDate(s))));
}

}  // namespace rm::ui
