/*
 * Runs keyboard navigation over a set of rectangular cells drawn or placed inside one host widget.
 * KeyCells holds the host, the cell count, the function that places cells and an optional usable
 * test. KeyChooser installs itself as the host's event filter: focus-in resyncs the cursor with
 * the current choice, and key presses go to Key. Key moves the cursor through Neighbour, MoveTo
 * and the scroll callback, and calls take or activate for the chosen cell.
 */
#include "ui/key_chooser.h"

#include <limits>

#include <QKeyEvent>
#include <QWidget>

#include "ui/focus_ring.h"

namespace rm::ui {

KeyCells::KeyCells(QWidget* host, int count, std::function<QRect(int)> cell)
    : QObject(host), host_(host), count_(count), cell_(std::move(cell)) {}

KeyChooser::KeyChooser(QWidget* host, int count, std::function<QRect(int)> cell, std::function<void(int)> take,
                       Arrows arrows, Enter enter)
    : KeyCells(host, count, std::move(cell)),
      take_(std::move(take)),
      arrows_(arrows),
      enter_(enter) {
    // StrongFocus lets the host take focus by both Tab and click, so it can receive the keys.
    host_->setFocusPolicy(Qt::StrongFocus);
    host_->installEventFilter(this);
    // The lambda gives an empty rectangle when the cursor is outside 0..count-1, for example when
    // there are no cells.
    RingAroundCell(host_, [this] { return cursor_ >= 0 && cursor_ < count_ ? cell_(cursor_) : QRect(); });
}

KeyChooser* KeyChooser::OverCells(QWidget* parent, const QString& name, std::vector<QWidget*> cells,
                                  std::function<void(int)> take, Arrows arrows, Enter enter) {
    QRect area;
    // The union bounds every cell. For cells at (10,10,20,20) and (40,10,20,20), the area is
    // (10,10,50,20).
    for (const QWidget* c : cells) area |= c->geometry();
    auto* host = new QWidget(parent);
    // Clicks pass through the host to the cells laid over it.
    host->setAttribute(Qt::WA_TransparentForMouseEvents);
    host->setAttribute(Qt::WA_NoSystemBackground);
    host->setGeometry(area);
    host->setAccessibleName(name);
    // Under the cells, so nothing is drawn or measured beneath it.
    host->lower();
    // Cell rectangles are shifted into host pixels. In the example above, the second cell becomes
    // (30,0,20,20).
    const QPoint origin = area.topLeft();
    return new KeyChooser(
        host, static_cast<int>(cells.size()),
        [cells, origin](int i) { return cells[static_cast<size_t>(i)]->geometry().translated(-origin); },
        std::move(take), arrows, enter);
}

void KeyChooser::SetCursor(int i) {
    // An out-of-range index is ignored, and take is not called from here.
    if (i < 0 || i >= count_) return;
    cursor_ = i;
    if (host_->hasFocus()) MoveFocusRing();
}

void KeyChooser::MoveTo(int i) {
    if (!Usable(i)) return;
    cursor_ = i;
    // Under Arrows::Move the cursor moves but nothing is chosen; Space does the choosing.
    if (arrows_ == Arrows::Take) take_(i);
    MoveFocusRing();
}

int KeyChooser::Neighbour(int from, int key, int count, const std::function<QRect(int)>& cell,
                          const std::function<bool(int)>& usable) {
    const QPoint origin = cell(from).center();
    int best = from;
    long long bestScore = std::numeric_limits<long long>::max();
    for (int j = 0; j < count; ++j) {
        if (j == from || (usable && !usable(j))) continue;
        const QPoint d = cell(j).center() - origin;
        long long along = 0, across = 0;
        switch (key) {
            case Qt::Key_Left: along = -d.x(), across = d.y(); break;
            case Qt::Key_Right: along = d.x(), across = d.y(); break;
            case Qt::Key_Up: along = -d.y(), across = d.x(); break;
            case Qt::Key_Down: along = d.y(), across = d.x(); break;
            // Any key other than an arrow leaves the cursor where it is.
            default: return from;
        }
        // Only cells lying strictly in the key's direction are candidates.
        if (along <= 0) continue;
        // Sideways distance counts four times as much as distance in line. From (0,0) with Right,
        // a cell at (40,0) scores 1600 and one at (20,30) scores 400+3600=4000, so the first one
        // wins.
        const long long score = along * along + 4 * across * across;
        if (score < bestScore) {
            bestScore = score;
            best = j;
        }
    }
    return best;
}

bool KeyChooser::Key(QKeyEvent* e) {
    // Modified keys are not consumed here, so they stay available to shortcuts.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    // A choice made by a click since is where the keys go on from.
    if (current_) {
        const int now = current_();
        if (now >= 0 && now < count_) cursor_ = now;
    }
    // If no cell is usable, the cursor stays where it is.
    if (!Usable(cursor_)) {
        // The cursor's cell has gone blank: start from the first that is not.
        for (int i = 0; i < count_; ++i)
            if (Usable(i)) {
                cursor_ = i;
                break;
            }
    }
    const int key = e->key();
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int next = Neighbour(cursor_, key, count_, cell_, [this](int i) { return Usable(i); });
            // When next equals the cursor, no usable cell lies that way, and only Up or Down can
            // fall through to scrolling.
            if (next != cursor_) {
                MoveTo(next);
            } else if (scroll_ && (key == Qt::Key_Up || key == Qt::Key_Down) &&
                       scroll_(key == Qt::Key_Up ? -1 : 1)) {
                // After a scroll the same index holds different content, so under Take it is
                // chosen again.
                if (arrows_ == Arrows::Take) take_(cursor_);
                MoveFocusRing();
            }
            return true;
        }
        case Qt::Key_Home:
        case Qt::Key_End:
            for (int k = 0; k < count_; ++k) {
                // Home tries 0,1,2…; End tries count-1, count-2…, stopping at the first usable
                // cell.
                const int i = key == Qt::Key_Home ? k : count_ - 1 - k;
                if (Usable(i)) {
                    MoveTo(i);
                    break;
                }
            }
            return true;
        case Qt::Key_Space:
            // activate_, when set, replaces take_.
            if (Usable(cursor_)) (activate_ ? activate_ : take_)(cursor_);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (enter_ == Enter::Pass) {
                if (arrows_ == Arrows::Take && Usable(cursor_)) take_(cursor_);
                // Returning false leaves the event unconsumed, so the host and its window still
                // see Enter.
                return false;
            }
            if (Usable(cursor_)) (activate_ ? activate_ : take_)(cursor_);
            return true;
        default: return false;
    }
}

bool KeyChooser::eventFilter(QObject* watched, QEvent* e) {
    // Only the host's events are handled; every other watched object passes through untouched.
    if (watched != host_) return false;
    if (e->type() == QEvent::FocusIn) {
        if (current_) {
            const int now = current_();
            if (now >= 0 && now < count_) cursor_ = now;
        }
        MoveFocusRing();
    } else if (e->type() == QEvent::KeyPress) {
        return Key(static_cast<QKeyEvent*>(e));
    }
    // Focus-in events are never consumed, so the host still handles them.
    return false;
}

}  // namespace rm::ui
