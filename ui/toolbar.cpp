/*
 * Draws artwork for eight picture buttons onto a sheet that is cached per language and per screen
 * density, with three faces for each button. ToolbarStrip keeps its own canvas: DrawButton copies
 * one face from the sheet onto it, and paintEvent shows the canvas. Until DrawButton runs, the
 * canvas is plain white. Transparent ToolbarSpot children lie over the faces, turn mouse presses
 * and releases into the strip's Pressed and Released signals, and speak as buttons. shown_ records
 * each button's face, which Retranslate redraws from and the spots' descriptions read.
 */
#include "ui/toolbar.h"

#include <algorithm>

#include <QAction>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/sprite_copy.h"

namespace rm::ui {

// A screen reader hears each spot as the button its face shows.
class ToolbarSpot : public QWidget, public Spoken {
public:
    // The spot draws nothing itself: with no system background, the strip's canvas beneath shows
    // through.
    ToolbarSpot(ToolbarStrip* strip, int button) : QWidget(strip), strip_(strip), button_(button) {
        setAttribute(Qt::WA_NoSystemBackground);
        setCursor(Qt::PointingHandCursor);
    }

    QString SpokenName() const override { return ToolbarLabel(button_); }
    QString SpokenDescription() const override {
        return strip_->FaceShown(button_) == ToolbarFace::Disabled ? ToolbarStrip::tr("今は使えません") : QString();
    }
    QAccessible::Role SpokenRole() const override { return QAccessible::Button; }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // Only the first button down starts a press; the widget keeps the
        // pointer until every button is up again.
        if (e->buttons() == e->button()) emit strip_->Pressed(button_);
    }
    // Released fires only when the last button goes up: left down, right down, left up emits
    // nothing, and right up then emits Released.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->buttons() == Qt::NoButton) emit strip_->Released(button_);
    }

private:
    ToolbarStrip* strip_;
    int button_;
};

namespace {

// Faces sit 100 pixels apart in three rows 35 apart, so the last face ends at x 770 and the lowest
// row at y 99, inside the 861 x 270 sheet.
constexpr int kSheetWidth = 861;
constexpr int kSheetHeight = 270;
constexpr int kFaceWidth = 70;
constexpr int kFaceHeight = 29;
constexpr int kStripHeight = 40;
// Spots repeat every 85 pixels, so the strip's canvas is 85 × 8 = 680 pixels wide.
constexpr int kSpotPitch = 85;
constexpr int kSpotTop = 5;

struct ButtonArt {
    TextKey label;
    QColor colour;
};

// A face holds a word of a few letters: the note says so to the translator.
const std::array<ButtonArt, kToolbarButtons> kArt{{
    {RM_TEXT_NOTE("ui", "翌週", "toolbar face, 70 pixels wide"), QColor(232, 96, 32)},
    {RM_TEXT_NOTE("ui", "練習", "toolbar face, 70 pixels wide"), QColor(40, 160, 64)},
    {RM_TEXT_NOTE("ui", "試合", "toolbar face, 70 pixels wide"), QColor(32, 96, 208)},
    {RM_TEXT_NOTE("ui", "道具", "toolbar face, 70 pixels wide"), QColor(152, 64, 176)},
    {RM_TEXT_NOTE("ui", "設定", "toolbar face, 70 pixels wide"), QColor(208, 72, 128)},
    {RM_TEXT_NOTE("ui", "事務", "toolbar face, 70 pixels wide"), QColor(160, 104, 48)},
    {RM_TEXT_NOTE("ui", "選手", "toolbar face, 70 pixels wide"), QColor(16, 150, 160)},
    {RM_TEXT_NOTE("ui", "土地", "toolbar face, 70 pixels wide"), QColor(112, 144, 32)},
}};

// The outline is inset half a pixel so that, with antialiasing, the 1-pixel pen falls on pixel
// centres.
void DrawFace(QPainter& p, QRect r, const ButtonArt& art, const QString& label, ToolbarFace face) {
    const bool pressed = face == ToolbarFace::Pressed;
    const QColor base = face == ToolbarFace::Disabled ? QColor(176, 176, 176) : art.colour;
    const QRectF box = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, 7, 7);

    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    if (pressed) {
        fill.setColorAt(0, base.darker(150));
        fill.setColorAt(1, base.darker(110));
    } else {
        fill.setColorAt(0, base.lighter(150));
        fill.setColorAt(0.5, base);
        fill.setColorAt(1, base.darker(125));
    }
    p.fillPath(shape, fill);

    if (!pressed) {
        // Gloss over the upper half.
        QPainterPath gloss;
        // On a 29-high face, box runs from 0.5 to 28.5; cutting half its height (14) off the
        // bottom and 2 off the top leaves a gloss 12 pixels high.
        gloss.addRoundedRect(box.adjusted(3, 2, -3, -box.height() / 2), 5, 5);
        QColor shine(255, 255, 255, face == ToolbarFace::Disabled ? 70 : 110);
        p.fillPath(gloss, shine);
    }
    p.setPen(QPen(base.darker(pressed ? 220 : 180), 1));
    p.drawPath(shape);

    // A longer word of another language takes a smaller size rather than
    // leaving the face.
    QFont font = DisplayFont(11);
    // Starts at 16 pixels and shrinks one pixel at a time until the label fits the face less 6 (64
    // of 70); at 10 it stops and draws even if the label still overflows.
    font.setPixelSize(16);
    while (font.pixelSize() > 10 && QFontMetrics(font).horizontalAdvance(label) > r.width() - 6)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    // A pressed face moves its text one pixel down and right; the shadow is drawn one further
    // pixel off before the label goes on top.
    const QRect text = r.translated(pressed ? 1 : 0, pressed ? 1 : 0);
    if (face != ToolbarFace::Disabled) {
        p.setPen(base.darker(250));
        p.drawText(text.translated(1, 1), Qt::AlignCenter, label);
        p.setPen(pressed ? QColor(255, 255, 200) : Qt::white);
    } else {
        p.setPen(QColor(240, 240, 240));
        p.drawText(text.translated(1, 1), Qt::AlignCenter, label);
        p.setPen(QColor(128, 128, 128));
    }
    p.drawText(text, Qt::AlignCenter, label);
}

// Faces are drawn in logical coordinates onto a dense image, so each one comes out at ratio times
// its size; the white fill is what shows between faces.
QImage MakeSheet(double ratio) {
    QImage sheet = DenseImage(QSize(kSheetWidth, kSheetHeight), ratio, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < kToolbarButtons; ++i)
        for (ToolbarFace f : {ToolbarFace::Released, ToolbarFace::Pressed, ToolbarFace::Disabled})
            DrawFace(p, ToolbarFaceRect(i, f), kArt[static_cast<size_t>(i)], ToolbarLabel(i), f);
    return sheet;
}

}  // namespace

QString ToolbarLabel(int button) {
    return Shown(kArt[static_cast<size_t>(button)].label);
}

const QImage& ToolbarSheet() { return ToolbarSheet(1); }

const QImage& ToolbarSheet(double ratio) {
    // One sheet per language and ratio, drawn the first time it is asked for.
    static std::array<std::array<QImage, kSheetSteps>, 2> sheets;
    const int step = SheetStep(ratio);
    QImage& sheet = sheets[ScreenLanguage() == Language::kEnglish ? 1 : 0][static_cast<size_t>(step)];
    // The sheet is drawn at step / 4 device pixels a pixel, for example step 6 at 1.5, so ratios
    // that map to one step share one sheet.
    if (sheet.isNull()) sheet = MakeSheet(step / 4.0);
    return sheet;
}

QRect ToolbarFaceRect(int button, ToolbarFace face) {
    // Released, pressed and disabled faces sit in rows at y 0, 35 and 70; button 3's pressed face
    // is (300, 35, 70, 29).
    const int row = face == ToolbarFace::Released ? 0 : face == ToolbarFace::Pressed ? 35 : 70;
    return {100 * button, row, kFaceWidth, kFaceHeight};
}

// The ratio is read once here; the canvas and every later copy use it, not the screen's current
// density.
ToolbarStrip::ToolbarStrip(QWidget* parent)
    : QWidget(parent),
      ratio_(SheetRatio(this)),
      canvas_(DenseImage(QSize(kSpotPitch * kToolbarButtons, kStripHeight), ratio_, QImage::Format_RGB32)) {
    setFixedHeight(kStripHeight);
    canvas_.fill(Qt::white);
    shown_.fill(ToolbarFace::Released);
    for (int i = 0; i < kToolbarButtons; ++i) {
        spots_[static_cast<size_t>(i)] = new ToolbarSpot(this, i);
        spots_[static_cast<size_t>(i)]->setGeometry(kSpotPitch * i, kSpotTop, kFaceWidth, 30);
    }
}

void ToolbarStrip::DrawButton(int button, ToolbarFace face) {
    // Out-of-range buttons are ignored here, though FaceShown and Spot index without a check.
    if (button < 0 || button >= kToolbarButtons) return;
    shown_[static_cast<size_t>(button)] = face;
    const QRect from = ToolbarFaceRect(button, face);
    const QPoint to(kSpotPitch * button, kSpotTop);
    // Device pixels to device pixels: the face as drawn, never resampled.
    {
        DevicePixelPainter p(canvas_);
        // Both rectangles are scaled by the same ratio_ the canvas was made with, so the copy
        // moves device pixels one to one.
        CopyPlain(*p, QRect(DevicePoint(to, ratio_), DeviceRect(from, ratio_).size()), ToolbarSheet(ratio_),
                  DeviceRect(from, ratio_));
    }
    update(QRect(to, from.size()));
    // A spot's spoken description depends on its face, so assistive tools are told it changed.
    SpokenChanged(spots_[static_cast<size_t>(button)]);
}

void ToolbarStrip::Retranslate() {
    // Each face is copied again from the sheet that ToolbarSheet picks for the current language.
    for (int i = 0; i < kToolbarButtons; ++i) DrawButton(i, shown_[static_cast<size_t>(i)]);
}

void ToolbarStrip::SetActions(const std::array<QAction*, kToolbarButtons>& actions) {
    for (size_t i = 0; i < actions.size(); ++i) {
        QAction* a = actions[i];
        ToolbarSpot* spot = spots_[i];
        // The tip is copied now and again on each change of the action; the spot is the
        // connection's context, so the link ends when the spot is destroyed.
        spot->setToolTip(a->toolTip());
        connect(a, &QAction::changed, spot, [a, spot] { spot->setToolTip(a->toolTip()); });
    }
}

QWidget* ToolbarStrip::Spot(int button) const { return spots_[static_cast<size_t>(button)]; }

void ToolbarStrip::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), Qt::white);
    // The canvas at its own density covers the strip pixel for pixel; the
    // painter keeps to the region asked for.
    p.drawImage(QPoint(0, 0), canvas_);
}

}  // namespace rm::ui
