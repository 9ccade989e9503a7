// Small pieces the player and match windows share: grade letters in their
// colours, coloured text and plain-colour backgrounds.
#pragma once

#include <array>

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <string>

#include "core/text.h"
#include "players/team_queries.h"
#include "ui/screen_text.h"

namespace rm::ui {

inline QString Qs(const std::string& s) { return QString::fromStdString(s); }
// A text of the rules in the screen's language, as a label shows it.
inline QString Qs(const Text& t) { return ScreenText(t); }

inline void SetBackground(QWidget* w, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The grade scale of the ability bars (one pixel a level): where each letter
// E to S begins, as SkillGrade grades, and the letters over those marks.
inline constexpr std::array<int, 6> kGradeMarks{50, 80, 120, 150, 200, 250};
inline constexpr std::array<const char*, 6> kGradeMarkLetters{"E", "D", "C", "B", "A", "S"};
// A bar and the grey field it grows over.
inline const QColor kBarColour(128, 255, 128);
inline const QColor kBarFieldColour(224, 224, 224);

// Captions of the six abilities (levels 1..6) and the three match ratings.
inline constexpr std::array<TextKey, 6> kAbilityCaptions{
    RM_TEXT("ui", "スタミナ"), RM_TEXT("ui", "パワー"),   RM_TEXT("ui", "技術"),
    RM_TEXT("ui", "敏捷"),     RM_TEXT("ui", "ショット"), RM_TEXT("ui", "ボレー")};
// The same in the short forms of narrow places (a small radar chart).
inline constexpr std::array<TextKey, 6> kShortAbilityCaptions{
    RM_TEXT_NOTE("ui", "スタミナ", "short"), RM_TEXT_NOTE("ui", "パワー", "short"),
    RM_TEXT_NOTE("ui", "技術", "short"),     RM_TEXT_NOTE("ui", "敏捷", "short"),
    RM_TEXT_NOTE("ui", "ショット", "short"), RM_TEXT_NOTE("ui", "ボレー", "short")};
inline constexpr std::array<TextKey, 3> kRatingCaptions{RM_TEXT("ui", "サーブ"), RM_TEXT("ui", "ストローク"),
                                                        RM_TEXT("ui", "粘り")};

// Letters keep their colours, but the light ones (A's cyan, 契約's green)
// vanish on the pale grounds and on the selection bar: such a text is drawn
// on a dark chip that hugs it, the others straight on the ground.
inline const QColor kLightLetterChip(32, 40, 64);
bool IsLightLetterColour(QColor c);
void SetLetterColour(QLabel* label, QColor colour);

// A grade letter in its colour.
inline void ShowGrade(QLabel* label, const std::string& grade) {
    label->setText(Qs(grade));
    SetLetterColour(label, ToQColor(GradeColor(grade)));
}

// The same, named for a screen reader by what it grades ("Stamina: grade B"),
// since the letter alone says nothing.
void ShowGrade(QLabel* label, const std::string& grade, TextKey what);
// What a coach's grade letter grades.
inline constexpr TextKey kCoachAbility = RM_TEXT("ui", "コーチの能力");
// The player list's last column: the position's speciality.
inline constexpr TextKey kSpecialityCaption = RM_TEXT("ui", "ショット/ボレー");

}  // namespace rm::ui
