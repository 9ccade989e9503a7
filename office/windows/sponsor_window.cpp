/*
 * Builds the sponsor dialog, which shows one browsable sponsor at a time in a fixed layout of
 * labels and four buttons. Every text on it comes from MakeSponsorPage for the current sponsor
 * number, so Display only copies the page's fields into the labels. The previous and next buttons
 * pass the new number through SetSponNum, which ignores numbers outside 1..kBrowsableSponsors and
 * redraws. The contract button is enabled only when the page offers a contract, and a successful
 * ContractSponsor closes the dialog with accept, while closing it rejects.
 */
#include "office/windows/sponsor_window.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>

#include "office/sponsor_catalogue.h"
#include "ui/fonts.h"
#include "ui/screen_text.h"
#include "ui/text_width.h"

namespace rm::ui {

namespace {

// The mark beside the sponsor's number may use the room from the number's
// end to a little short of the window's edge.
constexpr int kMarkRoomLeft = 294, kMarkRoomRight = 354;

// A fixed caption; callers may drop the pointer because the dialog, as its Qt parent, owns and
// deletes it.
QLabel* Caption(const QString& text, QRect place, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    return l;
}

// An empty label that Display fills in each time the sponsor changes.
QLabel* Value(QRect place, QWidget* parent, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(parent);
    l->setGeometry(place);
    l->setAlignment(a);
    return l;
}

}  // namespace

SelectSponWin::SelectSponWin(AppContext& app, QWidget* parent) : PlacedDialog(parent), app_(app) {
    setFont(DisplayFont(10));
    SNames = Value({16, 12, 220, 32}, this);
    SNames->setFont(DisplayFont(16));
    Numbers = Value({240, 12, 50, 32}, this, Qt::AlignRight | Qt::AlignVCenter);
    // 済 and 可 are one large character. A wider mark takes the room up to
    // the window's edge, then back to the number's, and then a smaller type.
    Zumi = Value({300, 10, 40, 36}, this, Qt::AlignCenter);
    Zumi->setFont(DisplayFont(18));
    QStringList marks;
    for (const Text& mark : SponsorMarks()) marks << ScreenText(mark);
    // The mark's width is what WidthFor gives for all marks starting from the label's 40 pixels,
    // but never more than the 60 pixels from 294 to 354.
    const int markWidth = std::min(WidthFor(Zumi->width(), Zumi, marks), kMarkRoomRight - kMarkRoomLeft);
    // Keeps the right edge at or inside 354: a 60-pixel mark moves left to x 294, while a 40-pixel
    // mark stays at x 300 and ends at 340.
    Zumi->setGeometry(std::min(Zumi->x(), kMarkRoomRight - markWidth), 10, markWidth, 36);
    // Starting from the 18-point type, the font shrinks, with 12 as the limit passed, until the
    // widest mark fits markWidth.
    Zumi->setFont(ShrunkUntil(Zumi->font(), 12, [&](const QFont& f) { return WidestText(QFontMetrics(f, Zumi), marks) <= markWidth; }));
    SetForeground(Zumi, QColor(255, 0, 0));

    Caption(tr("契約条件"), {16, 54, 150, 20}, this);
    Zyoukenn = Value({28, 74, 300, 24}, this);
    Zyoukenn->setFont(DisplayFont(12));
    Caption(tr("契約金/年"), {16, 106, 90, 24}, this);
    Keiyakukinn = Value({110, 106, 218, 24}, this, Qt::AlignRight | Qt::AlignVCenter);
    Caption(tr("常守条件"), {16, 138, 150, 20}, this);
    Zyoushu = Value({28, 158, 300, 24}, this);
    Zyoushu->setFont(DisplayFont(12));
    Caption(tr("違約金"), {16, 190, 90, 24}, this);
    Iyaku = Value({110, 190, 218, 24}, this, Qt::AlignRight | Qt::AlignVCenter);

    Command2 = new QPushButton(tr("前へ"), this);
    Command3 = new QPushButton(tr("契約"), this);
    Command1 = new QPushButton(tr("次へ"), this);
    Command4 = new QPushButton(tr("閉じる"), this);
    Command2->setGeometry(16, 230, 70, 30);
    Command3->setGeometry(96, 230, 100, 30);
    Command1->setGeometry(206, 230, 70, 30);
    Command4->setGeometry(286, 230, 60, 30);
    // Enter signs the shown sponsor.
    Command3->setDefault(true);
    // Stepping past either end gives a number that SetSponNum rejects, so the page stays as it is.
    connect(Command2, &QPushButton::clicked, this, [this] { SetSponNum(PrevSponsorNum(sponNum_)); });
    connect(Command1, &QPushButton::clicked, this, [this] { SetSponNum(NextSponsorNum(sponNum_)); });
    connect(Command3, &QPushButton::clicked, this, &SelectSponWin::Contract);
    // Closing rejects, so the caller can tell a signing, which accepts, from a plain close.
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    // The fixed size matches the hard-coded geometry above.
    setFixedSize(362, 274);
    Display();
}

void SelectSponWin::SetSponNum(int n) {
    // Only the six that can be signed are shown here.
    if (n < 1 || n > kBrowsableSponsors) return;
    sponNum_ = n;
    Display();
}

void SelectSponWin::Display() {
    // The page is rebuilt from the save each time, so a signing or a change of month is shown on
    // the next redraw.
    const SponsorPage p = MakeSponsorPage(app_.game.Saves, sponNum_);
    setWindowTitle(ScreenText(p.caption));
    SNames->setText(ScreenText(p.name));
    Numbers->setText(ScreenText(p.number));
    Zumi->setText(ScreenText(p.mark));
    Zyoukenn->setText(ScreenText(p.joken));
    Keiyakukinn->setText(ScreenText(p.salary));
    Zyoushu->setText(ScreenText(p.zyoushu));
    Iyaku->setText(ScreenText(p.penalty));
    Command3->setEnabled(p.contractOffered);
}

void SelectSponWin::Contract() {
    // When the contract fails, the window stays open on the same sponsor.
    if (ContractSponsor(app_.game, sponNum_)) accept();
}

}  // namespace rm::ui
