// The game's help page, opened in the player's browser from the menu "ＨＰ"
// and the about box. The page is a file installed with the program; no
// address outside the player's machine is ever opened.
#pragma once

#include <QString>

#include "core/game.h"
#include "core/language.h"

namespace rm::ui {

// The help page of a language: help/index.html in Japanese, the game's own,
// help/index.en.html in English.
QString HelpPageName(Language l);
// Where the help page of the language lies for the program in programDir:
// beside it in a build or a portable copy, in share/ of an installed program;
// the Japanese page where the language has none. Empty when neither place has
// a page.
QString HelpPageFile(const QString& programDir, Language l);
// The page of the screen's language.
QString HelpPageFile();
// The page as an address a browser opens (file://…), or its expected place
// when it is missing, so a message can name it.
QString HelpPageAddress();

// The message when no browser would open: the address, so the player can
// type it into one.
Text BrowserFailedText(const QString& address);

// Opens the address; when the system cannot, says so. True when it opened.
bool OpenWebAddress(Game& g, const QString& address);
// Opens the help page, or says where it should be.
bool OpenHelpPage(Game& g);

}  // namespace rm::ui
