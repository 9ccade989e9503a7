/*
 * Provides the two dialogs for attracting a tenant. TennantBuilt shows one tenant kind at a time,
 * steps through the kinds the save's level allows, and enables its 誘致 button from
 * CanAttractTenant. Pressing 誘致 hands AttractTenant a callback that runs SelectTenantPosWIn
 * modally and returns its BuiltPos. The chooser offers one button per place plus a final cancel
 * button, and it closes only when PressTenantPlace approves the press. Escape and any other reject
 * route through that last button.
 */
#include "grounds/windows/tenant_windows.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/refusal.h"
#include "grounds/tenants.h"
#include "grounds/windows/grounds_artwork.h"
#include "grounds/windows/land_widgets.h"
#include "ui/accessibility.h"
#include "ui/fonts.h"
#include "ui/screen_text.h"
#include "ui/window_places.h"
#include "ui/sprite_copy.h"

namespace rm::ui {

using namespace land;

namespace {
const QColor kBackground(255, 255, 192);
// The chooser opens this far below the tenant window's top edge.
constexpr int kChooserDrop = 2000 / kTwipsPerPixel;
}  // namespace

SelectTenantPosWIn::SelectTenantPosWIn(Game& game, QWidget* tenantWindow)
    : QDialog(tenantWindow, Qt::Dialog | Qt::FramelessWindowHint), BuiltPos(kNoTenantPlace), game_(game) {
    setWindowTitle(tr("テナント選択"));
    setFont(DisplayFaceFont(10));
    // The height fits four 36-pixel button rows plus a 12-pixel margin. It is set before the frame
    // below copies rect(), so the frame covers the whole dialog.
    setFixedSize(176, 4 * 36 + 12);
    auto* edge = new QFrame(this);
    edge->setFrameStyle(QFrame::Box | QFrame::Raised);
    edge->setGeometry(rect());
    const auto captions = TenantPlaceCaptions(game.Saves);
    // The loop includes kNoTenantPlace, so the last button, at index kNoTenantPlace, is the cancel
    // entry that keyPressEvent and reject press. Captions are indexed the same way.
    for (int i = 0; i <= kNoTenantPlace; ++i) {
        auto* b = new QPushButton(ScreenText(captions[static_cast<size_t>(i)]), this);
        b->setGeometry(8, 8 + 36 * i, 160, 32);
        b->setAutoDefault(false);
        // PressTenantPlace receives the place index and BuiltPos. The dialog accepts only when it
        // returns true, so a press it turns down leaves the chooser open.
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (PressTenantPlace(game_, i, BuiltPos)) QDialog::accept();
        });
        Command1[static_cast<size_t>(i)] = b;
    }
    // Places the chooser at the tenant window's left edge, kChooserDrop pixels below its top. This
    // is skipped when there is no parent window.
    if (tenantWindow) move(tenantWindow->geometry().left(), tenantWindow->geometry().top() + kChooserDrop);
}

// やめる is the cancel button: Escape presses it, with its question.
void SelectTenantPosWIn::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        Command1[kNoTenantPlace]->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

// QDialog's own reject is never reached. Closing goes through the cancel button's handler and
// succeeds only if PressTenantPlace accepts.
void SelectTenantPosWIn::reject() { Command1[kNoTenantPlace]->click(); }

TennantBuilt::TennantBuilt(AppContext& app, QWidget* parent) : PlacedDialog(parent), app_(app) {
    setWindowTitle(tr("テナント誘致"));
    setFont(DisplayFaceFont(10));
    SetBackground(this, kBackground);
    setFixedSize(400, 214);

    TenantsPic = new QLabel(this);
    TenantsPic->setGeometry(12, 12, 164, 124);
    TenantsPic->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    TenantsPic->setLineWidth(2);
    TenantsPic->setAlignment(Qt::AlignCenter);
    IName = LandLabel(this, {}, {190, 12, 200, 30}, 15, true);
    Gaku = LandLabel(this, {}, {190, 48, 200, 24}, 11);
    Come = LandLabel(this, {}, {190, 78, 200, 58}, 10);
    Come->setWordWrap(true);
    Come->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto button = [this](const QString& text, int x, int w) {
        auto* b = new QPushButton(text, this);
        b->setGeometry(x, 170, w, 32);
        b->setAutoDefault(false);
        return b;
    };
    Command1 = button(QStringLiteral("←"), 12, 52);
    Command2 = button(QStringLiteral("→"), 70, 52);
    Command3 = button(tr("誘致"), 200, 92);
    Command4 = button(tr("閉じる"), 298, 92);
    Command3->setDefault(true);
    // The arrow buttons step from the current kind to the previous or next kind allowed at the
    // save's level, then redraw through ShowKind.
    connect(Command1, &QPushButton::clicked, this, [this] { ShowKind(PrevTenantKind(app_.game.Saves.Level, kind_)); });
    connect(Command2, &QPushButton::clicked, this, [this] { ShowKind(NextTenantKind(app_.game.Saves.Level, kind_)); });
    connect(Command3, &QPushButton::clicked, this, &TennantBuilt::Attract);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    // ShowKind runs last, because it writes to the labels and to Command3, which must already
    // exist.
    ShowKind(kHospital);
}

// Remembers k for the arrows and for Attract. It then refreshes the picture, the texts, the
// picture's accessible name and the 誘致 button from DescribeTenant and CanAttractTenant.
void TennantBuilt::ShowKind(int k) {
    kind_ = k;
    const TenantView v = DescribeTenant(k);
    TenantsPic->setPixmap(QPixmap::fromImage(TenantPicture(k, SheetRatio(this))));
    IName->setText(ScreenText(v.IName));
    NameFor(TenantsPic, tr("%1の絵").arg(IName->text().simplified()));
    Gaku->setText(ScreenText(v.Gaku));
    Come->setText(ScreenText(v.Come));
    Command3->setEnabled(Offered(CanAttractTenant(app_.game.Saves, k)));
}

void TennantBuilt::Attract() {
    // If AttractTenant calls the callback, it runs the chooser modally with this dialog as parent
    // and returns the chosen place, or kNoTenantPlace after cancelling. This dialog closes only
    // when AttractTenant reports success.
    const bool done = AttractTenant(app_.game, kind_, [this] {
        SelectTenantPosWIn chooser(app_.game, this);
        chooser.exec();
        return chooser.BuiltPos;
    });
    if (done) accept();
}

}  // namespace rm::ui
