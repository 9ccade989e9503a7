#include "players/windows/player_grid_window.h"

#include <algorithm>
#include <optional>

#include <QApplication>
#include <QKeyEvent>
#include <QRect>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "players/windows/player_details_window.h"
#include "ui/focus_ring.h"
#include "ui/accessibility.h"
#include "ui/fonts.h"
#include "ui/key_chooser.h"
#include "ui/language.h"
#include "ui/screen_text.h"

namespace rm::ui {

namespace {

// Pixels (1/1440 inch ÷ 15). Columns of the grid lie 1440 apart, rows 360.
constexpr int kGridLeft = 6, kGridTop = 6;
constexpr int kColumnStep = 96, kRowStep = 24;
constexpr int kCellWidth = 94, kCellHeight = 22;
constexpr int kBarLeft = 4, kBarTop = 16, kBarHeight = 4;
constexpr int kMarkSize = 7;
// The chart at its full size right of the grid, the match grades in one row
// under it.
constexpr int kRightLeft = kGridLeft + 3 * kColumnStep + kCellWidth + 4;  // 392
constexpr int kChartTop = 2;
constexpr int kChartSize = SensyuShosaiWin::kChartSize;
constexpr int kWidth = kRightLeft + kChartSize + 4;
constexpr int kHeight = 204;
constexpr int kGradesTop = kChartTop + kChartSize + 3;

const QColor kMaxStrengthGrey(128, 128, 128);
const QColor kRestBlue(0, 0, 255);
const QColor kSelectionGreen(0, 255, 0);

QPoint CellOrigin(int i) { return {kGridLeft + (i / 5) * kColumnStep, kGridTop + (i % 5) * kRowStep}; }

// Twips to whole pixels, never wider than the cell's bar field.
int BarPixels(int32_t twips) {
    return std::clamp(static_cast<int>(Nearest(twips / double(kTwipsPerPixel))), 0, kCellWidth - kBarLeft - 1);
}

// The keypad moves the selection wherever the focus is in the window; the
// plain arrows do so while the grid itself has the focus (elsewhere they
// belong to the buttons).
std::optional<GridMove> GridKeyMove(const QKeyEvent* e, bool gridFocused) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    switch (e->key()) {
        case Qt::Key_8: return keypad ? std::optional(GridMove::Up) : std::nullopt;
        case Qt::Key_2: return keypad ? std::optional(GridMove::Down) : std::nullopt;
        case Qt::Key_4: return keypad ? std::optional(GridMove::Left) : std::nullopt;
        case Qt::Key_6: return keypad ? std::optional(GridMove::Right) : std::nullopt;
        case Qt::Key_Up: return keypad || gridFocused ? std::optional(GridMove::Up) : std::nullopt;
        case Qt::Key_Down: return keypad || gridFocused ? std::optional(GridMove::Down) : std::nullopt;
        case Qt::Key_Left: return keypad || gridFocused ? std::optional(GridMove::Left) : std::nullopt;
        case Qt::Key_Right: return keypad || gridFocused ? std::optional(GridMove::Right) : std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

SensyuShosaiWin::SensyuShosaiWin(AppContext& app, ChildHost& frame) : ChildWindow(app, frame) {
    setWindowTitle(tr("選手情報"));
    setFixedSize(kWidth, kHeight);
    // The grid is the window itself: Tab reaches it, the arrows walk it.
    setFocusPolicy(Qt::StrongFocus);
    BuildGrid();
    BuildLegend();
    BuildDetails();
    BuildButtons();
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    SelectPlayer(0);
    MakePlayerWin();
    const auto gridCell = [](int i) { return QRect(CellOrigin(i), QSize(kCellWidth, kCellHeight)); };
    RingAroundCell(this, [this, gridCell] {
        // Outside the green frame of the selection, which stays in sight.
        const int out = kFocusRingOutset + 1;
        return gridCell(SelectedPlayer_).adjusted(-out, -out, out, out);
    });
    // The name cells are the ones the grid's arrows walk.
    new KeyCells(this, kGridSlots, gridCell);
}

void SensyuShosaiWin::BuildGrid() {
    for (int i = 0; i < kGridSlots; ++i) {
        const size_t k = static_cast<size_t>(i);
        const QPoint o = CellOrigin(i);
        auto* name = new ClickLabel(this);
        name->setGeometry(o.x(), o.y(), kCellWidth, kCellHeight);
        name->setFont(DisplayFaceFont(9));
        name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        name->setContentsMargins(kBarLeft - 1, 0, 0, 0);
        connect(name, &ClickLabel::clicked, this, [this, i] { SelectPlayer(i); });
        connect(name, &ClickLabel::doubleClicked, this, [this, i] { ToggleRestOf(i); });
        NameSection_[k] = name;

        Tairyuku_[k] = MakeBlock(this, kMaxStrengthGrey);
        ForceT_[k] = MakeBlock(this, ToQColor(kStrengthColour));
        PraOr_[k] = MakeBlock(this, kRestBlue);
        PraOr_[k]->setGeometry(o.x() + kCellWidth - kMarkSize - 3, o.y() + 3, kMarkSize, kMarkSize);

        auto* sel = new QFrame(this);
        sel->setGeometry(o.x() - 1, o.y() - 1, kCellWidth + 2, kCellHeight + 2);
        sel->setStyleSheet(
            QStringLiteral("QFrame { border: 2px solid %1; background: transparent; }").arg(kSelectionGreen.name()));
        sel->setAttribute(Qt::WA_TransparentForMouseEvents);
        sel->hide();
        Elected_[k] = sel;
    }
}

void SensyuShosaiWin::BuildLegend() {
    // The blue mark stands in a space where the sentence has %1: a full-width
    // one in Japanese, an em space in the Latin alphabet.
    const QString sentence = tr("紫がレギュラー、%1は練習休み。　選手名ダブルクリックで練習休み");
    const QString lead = sentence.left(std::max<qsizetype>(0, sentence.indexOf(QStringLiteral("%1"))));
    const QChar gap(ScreenLanguage() == Language::kJapanese ? 0x3000 : 0x2003);
    auto* legend = new QLabel(sentence.arg(gap), this);
    legend->setFont(DisplayFaceFont(9));
    legend->adjustSize();
    const int top = kGridTop + 5 * kRowStep + 2;
    legend->move(kGridLeft, top);
    const QFontMetrics fm(legend->font());
    const int gapLeft = kGridLeft + fm.horizontalAdvance(lead);
    const int gapWidth = fm.horizontalAdvance(gap);
    auto* mark = MakeBlock(this, kRestBlue);
    mark->setGeometry(gapLeft + (gapWidth - kMarkSize) / 2, top + (legend->height() - kMarkSize) / 2, kMarkSize,
                      kMarkSize);
    PraOr_[kGridSlots] = mark;
}

void SensyuShosaiWin::BuildDetails() {
    Graphs_ = new HexaGraph(this);
    Graphs_->setGeometry(kRightLeft, kChartTop, kChartSize, kChartSize);

    // Force(1) position, Force(3) age, Force(2) salary, Force(0) state along
    // the bottom of the grid side.
    const int rowTop = kHeight - 24;
    const std::array<std::pair<int, int>, 4> places{{{kPosition, 0}, {kAge, 40}, {kSalary, 96}, {kState, 250}}};
    for (auto [index, x] : places) {
        const QRect place(kGridLeft + x, rowTop, index == kSalary ? 150 : 100, 20);
        Info_[static_cast<size_t>(index)] = PlacedLabel(this, {}, place, 10);
    }

    // The three match grades side by side under the chart, each after its
    // caption, spread over the chart's width; the captions take the largest
    // size at which the row still fits.
    constexpr int kGradeWidth = 16;
    auto rowWidth = [&](const QFont& f) {
        int w = 0;
        for (const TextKey& c : kRatingCaptions) w += QFontMetrics(f).horizontalAdvance(Shown(c)) + 1;
        return w + int(kRatingCaptions.size()) * kGradeWidth;
    };
    const QFont captionFont =
        ShrunkUntil(DisplayFaceFont(9), 7, [&](const QFont& f) { return rowWidth(f) <= kChartSize; });
    const qreal pointSize = captionFont.pointSizeF();
    const QFontMetrics fm(captionFont);
    const int gap = std::max(0, (kChartSize - rowWidth(captionFont)) / int(kRatingCaptions.size()));
    int x = kRightLeft + gap / 2;
    for (int m = kRatingServe; m <= kRatingTenacity; ++m) {
        const size_t k = static_cast<size_t>(m - kRatingServe);
        const QString caption = Shown(kRatingCaptions[k]);
        const int w = fm.horizontalAdvance(caption) + 1;
        PlacedLabel(this, caption, {x, kGradesTop, w, 20}, pointSize)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Grades_[k] = PlacedLabel(this, {}, {x + w, kGradesTop, kGradeWidth, 20}, 12, true);
        Grades_[k]->setAlignment(Qt::AlignCenter);
        x += w + kGradeWidth + gap;
    }
}

void SensyuShosaiWin::BuildButtons() {
    const int top = kGridTop + 5 * kRowStep + 24;
    auto make = [&](const QString& text, int column) {
        auto* b = new QPushButton(text, this);
        b->setFont(DisplayFaceFont(9));
        b->setGeometry(kGridLeft + column * kColumnStep, top, kCellWidth, 26);
        return b;
    };
    Command1_ = make(tr("選手詳細"), 0);
    Command2_ = make(tr("レギュラー設定"), 1);
    Command3_ = make(tr("全員休み"), 2);
    Command4_ = make(tr("選手一覧"), 3);
    connect(Command1_, &QPushButton::clicked, this, &SensyuShosaiWin::OpenDetails);
    OfferModal(Command2_, WindowId::RegurarSetWin);
    connect(Command3_, &QPushButton::clicked, this, [this] {
        RestEveryone(app_.game.Saves);
        MakePlayerWin();
    });
    OfferModal(Command4_, WindowId::PlayerSetWin);
}

QLabel* SensyuShosaiWin::Force(int i) const {
    if (i >= kState && i <= kAge) return Info_[static_cast<size_t>(i)];
    if (i >= kRatingServe && i <= kRatingTenacity) return Grades_[static_cast<size_t>(i - kRatingServe)];
    return nullptr;
}

void SensyuShosaiWin::Refill() {
    MakePlayerWin();
    // The selection is shown again, but an open details window keeps the
    // player it was stepped to: it refills itself in the same refresh, and
    // following the grid here would undo its arrows and its rest button. A
    // selected player who has left gives way to the last one, so his chart
    // does not stay.
    ShowSelection(KeptGridSelection(app_.game.Saves, SelectedPlayer_));
}

void SensyuShosaiWin::MakePlayerWin() {
    const auto cells = MakePlayerCells(app_.game.Saves);
    for (int i = 0; i < kGridSlots; ++i) {
        const size_t k = static_cast<size_t>(i);
        const PlayerCell& c = cells[k];
        const QPoint o = CellOrigin(i);
        // Clear of the rest mark and of the selection's frame.
        ShowName(NameSection_[k], ScreenText(c.name), kCellWidth - kMarkSize - 4, kBarTop);
        MarkNameCell(NameSection_[k], c.background == kRegularCellColour);
        Tairyuku_[k]->setVisible(c.occupied);
        ForceT_[k]->setVisible(c.occupied);
        PraOr_[k]->setVisible(c.occupied && c.resting);
        if (!c.occupied) continue;
        Tairyuku_[k]->setGeometry(o.x() + kBarLeft, o.y() + kBarTop, BarPixels(c.maxStrengthWidth), kBarHeight);
        ForceT_[k]->setGeometry(o.x() + kBarLeft, o.y() + kBarTop, BarPixels(c.strengthWidth), kBarHeight);
        SetBackground(ForceT_[k], ToQColor(c.strengthColour));
        // The bars are what a screen reader cannot see: their levels in words.
        const QString name = NameSection_[k]->text().simplified();
        NameFor(ForceT_[k], tr("%1の体力：%2／%3").arg(name).arg(c.strengthWidth / 5).arg(c.maxStrengthWidth / 5));
        NameFor(Tairyuku_[k], tr("%1の体力の最大：%2").arg(name).arg(c.maxStrengthWidth / 5));
        NameFor(PraOr_[k], tr("%1は練習休み").arg(name));
        NameFor(Elected_[k], tr("選択中：%1").arg(name));
    }
    // One size for every name of the grid: the smallest any of them needed.
    qreal size = NameSection_[0]->font().pointSizeF();
    for (const ClickLabel* name : NameSection_) size = std::min(size, name->font().pointSizeF());
    for (ClickLabel* name : NameSection_) {
        QFont f = name->font();
        f.setPointSizeF(size);
        name->setFont(f);
    }
    // Marks and frames lie over the name strips.
    for (size_t k = 0; k < static_cast<size_t>(kGridSlots); ++k) {
        Tairyuku_[k]->raise();
        ForceT_[k]->raise();
        PraOr_[k]->raise();
        Elected_[k]->raise();
    }
}

void SensyuShosaiWin::SelectPlayer(int i) {
    if (GridSelectionOf(app_.game.Saves, i) == GridSelection::Nothing) return;
    ShowSelection(i);
    RefreshDetailsWindow();
}

void SensyuShosaiWin::ShowSelection(int i) {
    if (GridSelectionOf(app_.game.Saves, i) == GridSelection::Select) {
        const PlayerCardTexts c = PlayerCard(app_.game.Saves, i);
        Graphs_->MakeGraph(c.levels);
        Info_[kPosition]->setText(ScreenText(c.position));
        Info_[kSalary]->setText(ScreenText(c.salary));
        Info_[kAge]->setText(ScreenText(c.years));
        Info_[kState]->setText(ScreenText(c.gridState));
        Elected_[static_cast<size_t>(SelectedPlayer_)]->hide();
        Elected_[static_cast<size_t>(i)]->show();
        SelectedPlayer_ = static_cast<int16_t>(i);
        for (size_t k = 0; k < Grades_.size(); ++k) ShowGrade(Grades_[k], c.matchGrades[k], kRatingCaptions[k]);
    }
}

void SensyuShosaiWin::RefreshDetailsWindow() {
    if (auto* details = qobject_cast<SensyuWin*>(frame_.Child(kSensyuWin))) details->SetPlayerIndNum(SelectedPlayer_);
}

void SensyuShosaiWin::ToggleRestOf(int i) {
    if (ToggleRest(app_.game.Saves, i)) MakePlayerWin();
}

void SensyuShosaiWin::OpenDetails() {
    auto* details = qobject_cast<SensyuWin*>(frame_.OpenChild(kSensyuWin));
    if (!details) return;
    details->SetPlayerIndNum(SelectedPlayer_);
    frame_.ActivateChild(kSensyuWin);
}

bool SensyuShosaiWin::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    // A key goes to the focus widget and then up through its parents; the
    // window looks at it once, where it was first delivered.
    QWidget* focus = QApplication::focusWidget();
    const bool focusInside = focus && (focus == this || isAncestorOf(focus));
    const bool first = focusInside ? watched == focus : watched == this;
    return first && PreviewKey(static_cast<QKeyEvent*>(e));
}

bool SensyuShosaiWin::PreviewKey(QKeyEvent* e) {
    const bool gridFocused = QApplication::focusWidget() == this;
    if (const auto move = GridKeyMove(e, gridFocused)) {
        hidden_.Press(app_.game, HiddenCommands::kKeypadMove);
        SelectPlayer(GridMoveTarget(SelectedPlayer_, *move));
        MoveFocusRing();
        return true;
    }
    const int key = e->key();
    hidden_.Press(app_.game, key >= Qt::Key_A && key <= Qt::Key_Z ? key : 0);
    // Enter or Space on the grid rests the selected player, as a double click does.
    if (gridFocused && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        ToggleRestOf(SelectedPlayer_);
        return true;
    }
    return false;
}

}  // namespace rm::ui
