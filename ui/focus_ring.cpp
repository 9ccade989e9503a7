/*
 * Draws a single keyboard focus ring for the whole application. It is shown only after a key press
 * and hidden again on a mouse press. FocusRings is made lazily as a child of qApp and filters
 * every application event. It re-places the ring when focus changes, and when the focus widget
 * moves, resizes, shows or hides, mostly through queued calls so the change has settled first.
 * Widgets that draw cells can register a callback giving the focused cell's rectangle. The free
 * functions forward to the one instance and do nothing while there is no application.
 */
#include "ui/focus_ring.h"

#include <map>

#include <QApplication>
#include <QFocusFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace rm::ui {

namespace {

// A focus frame, so that the accessibility layer leaves it out as it does
// Qt's own: a screen reader hears the control with the focus, not a nameless
// box around it. It follows no widget by itself; FocusRings places it.
class RingWidget : public QFocusFrame {
public:
    explicit RingWidget(QWidget* parent) : QFocusFrame(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Clicks pass through to the control underneath, and no background is painted behind the
        // ring.
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        // Fills four bands of the given width just inside box; right() and bottom() are inclusive,
        // hence the +1.
        auto frame = [&p](QRect box, int width, const QColor& colour) {
            p.fillRect(box.left(), box.top(), box.width(), width, colour);
            p.fillRect(box.left(), box.bottom() - width + 1, box.width(), width, colour);
            p.fillRect(box.left(), box.top(), width, box.height(), colour);
            p.fillRect(box.right() - width + 1, box.top(), width, box.height(), colour);
        };
        frame(r, kFocusHaloWidth, kFocusHalo);
        const int in = kFocusHaloWidth;
        // The ink ring sits inside the halo, inset by the halo's width.
        frame(r.adjusted(in, in, -in, -in), kFocusRingWidth, kFocusRingInk);
    }
};

class FocusRings : public QObject {
public:
    // Parented to qApp, so it is destroyed with the application, and Rings then reads a null
    // pointer.
    FocusRings() : QObject(qApp) {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { Place(); });
    }

    void Place() {
        QWidget* focus = QApplication::focusWidget();
        QWidget* parent = nullptr;
        QRect place;
        if (keyboard_ && focus && focus->isVisible() && Ringed(focus)) {
            const auto cell = cells_.find(focus);
            // An empty cell rectangle falls back to ringing the whole widget.
            const QRect inside = cell != cells_.end() ? cell->second() : QRect();
            if (!inside.isEmpty()) {
                // Drawn over the holder, among its neighbours: a holder laid
                // under its cells would hide a ring of its own.
                parent = focus->isWindow() ? focus : focus->parentWidget();
                // The cell rectangle is in the holder's own coordinates; it is moved into the
                // parent's unless the holder is a window.
                place = focus->isWindow() ? inside : inside.translated(focus->pos());
            } else if (focus->isWindow() || !focus->parentWidget()) {
                parent = focus;
                place = focus->rect();
            } else {
                parent = focus->parentWidget();
                const int out = kFocusRingOutset;
                // Grown by the outset on every side in the parent's coordinates, so the ring
                // surrounds the control rather than covering it.
                place = focus->geometry().adjusted(-out, -out, out, out);
            }
        }
        // With no keyboard use, no visible focus widget, or a menu or popup in focus, the ring is
        // hidden.
        if (!parent) {
            if (ring_) ring_->hide();
            return;
        }
        // One ring is made on first need and then moved between parents. Reparenting hides a
        // widget, hence the show below.
        if (!ring_) ring_ = new RingWidget(parent);
        if (ring_->parentWidget() != parent) ring_->setParent(parent);
        ring_->setGeometry(place);
        ring_->raise();
        ring_->show();
        ring_->update();
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
                if (!keyboard_) {
                    keyboard_ = true;
                    // Queued so the focus move the key itself causes, such as Tab, happens before
                    // the ring is placed.
                    QMetaObject::invokeMethod(this, [this] { Place(); }, Qt::QueuedConnection);
                }
                break;
            case QEvent::MouseButtonPress:
                if (keyboard_) {
                    keyboard_ = false;
                    // A mouse press hides the ring at once.
                    Place();
                }
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                if (watched == QApplication::focusWidget() && watched != ring_.data())
                    QMetaObject::invokeMethod(this, [this] { Place(); }, Qt::QueuedConnection);
                break;
            default: break;
        }
        // Events are only watched, never consumed.
        return false;
    }

    void SetCell(QWidget* host, std::function<QRect()> cell) {
        // The destroyed hook is connected only on first registration; registering again just
        // replaces the callback.
        if (cells_.find(host) == cells_.end())
            connect(host, &QObject::destroyed, this, [this, host] { cells_.erase(host); });
        cells_[host] = std::move(cell);
    }

    void SetKeyboard(bool keyboard) {
        keyboard_ = keyboard;
        Place();
    }
    const RingWidget* Ring() const { return ring_.data(); }

private:
    // Menus and the menu bar mark their own active item.
    static bool Ringed(const QWidget* w) {
        if (qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w)) return false;
        return w->window()->windowType() != Qt::Popup;
    }

    bool keyboard_ = false;
    // A guarded pointer, so a ring deleted along with its parent window reads as null and is made
    // anew.
    QPointer<RingWidget> ring_;
    std::map<const QObject*, std::function<QRect()>> cells_;
};

FocusRings* Rings() {
    static QPointer<FocusRings> rings;
    // Nothing is made before a QApplication exists; callers then get null.
    if (!rings && qApp) rings = new FocusRings;
    return rings.data();
}

}  // namespace

void ShowFocusRings() { Rings(); }

void RingAroundCell(QWidget* host, std::function<QRect()> cell) {
    if (FocusRings* r = Rings()) r->SetCell(host, std::move(cell));
}

void MoveFocusRing() {
    if (FocusRings* r = Rings()) r->Place();
}

bool FocusRingShown() {
    const FocusRings* r = Rings();
    return r && r->Ring() && r->Ring()->isVisible();
}

QRect FocusRingInWindow() {
    const FocusRings* r = Rings();
    if (!r || !r->Ring()) return {};
    const QWidget* ring = r->Ring();
    // The ring's top-left mapped into its own window, with the ring's size; empty when there is no
    // ring.
    return {ring->mapTo(ring->window(), QPoint(0, 0)), ring->size()};
}

void SetKeyboardInput(bool keyboard) {
    if (FocusRings* r = Rings()) r->SetKeyboard(keyboard);
}

}  // namespace rm::ui
