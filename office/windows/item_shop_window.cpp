/*
 * Builds the shop dialog's fixed layout of a picture, text labels and four buttons, then fills it
 * from the selected item. ShowItem takes an ItemPage from MakeItemPage for the current save, and
 * the cached artwork at this widget's sheet ratio. The arrow buttons step selected_ with PrevItem
 * and NextItem and redisplay. Buy passes selected_ to BuyItem and, depending on the result, closes
 * the dialog, refreshes the page or leaves it as it was.
 */
#include "office/windows/item_shop_window.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "office/item_shop.h"
#include "office/windows/item_artwork.h"
#include "ui/accessibility.h"
#include "ui/sprite_copy.h"
#include "ui/fonts.h"
#include "ui/screen_text.h"

namespace rm::ui {

ItemsWin::ItemsWin(AppContext& app, QWidget* parent) : PlacedDialog(parent), app_(app) {
    setWindowTitle(tr("使うアイテムを選んでください。"));
    setFont(DisplayFont(10));

    Items = new QLabel(this);
    // Sized exactly to the artwork, so the picture shows unscaled.
    Items->setGeometry(16, 16, kItemPictureWidth, kItemPictureHeight);
    Items->setFrameShape(QFrame::Box);
    HaveOr = new QLabel(this);
    HaveOr->setGeometry(16, 140, kItemPictureWidth, 22);
    HaveOr->setAlignment(Qt::AlignCenter);
    HaveOr->setFont(DisplayFont(12));
    SetForeground(HaveOr, QColor(255, 0, 0));

    IName = new QLabel(this);
    IName->setGeometry(192, 16, 220, 30);
    IName->setFont(DisplayFont(15));
    Gaku = new QLabel(this);
    Gaku->setGeometry(192, 52, 220, 24);
    Gaku->setFont(DisplayFont(12));
    Come = new QLabel(this);
    Come->setGeometry(192, 84, 220, 56);
    Come->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Command1 = new QPushButton(QString::fromUtf8("←"), this);
    Command2 = new QPushButton(QString::fromUtf8("→"), this);
    Command3 = new QPushButton(tr("購入"), this);
    Command4 = new QPushButton(tr("閉じる"), this);
    Command1->setGeometry(16, 172, 60, 30);
    Command2->setGeometry(84, 172, 60, 30);
    Command3->setGeometry(232, 172, 90, 30);
    Command4->setGeometry(330, 172, 82, 30);
    Command3->setDefault(true);
    // Whatever PrevItem or NextItem returns passes through ShowItem's range check, so an
    // out-of-range step leaves the page as it was.
    connect(Command1, &QPushButton::clicked, this, [this] { ShowItem(PrevItem(selected_)); });
    connect(Command2, &QPushButton::clicked, this, [this] { ShowItem(NextItem(selected_)); });
    connect(Command3, &QPushButton::clicked, this, &ItemsWin::Buy);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);  // Escape too
    setFixedSize(428, 214);

    ShowItem(kNutritionDrink);
}

void ItemsWin::ShowItem(int item) {
    // Codes outside 0..kItemCount−1 are ignored, which keeps selected_ valid for Buy.
    if (item < 0 || item >= kItemCount) return;
    selected_ = item;
    const ItemPage p = MakeItemPage(app_.game.Saves, item);
    Items->setPixmap(QPixmap::fromImage(ItemPicture(item, SheetRatio(this))));
    IName->setText(ScreenText(p.name));
    // The accessible name is built after IName is set, from its shown text with the whitespace
    // collapsed.
    NameFor(Items, tr("%1の絵").arg(IName->text().simplified()));
    Gaku->setText(ScreenText(p.price));
    Come->setText(ScreenText(p.description));
    HaveOr->setText(ScreenText(p.owned));
}

void ItemsWin::Buy() {
    // UsedUp accepts and closes the dialog. Bought redraws the same item so that HaveOr and the
    // other texts reflect the purchase. NotBought leaves the page untouched.
    switch (BuyItem(app_.game, selected_)) {
        case ItemPurchase::UsedUp:
            accept();
            break;
        case ItemPurchase::Bought:
            ShowItem(selected_);
            break;
        case ItemPurchase::NotBought:
            break;
    }
}

}  // namespace rm::ui
