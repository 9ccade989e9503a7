// What the tests of windows in English look for: a character of Japanese
// writing in a text a player reads.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace rm::test {

// Hiragana, katakana, CJK ideographs and their punctuation, and the
// full-width forms.
inline bool IsJapanese(char32_t u) {
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x31F0 && u <= 0x31FF) || (u >= 0x3400 && u <= 0x4DBF) ||
           (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

inline bool HasJapanese(const QString& s) {
    for (char32_t u : s.toUcs4())
        if (IsJapanese(u)) return true;
    return false;
}

// Every text of a window and its children that holds Japanese: captions,
// labels, buttons, group titles and the items of its lists to choose from.
inline QStringList JapaneseShown(const QWidget* w) {
    QStringList found;
    auto check = [&found](const QString& s) {
        if (HasJapanese(s)) found << s;
    };
    check(w->windowTitle());
    for (const QWidget* c : w->findChildren<QWidget*>()) check(c->windowTitle());
    for (const QLabel* l : w->findChildren<QLabel*>()) check(l->text());
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) check(b->text());
    for (const QGroupBox* g : w->findChildren<QGroupBox*>()) check(g->title());
    for (const QComboBox* c : w->findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i) check(c->itemText(i));
    return found;
}

}  // namespace rm::test
