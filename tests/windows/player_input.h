// What a player's hands do in a window test: type into a field through the
// input method, press a button of the toolbar.
#pragma once

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "ui/main_window.h"
#include "ui/toolbar.h"

namespace rm::test {

// What an input method hands over when the player has typed and confirmed.
inline void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(edit, &commit);
}

inline void PressToolbar(ui::MainGameWIn* frame, int button) {
    QWidget* spot = frame->Toolbar()->Spot(button);
    QTest::mousePress(spot, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(spot, Qt::LeftButton, {}, QPoint(10, 10));
}

}  // namespace rm::test
