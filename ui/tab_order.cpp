#include "ui/tab_order.h"

#include <QWidget>
#include <algorithm>
#include <vector>

namespace rm::ui {

namespace {
// Controls whose tops lie this close count as one row: labels and buttons of
// one line are rarely aligned to the pixel.
constexpr int kRowSlack = 10;

struct Placed {
    QWidget* w;
    QPoint at;
};
}  // namespace

void OrderTabsByLayout(QWidget* window) {
    std::vector<Placed> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
        if (!w->isVisibleTo(window)) continue;
        controls.push_back({w, w->mapTo(window, QPoint(0, 0))});
    }
    std::stable_sort(controls.begin(), controls.end(),
                     [](const Placed& a, const Placed& b) { return a.at.y() < b.at.y(); });
    // Rows in reading order, then left to right within each row.
    for (size_t first = 0; first < controls.size();) {
        size_t end = first + 1;
        while (end < controls.size() && controls[end].at.y() - controls[first].at.y() <= kRowSlack) ++end;
        std::stable_sort(controls.begin() + first, controls.begin() + end,
                         [](const Placed& a, const Placed& b) { return a.at.x() < b.at.x(); });
        first = end;
    }
    for (size_t i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1].w, controls[i].w);
}

}  // namespace rm::ui
