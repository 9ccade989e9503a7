// A row, column or grid of choices that the keyboard walks: the widget that
// holds the cells takes the focus, the arrows step to the nearest cell in
// their direction, Home and End to the first and last, Space takes the cell
// and Enter either takes it or, where the window has a default button, goes
// on to that button. The focus ring stands on the cell the keys are at.
#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QRect>

class QKeyEvent;
class QString;
class QWidget;

namespace rm::ui {

// The cells a widget's keys reach while it has the focus, each at its place
// in the widget's pixels, so that whoever asks (the accessibility walk) can
// tell which clickable cells the keyboard reaches. A KeyChooser is one; a
// widget that walks its cells by a rule of its own (the player grid, the
// line-up's bench) makes one to say where they are.
class KeyCells : public QObject {
    Q_OBJECT
public:
    KeyCells(QWidget* host, int count, std::function<QRect(int)> cell);

    QWidget* Host() const { return host_; }
    int Count() const { return count_; }
    QRect Cell(int i) const { return i >= 0 && i < count_ ? cell_(i) : QRect(); }
    // Cells for which this is false (blank ones) are stepped over.
    void SetUsable(std::function<bool(int)> usable) { usable_ = std::move(usable); }
    bool Usable(int i) const { return i >= 0 && i < count_ && (!usable_ || usable_(i)); }

protected:
    QWidget* host_;
    int count_;
    std::function<QRect(int)> cell_;
    std::function<bool(int)> usable_;
};

class KeyChooser : public KeyCells {
    Q_OBJECT
public:
    // What the arrows do besides moving: take the cell they reach (a choice
    // that follows the keys, as in a list), or only move (a row of marks that
    // Space turns on and off).
    enum class Arrows { Take, Move };
    // What Enter does: what Space does, or take the cell and leave the key to
    // the window (its default button).
    enum class Enter { Take, Pass };

    // `cell(i)` is cell i's place in the host's pixels; `take(i)` is what a
    // click on the cell does.
    KeyChooser(QWidget* host, int count, std::function<QRect(int)> cell, std::function<void(int)> take,
               Arrows arrows = Arrows::Take, Enter enter = Enter::Take);

    // Cells that are widgets of their own beside other controls: an
    // invisible widget laid under them takes the focus and the keys.
    // `name` is what a screen reader calls the choice.
    static KeyChooser* OverCells(QWidget* parent, const QString& name, std::vector<QWidget*> cells,
                                 std::function<void(int)> take, Arrows arrows = Arrows::Take,
                                 Enter enter = Enter::Take);

    // The cell chosen by other means (a click), which the keys start from.
    void SetCurrent(std::function<int()> current) { current_ = std::move(current); }
    // What Space (and Enter, where it takes) does, when it is more than `take`.
    void SetActivate(std::function<void(int)> activate) { activate_ = std::move(activate); }
    // A list that scrolls: Up or Down past its first or last cell asks to
    // scroll by -1 or +1 and stays on the cell when it did.
    void SetScroll(std::function<bool(int)> scroll) { scroll_ = std::move(scroll); }

    int Cursor() const { return cursor_; }
    void SetCursor(int i);
    // Answers one key; false for a key the chooser leaves to others.
    bool Key(QKeyEvent* e);

    // The cell an arrow key leads to from `from` among `count` cells placed
    // by `cell`: the nearest whose centre lies that way, nearer in line
    // counting more than sideways; `from` itself when there is none.
    static int Neighbour(int from, int key, int count, const std::function<QRect(int)>& cell,
                         const std::function<bool(int)>& usable);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void MoveTo(int i);

    std::function<void(int)> take_;
    std::function<void(int)> activate_;
    std::function<int()> current_;
    std::function<bool(int)> scroll_;
    Arrows arrows_;
    Enter enter_;
    int cursor_ = 0;
};

}  // namespace rm::ui
