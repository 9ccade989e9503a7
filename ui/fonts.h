// The game's two faces: a bold Gothic for messages and questions, a display
// face for most windows. The faces the game was drawn with are used when the
// system has them; otherwise a Japanese face of the system, so no text ever
// shows as empty boxes.
#pragma once

#include <functional>

#include <QFont>
#include <QString>

class QLabel;

namespace rm::ui {

inline const QString kGothicFace = QStringLiteral("HGS創英角ｺﾞｼｯｸUB");
inline const QString kDisplayFace = QStringLiteral("HGP創英角ﾎﾟｯﾌﾟ体");

// The first of the wanted face and the system's Japanese faces that is installed.
QString JapaneseFamily(const QString& wanted);

// Widgets that set no font of their own show Japanese in one face too: the
// application's font, at the desktop's size.
void UseJapaneseFaceByDefault();

// Messages and questions.
QFont GothicFont(qreal pointSize);
// Titles, labels and buttons of most windows. The pop face is heavy by
// itself; a stand-in face is made bold to come closer to it.
QFont DisplayFont(qreal pointSize);
// Shows a text in the display face at `pointSize`, or at the largest size
// down to `smallest` (in quarter points) at which its widest line is no
// wider than the label: for amounts that can grow past the room kept for
// them, and for texts of another language in a window sized for Japanese.
void ShowWithin(QLabel* label, const QString& text, qreal pointSize, qreal smallest);
// `font` made smaller a quarter point at a time, never below `smallest`,
// until `fits` holds of it: how a label's text takes a smaller type.
QFont ShrunkUntil(QFont font, qreal smallest, const std::function<bool(const QFont&)>& fits);
// A column's heading, centred over `width` pixels: `font`, or smaller down
// to `smallest`, until it leaves a quarter of its size free on each side,
// so that headings of neighbouring columns never run into one another.
QFont HeadingFont(const QFont& font, qreal smallest, const QString& heading, int width);

// The display face at the weight asked, stand-in or not: the practice and
// player windows set plain captions beside bold grade letters, and a stand-in
// made bold throughout would blur that difference.
QFont DisplayFaceFont(qreal pointSize, bool bold = false);

}  // namespace rm::ui
