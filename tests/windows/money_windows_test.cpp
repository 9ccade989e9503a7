// The windows of the season's money: the office and the sponsor window, the
// item shop, the scouts, the two player lists, the camp and study abroad.
// What each shows, what it enables and what it refuses; questions are
// answered by the scripted screen, windows open for real from the game's
// window table.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "../rules/scripted_screen.h"
#include "letter_ground.h"
#include "opening_screen.h"
#include "core/record_codes.h"
#include "core/save_files.h"
#include "office/windows/item_shop_window.h"
#include "office/windows/sponsor_window.h"
#include "office/windows/office_window.h"
#include "players/team_queries.h"
#include "players/windows/camp_abroad_windows.h"
#include "ui/click_label.h"
#include "ui/radar_chart_widget.h"
#include "players/windows/player_list_window.h"
#include "players/windows/scout_windows.h"
#include "shell/window_catalogue.h"
#include "ui/window_registry.h"

using namespace rm;
using namespace rm::ui;

namespace {

using test::OpeningScreen;

// Turns a UTF-8 source literal into a QString, so that the Japanese strings expected by the tests
// compare equal to the window texts.
QString U(const char* s) { return QString::fromUtf8(s); }
// Turns the std::string texts recorded by the scripted screen, and the player names from the game
// core, into QString for QCOMPARE.
QString Q(const std::string& s) { return QString::fromStdString(s); }
// Reads the text colour from the widget's palette. The colour assertions therefore check what the
// windows set in the palette, and the same colour set by other means would not show here.
QColor Fore(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
QColor Back(const QWidget* w) { return w->palette().color(QPalette::Window); }

// Runs `answer` on the next modal window that opens.
void OnNextModal(std::function<void(QWidget*)> answer) {
    // A zero-delay single shot fires only once the event loop runs again. When the next line of
    // the test clicks a button that runs a modal window's event loop, the answer runs inside that
    // modal, while the click has not yet returned. It must therefore be armed before that click.
    QTimer::singleShot(0, [answer] {
        QWidget* w = QApplication::activeModalWidget();
        // QVERIFY returns from this lambda only, not from the test slot. A missing modal is
        // recorded as a failure, and the click that was meant to open it still returns.
        QVERIFY(w);
        answer(w);
    });
}

// DateData steps four to a month and 48 to a season, as the tests below use it: kMay is kApril +
// 4, kApril + 48 + 40 is February of season 2, and kApril + 2 × 48 + 17 is August of season 3.
constexpr int16_t kApril = 13, kMay = 17;

}  // namespace

// Qt Test runs each private slot as one test, with init() before each. Every test therefore gets a
// freshly opened game, and the recorded messages and questions start empty.
class MoneyWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::OpenedGame> opened;
    OpeningScreen* screen = nullptr;
    Game* game = nullptr;
    AppContext* app = nullptr;

    // Shorthand for the save data that the windows read and write. Tests change it and then call
    // Display() or open a new window to see the change.
    SaveData& S() { return game->Saves; }
    // Text of the i-th informational message the scripted screen received, counted from the start
    // of the current test.
    QString Said(size_t i) { return Q(screen->messages.at(i).text); }
    // Text of the i-th yes/no question. Answers are taken in order from screen->answers, so the
    // index matches the order in which the clicks asked.
    QString Asked(size_t i) { return Q(screen->questions.at(i).text); }

    // A team of n players: slot i has names i + 1, is 21, and its salary is
    // 100 × (i + 1); the odd slots are net players.
    void Team(int n) {
        // Clears every slot first, so a smaller team replaces the one set up by init(). For
        // example, Team(2) after Team(6) leaves slots 2 to 5 empty.
        for (auto& p : S().Players) p = TennisPlayer{};
        for (int i = 0; i < n; ++i) {
            TennisPlayer& p = S().Players[static_cast<size_t>(i)];
            p.NameNum = {static_cast<int16_t>(i + 1), static_cast<int16_t>(i + 1)};
            p.Age = -20;  // 21 in season 1
            // Point[7] is i % 2, so slots 1, 3, 5… are net players. Point[5] (160) and Point[6]
            // (250) are the strokes the lists show for baseline and net players.
            p.Point = {150, 30, 60, 90, 130, 160, 250, static_cast<int16_t>(i % 2), 0};
            p.Skill[0] = 200;
            // Salaries of 100, 200, 300… The list titles depend on this: nine players sum to 4500,
            // and slots 1 to 5 sum to 2000.
            p.PaySlary = 100 * (i + 1);
        }
    }

    // Fills the first n scout candidates. Their names start at 40/50, they are 18, and their
    // salaries are 1000 × (i + 1), so candidates 0, 1 and 2 cost 1000, 2000 and 3000.
    void Candidates(int n) {
        for (int i = 0; i < n; ++i) {
            TennisPlayer& p = S().SkautPlayer[static_cast<size_t>(i)];
            p.NameNum = {static_cast<int16_t>(40 + i), static_cast<int16_t>(50 + i)};
            p.Age = -17;  // 18 in season 1
            // The grades the tests expect from these points are 210 → A, 160 → B, 125 → C, 85 → D,
            // 55 → E and 40 → F. A 250 elsewhere gives S.
            p.Point = {200, 210, 160, 125, 85, 55, 40, 0, 10};
            p.Skill[0] = 200;
            p.PaySlary = 1000 * (i + 1);
        }
    }

private slots:
    // Base state for every test: level 1, funds of 3000, April of season 1, and six players from
    // Team(6).
    void init() {
        opened = std::make_unique<test::OpenedGame>(7, "rm_money_windows");
        screen = &opened->screen;
        game = &opened->game;
        app = &opened->app;
        S().Level = 1;
        S().Shikin = 3000;
        S().Wilds.DateData = kApril;
        Team(6);
    }

    // ---- the office ----

    void officeShowsTheClub() {
        S().Level = 3;
        // Salaries 100 + 200, plus the one hired coach's 700, make the 1000 expected under
        // kSalaries.
        Team(2);  // salaries 100 and 200
        S().Coaches[4].PaySlary = 700;
        S().Coaches[4].Elects = kTrue;
        // Elects is not set, so this large salary must stay out of the 1000.
        S().Coaches[5].PaySlary = 9000;  // not hired: not counted
        // One indoor court (20 a month) and one outdoor court (5 a month) give 25 × 12 = 300, the
        // yearly upkeep expected below.
        S().CoatData[0].CoatKind = kIndoorCourt;    // 20 a month
        S().CoatData[3].CoatKind = kOutdoorCourt;   // 5 a month
        S().Wilds.TennantYuchi = 1500;
        S().Shikin = 750;
        S().Lasts.LastM = 1000;
        S().Lasts.LastY = 500;
        S().Wilds.DateData = kApril + 1;  // camp choice two weeks on
        ZimuWin w(*app);
        QCOMPARE(w.windowTitle(), U("監督室"));
        QCOMPARE(w.Lvs->text(), U("Lv.3"));
        QCOMPARE(w.Lvs1->text(), U("Lv.4になるための条件\nチーム人数10人以上で\n日本選手権優勝"));
        QCOMPARE(w.Salas[kBudget]->text(), U("8000万円"));
        QCOMPARE(w.Salas[kSalaries]->text(), U("1000万円"));
        QCOMPARE(w.Salas[kUpkeep]->text(), U("300万円"));
        QCOMPARE(w.Salas[kTenantCost]->text(), U("1500万円"));
        // The expected figures match funds less LastM (750 − 1000 = −250, shown red) and funds
        // less LastY (750 − 500 = 250, shown black).
        QCOMPARE(w.MS->text(), U("-250万円"));
        QCOMPARE(Fore(w.MS), QColor(255, 0, 0));
        QCOMPARE(w.YS->text(), U("250万円"));
        QCOMPARE(Fore(w.YS), QColor(0, 0, 0));
        QCOMPARE(w.YoteiGyouzi[0]->text(), U("試合予定なし\nなし"));
        QCOMPARE(w.YoteiGyouzi[2]->text(), U("試合予定なし\n合宿地決定"));
        // The window does not watch the save data. After a diary entry is changed, Display() must
        // be called before the first schedule label shows the tournament.
        S().DiaryCell(kApril + 1).Kind = 11;
        w.Display();
        QCOMPARE(w.YoteiGyouzi[0]->text().section('\n', 0, 0), U("春季大会"));
        QVERIFY(w.Command1->isDefault());
        bool framed = false;
        for (QGroupBox* f : w.findChildren<QGroupBox*>())
            framed |= f->title() == U("スポンサー-スポンサーは4月のみ契約できます。");
        QVERIFY(framed);
    }

    // The forecast under the balances: in words as well as red, and a debt of
    // billions still within its labels; the upkeep frame says per season, as
    // its twelve months of upkeep and the season's tenant are.
    void officeForecastsTheSeasonEnd() {
        ZimuWin w(*app);
        bool perSeason = false;
        for (QGroupBox* f : w.findChildren<QGroupBox*>()) perSeason |= f->title() == U("維持費・誘致費用/年");
        QVERIFY(perSeason);
        QCOMPARE(w.forecastLine->text(), U("このままなら年度末に\n破産しません。"));
        QCOMPARE(Fore(w.forecastFunds), QColor(0, 0, 0));

        // A debt near the int32 limit checks that the forecast stays in red and that each line of
        // each forecast label still fits its label's pixel width.
        S().Shikin = -999999999;
        w.Display();
        QVERIFY(w.forecastFunds->text().endsWith(U(" 破産")));
        QCOMPARE(Fore(w.forecastFunds), QColor(255, 0, 0));
        QCOMPARE(Fore(w.forecastBalance), QColor(255, 0, 0));
        QVERIFY(w.forecastLine->text().startsWith(U("年度末までにあと")));
        QCOMPARE(Fore(w.forecastLine), QColor(255, 0, 0));
        // Each line is measured separately with the label's own font, because the labels wrap at
        // '\n'.
        for (QLabel* l : {w.forecastFunds, w.forecastBalance, w.forecastLine})
            for (const QString& line : l->text().split('\n'))
                QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(line) <= l->width(), qPrintable(line));
    }

    // Sponsor places are filled with the highest-numbered contracted sponsor first. Freeing a
    // place moves the remaining sponsor up.
    void sponsorPlacesFillFromTheTop() {
        // Free places: なし, nothing earned, a 契約 button that shows sponsor 1.
        {
            ZimuWin w(*app);
            for (int b = 0; b < kSponsorPlaces; ++b) {
                QCOMPARE(w.SNames[b]->text(), U("なし"));
                QCOMPARE(w.Abouts[b]->text(), U("収入 0円\n常守条件\nなし\n違約金 0円"));
                QCOMPARE(w.Spon[b]->text(), U("契約"));
                QVERIFY(w.Spon[b]->isEnabled());
            }
            int shown = 0;
            // Armed before the click that opens the sponsor window modally. The lambda records
            // which sponsor it starts on and closes it with Command4.
            OnNextModal([&](QWidget* m) {
                auto* spon = qobject_cast<SelectSponWin*>(m);
                QVERIFY(spon);
                shown = spon->SponNum();
                spon->Command4->click();
            });
            w.Spon[1]->click();
            // An empty place opens the sponsor window at sponsor 1, whichever place was clicked.
            QCOMPARE(shown, 1);
        }
        // Sponsors 2 and 5: the higher number takes place 1.
        S().Sponsors[2].Agreed = kTrue;
        S().Sponsors[5].Agreed = kTrue;
        S().Sponsors[5].ClearPromise = kTrue;
        {
            ZimuWin w(*app);
            QCOMPARE(w.SNames[0]->text(), U("今井食品"));
            QCOMPARE(w.Abouts[0]->text(), U("収入 3億0000万円\n常守条件  ○\n関東大会ベスト４\n違約金 5000万円"));
            QCOMPARE(w.SNames[1]->text(), U("山岡自動車"));
            QCOMPARE(w.Abouts[1]->text(), U("収入 3000万円\n常守条件\nなし\n違約金 0円"));
            QCOMPARE(w.Spon[0]->text(), U("解約"));
            QCOMPARE(w.Spon[1]->text(), U("解約"));
            S().Sponsors[5].ClearPromise = kFalse;
            w.Display();
            QCOMPARE(w.Abouts[0]->text().section('\n', 1, 1), U("常守条件  ×"));

            // Cancelling asks; no keeps the contract, yes ends it and the
            // place is free at once.
            screen->answers = {false, true};
            w.Spon[0]->click();
            QVERIFY(S().Sponsors[5].Agreed);
            w.Spon[0]->click();
            QVERIFY(!S().Sponsors[5].Agreed);
            QCOMPARE(screen->questions.size(), size_t(2));
            QCOMPARE(Asked(0), U("現在のスポンサーを解約しますか？"));
            QCOMPARE(Q(screen->questions[0].caption), U("スポンサー解約"));
            QCOMPARE(screen->questions[0].fontSize, 12);
            // With sponsor 5 gone, sponsor 2 moves up to place 0 and place 1 reads なし again.
            QCOMPARE(w.SNames[0]->text(), U("山岡自動車"));
            QCOMPARE(w.SNames[1]->text(), U("なし"));
        }
        // In May the contracted place is only viewed: its sponsor's page,
        // where signing is refused with the April message.
        S().Wilds.DateData = kMay;
        // In May, sponsor 3 holds place 0, so its button reads 閲覧 and opens sponsor 3. SponTag(1)
        // being 0 marks place 1 as empty.
        S().Sponsors[2].ContactBasis = kTrue;
        S().Sponsors[2].Agreed = kFalse;
        S().Sponsors[3].ContactBasis = kTrue;
        S().Sponsors[3].Agreed = kTrue;
        ZimuWin w(*app);
        QCOMPARE(w.Spon[0]->text(), U("閲覧"));
        QCOMPARE(w.SponTag(0), 3);
        QCOMPARE(w.SponTag(1), 0);
        int shown = 0;
        OnNextModal([&](QWidget* m) {
            auto* spon = qobject_cast<SelectSponWin*>(m);
            QVERIFY(spon);
            shown = spon->SponNum();
            // Sponsor 2 is available and free, so Command3 is enabled, yet signing in May only
            // shows the April message, and the window stays open.
            spon->Command2->click();  // to sponsor 2, available and free
            QVERIFY(spon->Command3->isEnabled());
            spon->Command3->click();
            QVERIFY(spon->isVisible());
            spon->Command4->click();
        });
        w.Spon[0]->click();
        QCOMPARE(shown, 3);
        QCOMPARE(Said(0), U("スポンサー契約・変更は４月のみです"));
        QCOMPARE(Q(screen->messages[0].caption), QString());
        QCOMPARE(screen->messages[0].fontSize, 12);
        QVERIFY(!S().Sponsors[2].Agreed);
        // The two questions from the April cancellations are still the only ones, so the May
        // signing asked nothing.
        QVERIFY(screen->questions.size() == 2);  // nothing asked in May
    }

    void hiddenSponsorIsForever() {
        // Sponsor 7 outranks sponsor 1 and takes place 0. Its button reads 永久 and is disabled, so
        // the place cannot be cancelled.
        S().Sponsors[7].Agreed = kTrue;
        S().Sponsors[1].Agreed = kTrue;
        ZimuWin w(*app);
        QCOMPARE(w.SNames[0]->text(), U("ゼルカノーレ"));
        QCOMPARE(w.Spon[0]->text(), U("永久"));
        QVERIFY(!w.Spon[0]->isEnabled());
        QCOMPARE(w.SNames[1]->text(), U("東京電器"));
    }

    // ---- the sponsor window ----

    void sponsorWindowBrowsesAndSigns() {
        S().Sponsors[1].ContactBasis = kTrue;
        S().Sponsors[1].Agreed = kTrue;
        S().Sponsors[4].ContactBasis = kTrue;
        SelectSponWin w(*app);
        w.show();
        // The window starts on the first contracted sponsor. On sponsor 1, already signed,
        // Command3 is disabled but remains the default button.
        QCOMPARE(w.SponNum(), 1);
        QCOMPARE(w.windowTitle(), U("スポンサー選択-契約条件を満たしています"));
        QCOMPARE(w.SNames->text(), U("東京電器"));
        QCOMPARE(w.Numbers->text(), U("1/6"));
        QCOMPARE(w.Zumi->text(), U("済"));
        QVERIFY(!w.Command3->isEnabled());
        QVERIFY(w.Command3->isDefault());
        w.Command2->click();  // 前へ at the first stays
        QCOMPARE(w.SponNum(), 1);

        // Command1 steps forward. Sponsor 2 is not a contact basis, so the title says the
        // conditions are not met and there is no 済/可 mark.
        w.Command1->click();
        QCOMPARE(w.windowTitle(), U("スポンサー選択-契約条件を満たしていません"));
        QCOMPARE(w.Zumi->text(), QString());
        QVERIFY(!w.Command3->isEnabled());
        w.Command1->click();
        w.Command1->click();
        QCOMPARE(w.Numbers->text(), U("4/6"));
        QCOMPARE(w.SNames->text(), U("萩野スポーツ"));
        QCOMPARE(w.Zumi->text(), U("可"));
        QCOMPARE(w.Zyoukenn->text(), U("全国大会ベスト４"));
        QCOMPARE(w.Keiyakukinn->text(), U("1億0000万円/年"));
        QCOMPARE(w.Zyoushu->text(), U("地区大会ベスト４"));
        QCOMPARE(w.Iyaku->text(), U("1000万円"));
        QVERIFY(w.Command3->isEnabled());
        // Four steps from sponsor 4 would pass 6; the window stops at 6. SetSponNum then goes
        // straight back to 4 for signing.
        for (int i = 0; i < 4; ++i) w.Command1->click();  // stops at 6; 7 is never shown
        QCOMPARE(w.SponNum(), 6);
        w.SetSponNum(4);

        // The first answer, no, leaves the window open and unsigned. The second, yes, signs
        // sponsor 4 and closes the window, with no further message.
        screen->answers = {false, true};
        w.Command3->click();
        QVERIFY(w.isVisible());
        QVERIFY(!S().Sponsors[4].Agreed);
        w.Command3->click();
        QVERIFY(!w.isVisible());
        QVERIFY(S().Sponsors[4].Agreed);
        QCOMPARE(Asked(0), U("萩野スポーツ\r\nと契約します。\r\nよろしいですか？"));
        QCOMPARE(screen->questions[0].fontSize, 14);
        QVERIFY(screen->messages.empty());
    }

    // ---- the item shop ----

    void itemShopSellsOnlyWithAShop() {
        // Two proteins are owned. Protein is item 1, reached below by going round from item 0 to
        // item 6 and then two steps forward.
        S().Items[kProtein] = 2;
        ItemsWin w(*app);
        w.show();
        QCOMPARE(w.windowTitle(), U("使うアイテムを選んでください。"));
        QCOMPARE(w.SelectedItem(), 0);
        QCOMPARE(w.IName->text(), U("栄養ドリンク"));
        QCOMPARE(w.Gaku->text(), U("金額　100万円"));
        QCOMPARE(w.Items->pixmap().size(), QSize(160, 120));
        QVERIFY(w.Command3->isDefault());
        // Stepping back from item 0 wraps to item 6, so the shop holds seven items.
        w.Command1->click();  // ← from the first goes round to the last
        QCOMPARE(w.SelectedItem(), 6);
        QCOMPARE(w.IName->text(), U("金の延棒"));
        w.Command2->click();
        w.Command2->click();
        QCOMPARE(w.SelectedItem(), 1);
        QCOMPARE(w.Come->text(), U("１ヶ月間練習効果が上がる。\n体力の最大値が上がることも…"));
        QCOMPARE(w.HaveOr->text(), U("所持"));

        // With no shop among the tenants, buying is refused before ownership is checked. Tenant
        // slot 1 here and slot 0 in the next test both count as a shop.
        w.Command3->click();  // no shop: refused even for what is owned
        QCOMPARE(Said(0), U("ショップが建って\r\nいないので買えません"));
        QCOMPARE(Q(screen->messages[0].caption), U("購入不可"));
        S().Wilds.Tenant[1] = kShop;
        w.Command3->click();
        QCOMPARE(Said(1), U("すでに持っています。"));
        S().Items[kProtein] = 0;
        w.ShowItem(kProtein);
        QCOMPARE(w.HaveOr->text(), QString());
        // The protein costs 500, so 499 is refused with no question, and exactly 500 is accepted
        // and leaves 0.
        S().Shikin = 499;
        w.Command3->click();
        QCOMPARE(Said(2), U("お金が足りません。"));
        QVERIFY(screen->questions.empty());
        S().Shikin = 500;  // exactly the price
        w.Command3->click();
        QCOMPARE(Asked(0), U("購入します。\r\nよろしいですか？"));
        // Buying sets the owned count to 4, not 1, and the owned mark returns at once.
        QCOMPARE(int(S().Items[kProtein]), 4);
        QCOMPARE(S().Shikin, 0);
        QCOMPARE(w.HaveOr->text(), U("所持"));
        QVERIFY(w.isVisible());
    }

    void drinkRestoresAndCloses() {
        S().Wilds.Tenant[0] = kShop;
        // The drink adds up to 100 and stops at the most: 170 rises only to 200, and 20 rises to
        // 120. It costs 100, so funds go 3000 → 2900.
        S().Players[0].Point[0] = 170;  // 30 below the most
        S().Players[1].Point[0] = 20;
        ItemsWin w(*app);
        w.show();
        w.Command3->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(S().Players[0].Point[0], int16_t(200));
        QCOMPARE(S().Players[1].Point[0], int16_t(120));
        QCOMPARE(S().Shikin, 2900);
        // The drink is used on buying and never kept, so a new shop window shows it as not owned.
        QCOMPARE(int(S().Items[kNutritionDrink]), 0);  // never owned: bought again at will
        ItemsWin again(*app);
        QCOMPARE(again.HaveOr->text(), QString());
    }

    // ---- the scouts ----

    void scoutRequestOffersRanksAndAges() {
        // In February of season 2, the defaults are rank 1 with the first age group, costing 6000.
        // Rank 3 is disabled at level 1 without a tennis school.
        S().Wilds.DateData = kApril + 48 + 40;  // season 2, February
        {
            IraiWin w(*app);
            QCOMPARE(w.windowTitle(), U("スカウト　-　条件を指定してください"));
            QVERIFY(w.Ranks[1]->isChecked());
            QVERIFY(w.Ages[0]->isChecked());
            QCOMPARE(w.Ranks[3]->text(), U("最強"));
            QVERIFY(!w.Ranks[3]->isEnabled());
            QCOMPARE(w.Hiyous->text(), U("6000万円"));
            QVERIFY(w.IraiWinButton->isDefault());
            w.Ranks[2]->click();
            w.Ages[1]->click();
            // Rank 2 with age group 1 costs 30000 (3億).
            QCOMPARE(w.Hiyous->text(), U("3億0000万円"));
            w.show();
            // Escape counts as 依頼しない: the window closes with no candidate drawn and funds still at
            // 3000.
            QTest::keyClick(&w, Qt::Key_Escape);  // 依頼しない: nothing drawn, nothing paid
            QVERIFY(!w.isVisible());
        }
        QCOMPARE(S().Shikin, 3000);
        QVERIFY(!HasScoutCandidate(S(), 0));

        // Level 5 together with a tennis school among the tenants enables rank 3, and the request
        // then draws all kScoutCandidates candidates.
        S().Level = 5;
        S().Wilds.Tenant[2] = kTennisSchool;
        IraiWin w(*app);
        w.show();
        QVERIFY(w.Ranks[3]->isEnabled());
        w.Ranks[0]->click();  // 1000 + 1000
        // Answered no, the request leaves funds at 3000 and the window open. Answered yes, it
        // charges 2000 (3000 → 1000) and closes.
        screen->answers = {false, true};
        w.Command1->click();
        QVERIFY(w.isVisible());
        QCOMPARE(S().Shikin, 3000);
        w.Command1->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(Asked(0), U("スカウトに依頼しますか？\r\n費用は2000万円です。"));
        QCOMPARE(Q(screen->questions[0].caption), U("依頼内容の確認"));
        QCOMPARE(screen->questions[0].fontSize, 13);
        QCOMPARE(S().Shikin, 1000);
        for (int i = 0; i < kScoutCandidates; ++i) QVERIFY(HasScoutCandidate(S(), i));  // five with the school
    }

    void scoutResultMarksAndSigns() {
        Candidates(3);
        SkautWIn w(*app);
        w.show();
        SkList& list = *w.SkLists;
        QCOMPARE(w.windowTitle(), U("契約する選手を選択してください。"));
        // Contracting stays disabled until at least one candidate is marked. The title shows the
        // running total of the marked salaries.
        QVERIFY(!w.Command1->isEnabled());
        QCOMPARE(list.PlJo[0]->text(), U("未契約"));
        QCOMPARE(Fore(list.PlJo[0]), QColor(255, 0, 0));
        QCOMPARE(list.PlNames[2]->text(), Q(PlayerFullName(S().SkautPlayer[2])));
        QCOMPARE(list.PlNenpous[1]->text(), U("2000万円"));
        QCOMPARE(list.PlAge[0]->text(), U("18歳"));
        QCOMPARE(list.PlType[0]->text(), U("後衛"));
        QCOMPARE(Fore(list.PlType[0]), QColor(199, 100, 0));
        QCOMPARE(list.PlSta[0]->text(), U("A"));  // 210
        QCOMPARE(list.PlVol[0]->text(), U("F"));  // 40
        QCOMPARE(Fore(list.PlSta[0]), QColor(GradeColor("A").r, GradeColor("A").g, GradeColor("A").b));
        for (int i = 3; i < 5; ++i) {
            QCOMPARE(list.PlJo[i]->text(), QString());
            QCOMPARE(list.PlNames[i]->text(), QString());
        }
        // Row 4 has no candidate, so clicking it marks nothing.
        QTest::mouseClick(list.Clicking[4], Qt::LeftButton);  // blank row: nothing
        QCOMPARE(list.CntKeiyaku(), 0);

        QTest::mouseClick(list.Clicking[1], Qt::LeftButton);
        QCOMPARE(list.PlJo[1]->text(), U("契約"));
        QCOMPARE(Fore(list.PlJo[1]), QColor(0, 255, 0));
        // Every mark and letter in its own colour reads on the window's grey,
        // the light ones (the green 契約, the cyan A) clearly.
        QVERIFY(test::Contrast(Fore(list.PlJo[1]), test::GroundBehind(&w, list.PlJo[1])) >= 3);
        QVERIFY(test::Contrast(Fore(list.PlSta[1]), test::GroundBehind(&w, list.PlSta[1])) >= 3);
        for (QLabel* l : {list.PlJo[0], list.PlPow[1], list.PlTec[1], list.PlBin[1], list.PlSho[1], list.PlVol[1]})
            QVERIFY2(test::Contrast(Fore(l), test::GroundBehind(&w, l)) >= 2, qPrintable(l->text()));
        QCOMPARE(w.windowTitle(), U("契約金の総額は2000万円です。"));
        QVERIFY(w.Command1->isEnabled());
        QTest::mouseClick(list.Clicking[1], Qt::LeftButton);  // and back
        QCOMPARE(w.windowTitle(), U("契約する選手を選択してください。"));
        QVERIFY(!w.Command1->isEnabled());

        const std::string first = PlayerFullName(S().SkautPlayer[0]);
        QTest::mouseClick(list.Clicking[0], Qt::LeftButton);
        // Candidates 0 and 2 cost 1000 + 3000 = 4000. This is 1000 more than the 3000 in hand, so
        // the question warns of −1000.
        QTest::mouseClick(list.Clicking[2], Qt::LeftButton);
        QCOMPARE(w.windowTitle(), U("契約金の総額は4000万円です。"));
        screen->answers = {false, true};
        w.Command1->click();
        QVERIFY(w.isVisible());
        w.Command1->click();
        QVERIFY(!w.isVisible());
        // 3000 in hand for 4000: the question says where that leaves the funds.
        QCOMPARE(Asked(0), U("2人と契約します。\r\nよろしいですか？\r\n4000万円を払うと資金は-1000万円になります。\r\n"
                             "年度末に資金がマイナスだと破産です。"));
        // The two signed candidates are appended after the six players, in row order, as slots 6
        // and 7. All candidates are then cleared.
        QCOMPARE(CountPlayers(S()), int16_t(8));
        QCOMPARE(PlayerFullName(S(), 6), first);
        QCOMPARE(S().Players[6].NameNum[0], int16_t(40));
        QCOMPARE(S().Players[7].NameNum[0], int16_t(42));
        QCOMPARE(S().Shikin, 3000 - 1000 - 3000);
        QVERIFY(!HasScoutCandidate(S(), 0));
    }

    void scoutResultPastTwentyAsksForADismissal() {
        // Eighteen players plus three marked candidates make 21, over the limit of 20, so
        // contracting is disabled until someone is dismissed.
        Team(18);
        Candidates(3);
        SkautWIn w(*app);
        w.show();
        for (int i = 0; i < 3; ++i) QTest::mouseClick(w.SkLists->Clicking[i], Qt::LeftButton);
        QCOMPARE(w.windowTitle(), U("選手が20人を超えています。誰か解雇してください。"));
        QVERIFY(!w.Command1->isEnabled());

        // The dismissal list from the result window; one player goes.
        OnNextModal([](QWidget* m) {
            auto* list = qobject_cast<kaikoWin*>(m);
            QVERIFY(list);
            QVERIFY(list->Command1->isEnabled());
            list->Command1->click();
            list->Command4->click();
        });
        w.Command2->click();
        QCOMPARE(CountPlayers(S()), int16_t(17));
        // All three candidates stay marked across the dismissal: 1000 + 2000 + 3000 = 6000.
        QCOMPARE(w.windowTitle(), U("契約金の総額は6000万円です。"));
        QVERIFY(w.Command1->isEnabled());
        QCOMPARE(w.SkLists->PlJo[0]->text(), U("契約"));

        // Neither the close box nor Escape leaves without an answer: Escape
        // asks as 契約しない does.
        screen->answers = {false, true};
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QCOMPARE(Asked(1), U("誰とも契約しなくて\r\nいいですか？"));
        QVERIFY(HasScoutCandidate(S(), 0));
        w.Command3->click();
        QVERIFY(!w.isVisible());
        QVERIFY(!HasScoutCandidate(S(), 0));
        QCOMPARE(CountPlayers(S()), int16_t(17));
    }

    // ---- the player lists ----

    // The grade letters of the selected row read on the selection bar, the
    // cyan A too.
    void playerListSelectionKeepsTheLettersReadable() {
        Team(6);
        TennisPlayer& p = S().Players[0];
        // Stamina 210 reads A. The baseline stroke 55 reads E in the PSB column.
        p.Point = {200, 210, 160, 125, 85, 55, 40, 0, 10};  // A B C D, and a baseline player's shot E
        PlayerSetWin w(*app);
        w.show();
        PlayerRows& rows = *w.Rows;
        // PNamePre is the selection bar. Its y must equal that of the selected row's name label.
        QCOMPARE(rows.PNamePre->y(), rows.PName[0]->y());
        const QLabel* cells[] = {rows.PSuta[0], rows.PPow[0], rows.PTec[0], rows.PRap[0], rows.PSB[0]};
        QStringList letters;
        for (const QLabel* l : cells) letters << l->text();
        QCOMPARE(letters, (QStringList{"A", "B", "C", "D", "E"}));
        QVERIFY(test::Contrast(Fore(rows.PSuta[0]), test::GroundBehind(&w, rows.PSuta[0])) >= 3);
        for (const QLabel* l : cells)
            QVERIFY2(test::Contrast(Fore(l), test::GroundBehind(&w, l)) >= 2, qPrintable(l->text()));
    }

    void playerListScrollsAndSelects() {
        Team(9);
        PlayerSetWin w(*app);
        w.show();
        PlayerRows& rows = *w.Rows;
        // 100 + 200 + ... + 900
        QCOMPARE(w.windowTitle(), U("全選手合計年俸は4500万円です。"));
        QVERIFY(rows.Scr->isEnabled());
        // Nine players in eight visible rows give a scroll range of 0 to 1.
        QCOMPARE(rows.Scr->maximum(), 1);
        QVERIFY(!w.Command2->isEnabled());
        QCOMPARE(w.Command2->text(), U("選手出力"));
        QVERIFY(w.Command4->isDefault());
        QCOMPARE(rows.PName[0]->text(), Q(PlayerFullName(S(), 0)));
        QCOMPARE(rows.PAge[0]->text(), U("21"));
        QCOMPARE(rows.PSala[7]->text(), U("800万円"));
        QCOMPARE(rows.PTyp[1]->text(), U("前衛"));
        QCOMPARE(Fore(rows.PTyp[1]), QColor(0, 0, 255));
        QCOMPARE(rows.PSB[0]->text(), U("B"));  // a baseline player's shot, 160
        QCOMPARE(rows.PSB[1]->text(), U("S"));  // a net player's volley, 250
        QCOMPARE(rows.PNamePre->y(), rows.PName[0]->y());

        // Scrolling keeps the highlight on visible row 0, which now shows player 1.
        rows.Scr->setValue(1);  // the first row stays highlighted
        QCOMPARE(rows.PName[0]->text(), Q(PlayerFullName(S(), 1)));
        QCOMPARE(rows.PName[7]->text(), Q(PlayerFullName(S(), 8)));
        QCOMPARE(rows.State().row, 0);
        // Visible row 5 at scroll 1 is player slot 6. When scrolled back, the highlight moves to
        // row 6 with that player.
        QTest::mouseClick(rows.PEl[5], Qt::LeftButton);
        QCOMPARE(SelectedPlayerSlot(rows.State()), 6);
        rows.Scr->setValue(0);  // the highlight follows the player
        QCOMPARE(rows.State().row, 6);
        QCOMPARE(rows.PNamePre->y(), rows.PName[6]->y());

        // The position change asks, then the row shows the other stroke.
        QTest::mouseClick(rows.PEl[1], Qt::LeftButton);
        screen->answers = {true};
        w.Command3->click();
        QCOMPARE(Asked(0), Q(PlayerFullName(S(), 1)) + U("さんの\r\nポジションを変更しますか？"));
        QCOMPARE(S().Players[1].Point[7], int16_t(0));
        QCOMPARE(rows.PTyp[1]->text(), U("後衛"));
        QCOMPARE(rows.PSB[1]->text(), U("B"));
    }

    void dismissalClosesTheGapAndStopsAtFive() {
        const std::string first = PlayerFullName(S(), 0), second = PlayerFullName(S(), 1);
        kaikoWin w(*app);
        w.show();
        QVERIFY(w.Command1->isEnabled());
        QCOMPARE(w.Command1->text(), U("選手解雇"));
        // The first dismissal is answered no and leaves six players. The second removes slot 0,
        // shifts everyone up by one and clears slot 5.
        screen->answers = {false, true};
        w.Command1->click();
        QCOMPARE(CountPlayers(S()), int16_t(6));
        w.Command1->click();
        QCOMPARE(Asked(0), Q(first) + U("さんを\r\n解雇しますか？"));
        QCOMPARE(Q(screen->questions[0].caption), U("解雇の確認"));
        QCOMPARE(CountPlayers(S()), int16_t(5));
        QCOMPARE(PlayerFullName(S(), 0), second);
        QCOMPARE(S().Players[5].NameNum[0], int16_t(0));
        // Rebuilt as a window opened afresh: five left, no more dismissals.
        QVERIFY(w.isVisible());
        QCOMPARE(w.Rows->PName[5]->text(), QString());
        // The remaining salaries 200 + 300 + 400 + 500 + 600 make 2000. At five players, dismissal
        // and scrolling are both disabled.
        QCOMPARE(w.windowTitle(), U("全選手合計年俸は2000万円です。"));
        QVERIFY(!w.Command1->isEnabled());
        QVERIFY(!w.Rows->Scr->isEnabled());
    }

    // ---- camp and study abroad ----

    void campChoosesAndPays() {
        Team(12);
        {
            GasyuElectWin w(*app);
            w.show();
            QCOMPARE(w.windowTitle(), U("合宿地を決めてください"));
            QVERIFY(w.Plices[0]->isChecked());
            // The camp at level 2 costs 2400 and leaves 3000 − 2400 = 600 once confirmed on the
            // second answer.
            w.Plices[2]->click();
            QCOMPARE(w.CampLevel(), 2);
            QCOMPARE(w.pl->text(), U("料金 2400万円"));
            screen->answers = {false, true};
            w.Command1->click();
            QVERIFY(w.isVisible());
            w.Command1->click();
            QVERIFY(!w.isVisible());
        }
        QCOMPARE(Asked(0), U("合宿では5月3週まで練習の効果が20％上がり、費用は2400万円です。\r\nよろしいですか？"));
        QCOMPARE(int(S().Wilds.Gashuku), 2);
        QCOMPARE(S().Shikin, 600);

        // Escape is "行かない", asked all the same.
        GasyuElectWin w(*app);
        w.show();
        w.Plices[1]->click();
        // Escape resets the choice to Plices[0], leaves Gashuku at 0 and keeps funds at 600. A
        // third question is recorded all the same.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QVERIFY(w.Plices[0]->isChecked());
        QCOMPARE(int(S().Wilds.Gashuku), 0);
        QCOMPARE(S().Shikin, 600);
        QCOMPARE(screen->questions.size(), size_t(3));
    }

    void studyAbroadSendsTheChosenPlayer() {
        S().Wilds.DateData = kApril + 2 * 48 + 17;  // season 3, August
        // Slot 2, at 21 in season 1, is 23 in season 3, as the Force label shows.
        S().Players[2].Regular = 3;
        const std::string leaving = PlayerFullName(S(), 2);
        ChRyugaku w(*app);
        w.show();
        QCOMPARE(w.windowTitle(), U("留学させる選手を選んでください"));
        for (int i = 0; i < kMaxPlayers; ++i)
            QCOMPARE(w.NameSection[i]->text(), i < 6 ? Q(PlayerFullName(S(), i)) : QString());
        QCOMPARE(w.Choice().player, 0);
        QCOMPARE(w.Choice().destination, 1);
        QVERIFY(w.Saki[1]->isChecked());
        QCOMPARE(w.Saki[5]->text(), U("イギリス 5億円"));
        // The chosen name cell is green (192, 255, 192). Once another is chosen, the earlier one
        // turns pink (255, 192, 192).
        QCOMPARE(Back(w.NameSection[0]), QColor(192, 255, 192));

        // Slot 12 is empty, so clicking it leaves the choice on player 0.
        QTest::mouseClick(w.NameSection[12], Qt::LeftButton);  // empty: ignored
        QCOMPARE(w.Choice().player, 0);
        QTest::mouseClick(w.NameSection[2], Qt::LeftButton);
        QCOMPARE(Back(w.NameSection[0]), QColor(255, 192, 192));
        QCOMPARE(Back(w.NameSection[2]), QColor(192, 255, 192));
        QCOMPARE(w.Force->text(), Q(leaving) + U("　年齢　23歳　後衛"));
        w.Saki[5]->click();
        QCOMPARE(w.Choice().destination, 5);

        // Escape's question is declined, so the window stays open. Command1 is then declined once
        // and accepted once.
        screen->answers = {false, false, true};
        QTest::keyClick(&w, Qt::Key_Escape);  // 留学させない, declined
        QVERIFY(w.isVisible());
        QCOMPARE(Asked(0), U("今年は留学生を出さなくて\r\n良いですか？"));
        w.Command1->click();
        QVERIFY(w.isVisible());
        w.Command1->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(Asked(1), U("留学費5億0000万円\r\nかかりますが良いですか？\r\n5億0000万円を払うと資金は-4億7000万円になります。\r\n"
                             "年度末に資金がマイナスだと破産です。"));
        QCOMPARE(Q(screen->questions[1].caption), U("確認"));
        QCOMPARE(PlayerFullName(S().Ryugakusei), leaving);
        QCOMPARE(CountPlayers(S()), int16_t(5));
        // England costs 50000 (5億), so funds become 3000 − 50000 = −47000, the −4億7000万 in the
        // question. The player leaves the team for Ryugakusei.
        QCOMPARE(S().Shikin, 3000 - 50000);
    }

    // Opened as the game opens them: each comes back where it was left.
    void windowsOfTheTableKeepTheirPlaces() {
        // OpenWindow runs the office window modally, so the answer moves it and rejects it from
        // inside that modal loop.
        OnNextModal([](QWidget* m) {
            QVERIFY(qobject_cast<ZimuWin*>(m));
            m->move(40, 50);
            qobject_cast<QDialog*>(m)->reject();
        });
        game->OpenWindow(WindowId::ZimuWin);
        // The saved position is stored at 15 units per pixel: 40 → 600 and 50 → 750.
        QCOMPARE(game->SystemSaves.FormPosition[0][kZimuWin], 40 * 15);
        QCOMPARE(game->SystemSaves.FormPosition[1][kZimuWin], 50 * 15);
        // Each of these windows must be registered in the app's window table, so that OpenWindow
        // can open it by id.
        for (WindowId id : {WindowId::SelectSponWin, WindowId::IraiWin, WindowId::SkautWIn, WindowId::kaikoWin,
                            WindowId::PlayerSetWin, WindowId::ItemsWin, WindowId::GasyuElectWin, WindowId::ChRyugaku})
            QVERIFY(app->windows.Has(id));
    }
};

// Creates the QApplication and runs every private slot. The generated moc file is included because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(MoneyWindowsTest)
#include "money_windows_test.moc"
