// The office, the sponsor window and the item shop in English: every page
// they can show fits its controls and holds no Japanese, in the states the
// fit walk never reaches (each level, each item, each sponsor and its mark,
// a kept and a missed standing condition), and the sentences rebuilt with
// places read in English order.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "core/record_codes.h"
#include "office/windows/item_shop_window.h"
#include "office/windows/sponsor_window.h"
#include "office/windows/office_window.h"
#include "japanese_shown.h"
#include "opening_screen.h"
#include "text_fit.h"
#include "ui/language.h"

using namespace rm;
using rm::test::HasJapanese;
using namespace rm::ui;

namespace {

constexpr int16_t kApril = 13, kMay = 17;

// What does not fit (of a window shown), and every Japanese text shown but the plans of the
// coming weeks, which are the match calendar's texts.
QStringList Faults(const QWidget* w, const QString& state) {
    QStringList found = rm::test::TextsThatDoNotFit(w);
    auto check = [&](const QString& s) {
        if (HasJapanese(s)) found << state + QStringLiteral(": Japanese 「%1」").arg(s);
    };
    check(w->windowTitle());
    const auto* office = qobject_cast<const ZimuWin*>(w);
    auto isPlan = [office](const QLabel* l) {
        return office &&
               std::find(office->YoteiGyouzi.begin(), office->YoteiGyouzi.end(), l) != office->YoteiGyouzi.end();
    };
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (!isPlan(l)) check(l->text());
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) check(b->text());
    for (const QGroupBox* g : w->findChildren<QGroupBox*>()) check(g->title());
    return found;
}

// Each fault on a line of its own, then the count.
void ExpectNone(const QStringList& faults) {
    for (const QString& f : faults) qWarning().noquote() << f;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
}

}  // namespace

class OfficeEnglishTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::OpenedGame> opened;
    SaveData& S() { return opened->game.Saves; }
    AppContext& App() { return opened->app; }

private slots:
    void init() {
        QVERIFY(UseLanguage(Language::kEnglish));
        opened = std::make_unique<test::OpenedGame>(3, "rm_office_english");
        S().Level = 1;
        S().Shikin = 3000;
        S().Wilds.DateData = kApril;
    }
    void cleanup() {
        opened.reset();
        UseLanguage(Language::kJapanese);
    }

    void officeInEveryState() {
        QStringList faults;
        for (int16_t level = 1; level <= 5; ++level) {
            S().Level = level;
            ZimuWin w(App());
            w.show();
            faults << Faults(&w, QStringLiteral("level %1").arg(level));
        }
        // A missed condition (×) beside a kept one (○), in April and in May.
        S().Sponsors[6].Agreed = kTrue;
        S().Sponsors[5].Agreed = kTrue;
        S().Sponsors[5].ClearPromise = kTrue;
        for (int16_t week : {kApril, kMay}) {
            S().Wilds.DateData = week;
            ZimuWin w(App());
            w.show();
            faults << Faults(&w, QStringLiteral("two sponsors, week %1").arg(week));
            QCOMPARE(w.Abouts[0]->text(),
                     QStringLiteral("Income ¥500M\nStanding condition  ×\nJapan last 4\nPenalty ¥100M"));
            QCOMPARE(w.Abouts[1]->text(),
                     QStringLiteral("Income ¥300M\nStanding condition  ○\nKanto Select last 4\nPenalty ¥50M"));
            QCOMPARE(w.Spon[0]->text(), week == kApril ? QStringLiteral("Cancel") : QStringLiteral("View"));
        }
        S().Sponsors[7].Agreed = kTrue;
        ZimuWin w(App());
        w.show();
        faults << Faults(&w, QStringLiteral("the hidden sponsor"));
        QCOMPARE(w.SNames[0]->text(), QStringLiteral("Zelcanore"));
        ExpectNone(faults);
    }

    void everySponsorPage() {
        S().Sponsors[1].ContactBasis = kTrue;
        S().Sponsors[1].Agreed = kTrue;  // Signed
        S().Sponsors[4].ContactBasis = kTrue;  // Open
        SelectSponWin w(App());
        w.show();
        QStringList faults;
        for (int n = 1; n <= kBrowsableSponsors; ++n) {
            w.SetSponNum(n);
            faults << Faults(&w, QStringLiteral("sponsor %1").arg(n));
        }
        ExpectNone(faults);
        w.SetSponNum(4);
        QCOMPARE(w.windowTitle(), QStringLiteral("Sponsors - condition met"));
        QCOMPARE(w.Zumi->text(), QStringLiteral("Open"));
        QCOMPARE(w.Keiyakukinn->text(), QStringLiteral("¥100M/year"));

        // The sponsor's name stands where the English sentence puts it.
        w.Command3->click();
        QCOMPARE(Shown(opened->screen.texts.at(0)), QStringLiteral("Sign a contract\r\nwith Hagino Sports?"));
    }

    void everyItem() {
        S().Wilds.Tenant[0] = kShop;
        S().Items[kLighting] = kItemOwned;
        ItemsWin w(App());
        w.show();
        QStringList faults;
        for (int item = 0; item < kItemCount; ++item) {
            w.ShowItem(item);
            faults << Faults(&w, QStringLiteral("item %1").arg(item));
        }
        ExpectNone(faults);
        w.ShowItem(kLighting);
        QCOMPARE(w.Gaku->text(), QStringLiteral("Price ¥10M"));
        QCOMPARE(w.HaveOr->text(), QStringLiteral("Owned"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetCatalogueFolder(QStringLiteral(RALLYMOOR_BUILD_TRANSLATIONS));
    OfficeEnglishTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "office_english_test.moc"
