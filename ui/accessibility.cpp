/*
 * Gives screen readers a voice for widgets that paint their own content. A widget deriving from
 * Spoken triggers, on first construction, a factory that Qt asks for accessible interfaces.
 * SpokenWidget answers for such a widget: name, description and role come from the widget when it
 * gives them, else from Qt's default, and its children are the real child widgets followed by one
 * PartInterface per named part. PartInterface re-reads the widget's parts on every query, so it
 * reflects the widget's current state. The free functions send Qt accessibility events for changes
 * and alerts.
 */
#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace rm::ui {

namespace {

// A cross-cast: null for any widget that does not also derive from Spoken.
const Spoken* SpokenOf(const QWidget* w) { return dynamic_cast<const Spoken*>(w); }

// A part a painted widget names: no object of its own, it lives as long as
// its widget's interface keeps it.
class PartInterface : public QAccessibleInterface {
public:
    // QPointer turns null when the widget is deleted, after which the part reports invalid and
    // empty.
    PartInterface(QWidget* w, int index) : w_(w), index_(index) {}

    bool isValid() const override { return Part().has_value(); }
    // A part has no QObject of its own.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return w_ ? w_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return w_ ? QAccessible::queryAccessibleInterface(w_) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        const auto part = Part();
        if (!part) return {};
        if (t == QAccessible::Name) return part->name;
        if (t == QAccessible::Description) return part->description;
        return {};
    }
    QRect rect() const override {
        const auto part = Part();
        if (!part || !w_) return {};
        // Parts are placed in widget pixels; the rect is moved to screen coordinates.
        return QRect(w_->mapToGlobal(part->place.topLeft()), part->place.size());
    }
    QAccessible::Role role() const override {
        const auto part = Part();
        return part ? part->role : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const auto part = Part();
        if (!part || !w_) {
            s.invalid = true;
            return s;
        }
        // A part is disabled when it says so or its widget is disabled; visibility follows the
        // widget.
        s.disabled = part->disabled || !w_->isEnabled();
        s.invisible = !w_->isVisible();
        s.readOnly = true;
        return s;
    }

private:
    // Asks the widget for its parts on every call, so the index picks whatever part is now at that
    // place; an index past the end gives nothing.
    std::optional<SpokenPart> Part() const {
        const Spoken* spoken = w_ ? SpokenOf(w_) : nullptr;
        if (!spoken) return std::nullopt;
        const std::vector<SpokenPart> parts = spoken->SpokenParts();
        if (index_ < 0 || index_ >= static_cast<int>(parts.size())) return std::nullopt;
        return parts[static_cast<size_t>(index_)];
    }

    QPointer<QWidget> w_;
    int index_;
};

// The fallback role, used when the widget names none.
QAccessible::Role OwnRole(const QWidget* w) {
    if (qobject_cast<const QDialog*>(w)) return QAccessible::Dialog;
    if (w->isWindow()) return QAccessible::Window;
    return QAccessible::Client;
}

// A painted widget: what it says comes from the widget; its parts follow its
// child widgets.
class SpokenWidget : public QAccessibleWidget {
public:
    explicit SpokenWidget(QWidget* w) : QAccessibleWidget(w, OwnRole(w)) {}
    ~SpokenWidget() override {
        for (QAccessible::Id id : parts_) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        if (const Spoken* s = SpokenOf(widget())) {
            const QString said = t == QAccessible::Name          ? s->SpokenName()
                                 : t == QAccessible::Description ? s->SpokenDescription()
                                                                 : QString();
            // An empty answer falls through to Qt's own text for the widget.
            if (!said.isEmpty()) return said;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::Role role() const override {
        const Spoken* s = SpokenOf(widget());
        const QAccessible::Role r = s ? s->SpokenRole() : QAccessible::NoRole;
        return r == QAccessible::NoRole ? QAccessibleWidget::role() : r;
    }

    // Child widgets come first, then the parts.
    int childCount() const override { return QAccessibleWidget::childCount() + PartCount(); }
    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        // With two child widgets and three parts, index 3 is part 1, and Grow(2) creates
        // interfaces for parts 0 and 1.
        if (index < own) return QAccessibleWidget::child(index);
        const int part = index - own;
        if (part >= PartCount()) return nullptr;
        Grow(part + 1);
        return QAccessible::accessibleInterface(parts_[static_cast<size_t>(part)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < parts_.size(); ++i)
            if (QAccessible::accessibleInterface(parts_[i]) == child)
                return QAccessibleWidget::childCount() + static_cast<int>(i);
        return QAccessibleWidget::indexOfChild(child);
    }
    // Child widgets win over parts; among parts the first whose screen rect holds the point is
    // returned.
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* own = QAccessibleWidget::childAt(x, y)) return own;
        const int n = PartCount();
        Grow(n);
        for (int i = 0; i < n; ++i) {
            QAccessibleInterface* part = QAccessible::accessibleInterface(parts_[static_cast<size_t>(i)]);
            if (part && part->rect().contains(x, y)) return part;
        }
        return nullptr;
    }

private:
    int PartCount() const {
        const Spoken* s = SpokenOf(widget());
        return s ? static_cast<int>(s->SpokenParts().size()) : 0;
    }
    // A part's interface is made the first time it is asked for and kept.
    void Grow(int n) const {
        while (static_cast<int>(parts_.size()) < n)
            parts_.push_back(QAccessible::registerAccessibleInterface(
                new PartInterface(widget(), static_cast<int>(parts_.size()))));
    }

    // Mutable because the const queries create the interfaces lazily; the destructor deletes them
    // by id.
    mutable std::vector<QAccessible::Id> parts_;
};

// Returning null for other objects lets Qt fall back to its own interfaces.
QAccessibleInterface* SpokenFactory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || !SpokenOf(w)) return nullptr;
    return new SpokenWidget(w);
}

}  // namespace

Spoken::Spoken() {
    // A function-local static runs once per process, so only the first Spoken installs the
    // factory.
    static const bool installed = [] {
        QAccessible::installFactory(SpokenFactory);
        return true;
    }();
    (void)installed;
}

void SpokenChanged(QWidget* w) {
    // Skipped when no accessibility client is active.
    if (!w || !QAccessible::isActive()) return;
    QAccessibleEvent name(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent description(w, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

void NameFor(QWidget* w, const QString& name, const QString& description) {
    if (!w) return;
    // Written only when different, so repeated calls with the same text change nothing.
    if (w->accessibleName() != name) w->setAccessibleName(name);
    if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
}

// Unlike SpokenChanged, the alert is sent whether or not accessibility is active.
void AnnounceAlert(QWidget* w) {
    if (!w) return;
    QAccessibleEvent alert(w, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace rm::ui
