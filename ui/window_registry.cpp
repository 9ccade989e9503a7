/*
 * Keeps one row per window and turns a lookup by id or number into a made window. Every row goes
 * through Describe, so a later row for the same window replaces the earlier one in place. Open and
 * Show look up a modal row, call its maker, hand a PlacedDialog its kept place, then either run it
 * modally and delete it or show it to delete itself on close. MakeChild does the same for the
 * frame's children.
 */
#include "ui/window_registry.h"

#include <QPointer>
#include <cassert>

#include "ui/child_window.h"

namespace rm::ui {

namespace {

// Modal rows match by id and child rows by number, so a modal and a child sharing a number never
// replace each other.
bool SameWindow(const WindowDescription& a, const WindowDescription& b) {
    if (a.kind != b.kind) return false;
    return a.kind == WindowKind::Modal ? a.id == b.id : a.number == b.number;
}

}  // namespace

WindowRegistry::WindowRegistry(std::vector<WindowDescription> rows) {
    for (WindowDescription& row : rows) Describe(std::move(row));
}

void WindowRegistry::Describe(WindowDescription row) {
    // A child window's number also indexes its open flag, so only the
    // numbers the frame has flags for can hold one.
    assert(row.kind != WindowKind::Child || IsChildWindowNumber(row.number));
    assert(!row.keepsPlace || IsPlaceNumber(row.number));
    for (WindowDescription& old : rows_) {
        // Replacing in place keeps the row's position in Rows().
        if (SameWindow(old, row)) {
            old = std::move(row);
            return;
        }
    }
    rows_.push_back(std::move(row));
}

const WindowDescription* WindowRegistry::FindModal(WindowId id) const {
    for (const WindowDescription& row : rows_)
        if (row.kind == WindowKind::Modal && row.id == id) return &row;
    return nullptr;
}

const WindowDescription* WindowRegistry::FindChild(int number) const {
    for (const WindowDescription& row : rows_)
        if (row.kind == WindowKind::Child && row.number == number) return &row;
    return nullptr;
}

void WindowRegistry::Open(WindowId id, AppContext& app, QWidget* parent) const { Open(id, app, parent, nullptr); }

void WindowRegistry::Open(WindowId id, AppContext& app, QWidget* parent,
                          const std::function<void(QDialog&)>& prepare) const {
    const WindowDescription* row = FindModal(id);
    if (!row || !row->makeModal) return;
    std::unique_ptr<QDialog> made = row->makeModal(app, parent);
    if (!made) return;  // a sequence that has run its windows, or a stand-in that only counts openings
    if (prepare) prepare(*made);
    // Only a PlacedDialog can take a place; any other dialog from a row is run without one.
    if (auto* placed = qobject_cast<PlacedDialog*>(made.get()); placed && row->keepsPlace)
        placed->KeepPlace(app.game.SystemSaves, row->number);
    // The window may be deleted from inside its own loop (the program quits).
    QPointer<QDialog> dialog = made.release();
    dialog->exec();
    // If the dialog was deleted during exec, the QPointer is null and this delete does nothing.
    delete dialog.data();
}

QDialog* WindowRegistry::Show(WindowId id, AppContext& app, QWidget* parent) const {
    const WindowDescription* row = FindModal(id);
    if (!row || !row->makeModal) return nullptr;
    std::unique_ptr<QDialog> made = row->makeModal(app, parent);
    if (!made) return nullptr;
    if (auto* placed = qobject_cast<PlacedDialog*>(made.get()); placed && row->keepsPlace)
        placed->KeepPlace(app.game.SystemSaves, row->number);
    QDialog* dialog = made.release();
    // Qt now deletes the dialog when it closes, so the caller must not use the returned pointer
    // after that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

ChildWindow* WindowRegistry::MakeChild(int number, AppContext& app, ChildHost& frame) const {
    const WindowDescription* row = FindChild(number);
    if (!row || !row->makeChild) return nullptr;
    ChildWindow* w = row->makeChild(app, frame);
    // The window is stamped with the number it was found by, the key for its place and open flag.
    if (w) w->SetNumber(number);
    return w;
}

}  // namespace rm::ui
