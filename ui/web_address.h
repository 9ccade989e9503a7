// The maker's pages, opened in the player's browser from the menu "ＨＰ" and
// the about box.
#pragma once

#include <QString>

#include "core/game.h"

namespace rm::ui {

inline const QString kHomePageAddress = QStringLiteral("https://example.com/rallymoor");
inline const QString kSparePageAddress = QStringLiteral("https://example.org/rallymoor");

// The message when no browser would open: the address, so the player can
// type it into one.
std::string BrowserFailedText(const QString& address);

// Opens the address; when the system cannot, says so. True when it opened.
bool OpenWebAddress(Game& g, const QString& address);

}  // namespace rm::ui
