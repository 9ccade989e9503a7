// The control numbers of the labels Suchi(n) that describe one plot, in the
// land information window and the land management window alike.
#pragma once

namespace rm::ui::land::suchi {

enum Control : int {
    kNumber = 0,            // "No. 5": the land management window only
    kUsability = 2,         // whether the plot can be played on now
    kName = 3,              // the building's name
    kComment = 4,           // a few lines on the building: the land management window only
    kUpkeep = 5,            // its upkeep a month
    kConditionHeading = 8,  // "状態", left of the condition bar
    kBarBack = 11,          // the condition bar's grey back
    kBar = 12,              // the condition bar over it
};
constexpr int kCount = kBar + 1;

}  // namespace rm::ui::land::suchi
