// The language the windows speak, and how a text of the rules reaches them in
// it. Japanese is the game's own and needs no catalogue; English is the game's
// catalogue `rallymoor_en.qm` (built from translations/en/*.ts and carried in
// the program as a resource) together with Qt's own translation for its
// buttons and dialogs.
#pragma once

#include <QString>

#include "core/language.h"
#include "core/text.h"

namespace rm::ui {

// Where the program's own catalogues are: its resources.
QString BuiltInCatalogues();

// Where UseLanguage finds the catalogues: BuiltInCatalogues() unless set (a
// test may load its build's files instead).
void SetCatalogueFolder(const QString& folder);

// Installs the language's translations in the application and makes it the
// language texts are shown in; every window is told (QEvent::LanguageChange).
// A language whose catalogue is missing is not taken: the windows keep their
// language and the answer is false.
bool UseLanguage(Language l);
Language ScreenLanguage();

// A text of the rules in the screen's language, CR LF kept: the sentence
// from the catalogue, its places filled with the arguments in that language.
QString Shown(const Text& t);

}  // namespace rm::ui
