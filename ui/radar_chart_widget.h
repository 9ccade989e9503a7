// The hexagonal radar chart of six abilities. Drawn in chart units
// (2400 x 2400, 1/1440 inch) scaled to whatever size the widget is given, so
// the windows that hold a smaller chart get the same picture.
#pragma once

#include <array>
#include <optional>

#include <QWidget>

#include "players/radar_chart.h"
#include "ui/accessibility.h"
#include "ui/painted_texts.h"

namespace rm::ui {

// A screen reader hears the six levels it draws, with their grades.
class HexaGraph : public QWidget, public Spoken, public PaintsTexts {
    Q_OBJECT

public:
    explicit HexaGraph(QWidget* parent = nullptr);

    // Levels in the order stamina, power, technique, agility, shot, volley.
    void MakeGraph(int16_t stamina, int16_t power, int16_t technique, int16_t agility, int16_t shot,
                   int16_t volley);
    void MakeGraph(const AbilityLevels& levels);

    // End points of the value lines Lines(0..5), in chart units.
    const std::array<RadarPoint, 6>& Lines() const { return corners_; }

    QSize sizeHint() const override { return {160, 160}; }
    // The six captions as they are painted.
    std::vector<PaintedText> PaintedTexts() const override;

    QString SpokenName() const override;
    QString SpokenDescription() const override;
    QAccessible::Role SpokenRole() const override { return QAccessible::Chart; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Layout;
    Layout MakeLayout() const;
    Layout MakeLayout(double fontPx) const;

    std::array<RadarPoint, 6> corners_;
    std::optional<AbilityLevels> levels_;
};

}  // namespace rm::ui
