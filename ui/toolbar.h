// The frame's strip of eight picture buttons (ButtonSpase) and their artwork.
#pragma once

#include <array>

#include <QImage>
#include <QWidget>

#include "ui/accessibility.h"

class QAction;

namespace rm::ui {

enum class ToolbarFace { Released, Pressed, Disabled };

constexpr int kToolbarButtons = 8;

// The artwork sheet, 861 x 270: button i has its released face at (100 i, 0),
// its pressed face at (100 i, 35) and a greyed face at (100 i, 70), 70 x 29
// each, labelled in the screen's language.
const QImage& ToolbarSheet();
// The same sheet drawn for a screen of `ratio` device pixels a pixel (see
// SheetRatio), so the buttons stay sharp on a dense screen; its places are
// the same, times the ratio.
const QImage& ToolbarSheet(double ratio);
// A face's label in the screen's language.
QString ToolbarLabel(int button);
QRect ToolbarFaceRect(int button, ToolbarFace face);

class ToolbarSpot;

// ButtonSpase: 40 pixels high, white, keeps what is drawn on it. Over it lie
// the hot spots BottunSwich(0..7), spot i at (85 i, 5), 70 x 30.
class ToolbarStrip : public QWidget, public Spoken {
    Q_OBJECT

public:
    explicit ToolbarStrip(QWidget* parent = nullptr);

    // Copies one face of button i to (85 i, 5) and repaints.
    void DrawButton(int button, ToolbarFace face);
    QWidget* Spot(int button) const;
    ToolbarFace FaceShown(int button) const { return shown_[static_cast<size_t>(button)]; }
    // Draws the faces shown again, from the sheet of the screen's language.
    void Retranslate();
    // The action each button is: its tip is the button's.
    void SetActions(const std::array<QAction*, kToolbarButtons>& actions);

    QString SpokenName() const override { return tr("ツールバー"); }
    QAccessible::Role SpokenRole() const override { return QAccessible::ToolBar; }

signals:
    void Pressed(int button);
    // The release that ends a press on the spot, wherever the pointer then is.
    void Released(int button);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double ratio_ = 1;
    QImage canvas_;
    std::array<ToolbarSpot*, kToolbarButtons> spots_{};
    std::array<ToolbarFace, kToolbarButtons> shown_{};
};

}  // namespace rm::ui
