#include "core/windows/speed_window.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/fonts.h"

namespace rm::ui {

namespace {
constexpr int kNormalSpeed = 50;
}

SetWIn::SetWIn(SystemData& sys, QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
                                                   sys_(sys) {
    setWindowTitle(QStringLiteral("試合進行速度設定"));

    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    auto* options = new QHBoxLayout;
    const std::pair<int, QString> choices[] = {
        {50, QStringLiteral("普通")}, {20, QStringLiteral("速い")}, {3, QStringLiteral("高速")}};
    for (const auto& [speed, caption] : choices) {
        auto* b = new QPushButton(caption);
        b->setCheckable(true);
        b->setAutoDefault(false);
        b->setFont(DisplayFont(12));
        b->setMinimumSize(72, 36);
        group_->addButton(b, speed);
        options->addWidget(b);
        options_[speed] = b;
    }
    connect(group_, &QButtonGroup::idClicked, this, [this](int speed) { pending_ = speed; });

    // A speed no button stands for (0 in a fresh settings file) becomes normal
    // at once, with no button pressed.
    if (QPushButton* current = Optionsh(sys_.GameSpeed)) {
        current->setChecked(true);
        pending_ = sys_.GameSpeed;
    } else {
        sys_.GameSpeed = kNormalSpeed;
        pending_ = kNormalSpeed;
    }

    Command1 = new QPushButton(QStringLiteral("OK"));
    Command2 = new QPushButton(QStringLiteral("キャンセル"));
    for (QPushButton* b : {Command1, Command2}) {
        b->setFont(DisplayFont(10));
        b->setMinimumWidth(90);
    }
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] {
        sys_.GameSpeed = static_cast<int16_t>(pending_);
        accept();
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
    setFixedSize(sizeHint());
}

QPushButton* SetWIn::Optionsh(int speed) const {
    auto it = options_.find(speed);
    return it == options_.end() ? nullptr : it->second;
}

void OpenSetWIn(AppContext& app, QWidget* parent) {
    SetWIn w(app.game.SystemSaves, parent);
    w.exec();
}

}  // namespace rm::ui
