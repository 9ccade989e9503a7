/*
 * Builds a dialog where the player picks the match speed from kSpeedChoices, one checkable button
 * per choice in an exclusive group whose ids are the choices' ms values. The constructor checks
 * the button for the speed BeginSpeedSetting returns, but starts pending_ from sys_.GameSpeed.
 * Each option click stores its id in pending_ and re-evaluates CanSetMatchSpeed to enable or
 * disable OK. OK passes pending_ to SetMatchSpeed and closes only when that returns true.
 */
#include "core/windows/speed_window.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/match_speed.h"
#include "ui/fonts.h"

namespace rm::ui {

SetWIn::SetWIn(SystemData& sys, QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
                                                   sys_(sys) {
    setWindowTitle(QStringLiteral("試合進行速度設定"));

    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    auto* options = new QHBoxLayout;
    for (const SpeedChoice& choice : kSpeedChoices) {
        auto* b = new QPushButton(QString::fromUtf8(choice.caption));
        b->setCheckable(true);
        // Only Command1 is the default button, so Enter presses OK instead of the focused option.
        b->setAutoDefault(false);
        b->setFont(DisplayFont(12));
        b->setMinimumSize(72, 36);
        // The id is the speed itself, so idClicked delivers the speed directly.
        group_->addButton(b, choice.ms);
        options->addWidget(b);
        options_[choice.ms] = b;
    }

    const std::optional<int16_t> shown = BeginSpeedSetting(sys_);
    pending_ = sys_.GameSpeed;
    if (shown) Optionsh(*shown)->setChecked(true);

    Command1 = new QPushButton(QStringLiteral("OK"));
    Command2 = new QPushButton(QStringLiteral("キャンセル"));
    for (QPushButton* b : {Command1, Command2}) {
        b->setFont(DisplayFont(10));
        b->setMinimumWidth(90);
    }
    Command1->setDefault(true);
    Command1->setEnabled(!CanSetMatchSpeed(pending_));
    connect(group_, &QButtonGroup::idClicked, this, [this](int speed) {
        pending_ = speed;
        Command1->setEnabled(!CanSetMatchSpeed(pending_));
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        // On a false return the dialog stays open and keeps the choice.
        if (SetMatchSpeed(sys_, pending_)) accept();
    });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(14);
    layout->addLayout(options);
    layout->addLayout(buttons);
    // Runs after both rows are laid out, so the fixed size fits every button.
    setFixedSize(sizeHint());
}

QPushButton* SetWIn::Optionsh(int speed) const {
    // An unknown speed yields nullptr.
    auto it = options_.find(speed);
    return it == options_.end() ? nullptr : it->second;
}

}  // namespace rm::ui
