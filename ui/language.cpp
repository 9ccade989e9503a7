/*
 * Keeps the screen language and the installed translators in file-level state. UseLanguage first
 * loads the new catalogue, and only after that succeeds does it remove the old translators and
 * install the new ones. Shown renders a Text through QCoreApplication::translate in the current
 * language.
 */
#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace rm::ui {

namespace {

// This is the language in effect until UseLanguage succeeds.
Language screenLanguage = Language::kJapanese;
// An empty folder means the built-in resource catalogues.
QString catalogueFolder;
// Owned by the application, so they go with it.
QPointer<QTranslator> gameCatalogue;
QPointer<QTranslator> qtOwn;

QString CatalogueName(Language l) { return QStringLiteral("rallymoor_") + QString::fromLatin1(LanguageCode(l)); }

QLocale LocaleOf(Language l) {
    return l == Language::kEnglish ? QLocale(QLocale::English, QLocale::UnitedStates)
                                   : QLocale(QLocale::Japanese, QLocale::Japan);
}

// A null pointer is skipped. Deleting the translator also nulls the QPointer.
void Remove(QPointer<QTranslator>& t) {
    if (!t) return;
    QCoreApplication::removeTranslator(t);
    delete t.data();
}

}  // namespace

QString BuiltInCatalogues() { return QStringLiteral(":/translations"); }

void SetCatalogueFolder(const QString& folder) { catalogueFolder = folder; }

bool UseLanguage(Language l) {
    if (catalogueFolder.isEmpty()) catalogueFolder = BuiltInCatalogues();
    auto* catalogue = new QTranslator(QCoreApplication::instance());
    // Japanese skips loading entirely. A failed load returns false before any state changes.
    if (l != Language::kJapanese && !catalogue->load(CatalogueName(l), catalogueFolder)) {
        delete catalogue;
        return false;
    }
    // The old translators are removed only after the new catalogue has loaded.
    Remove(gameCatalogue);
    Remove(qtOwn);
    screenLanguage = l;
    // Qt's own buttons and dialogs (the colour of a file dialog, a message
    // box's buttons) in the same language, when the system has them.
    auto* qt = new QTranslator(QCoreApplication::instance());
    // The "_" prefix lets QTranslator try locale-specific file names and then shorter ones. If
    // none is found, Qt's own texts just stay untranslated.
    if (qt->load(LocaleOf(l), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        qtOwn = qt;
    } else {
        delete qt;
    }
    if (l == Language::kJapanese) {
        // Japanese needs no catalogue, so the translator made above goes unused.
        delete catalogue;
    } else {
        QCoreApplication::installTranslator(catalogue);
        gameCatalogue = catalogue;
    }
    return true;
}

Language ScreenLanguage() { return screenLanguage; }

QString Shown(const Text& t) {
    // Render calls back for each marked text to fetch its translated sentence.
    return QString::fromStdString(Render(t, screenLanguage, [](const Text& marked) {
        return QCoreApplication::translate(marked.Context(), marked.Source().c_str(), marked.Note()).toStdString();
    }));
}

}  // namespace rm::ui
