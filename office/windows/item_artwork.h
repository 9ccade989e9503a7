// The item shop's pictures, one for each of the seven items, drawn by the
// program once.
#pragma once

#include <QImage>

namespace rm::ui {

constexpr int kItemPictureWidth = 160;
constexpr int kItemPictureHeight = 120;

// The picture of item 0..6 (kNutritionDrink .. kGoldBar); a code outside
// that range gives an empty picture.
const QImage& ItemPicture(int item);
// The same picture drawn for a screen of `ratio` device pixels a pixel
// (SheetRatio), its device pixel ratio set: it shows at the plain size.
const QImage& ItemPicture(int item, double ratio);

}  // namespace rm::ui
