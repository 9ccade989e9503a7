// Texts several windows share: the date as each of them writes it, and the
// title's summary of a damaged slot.
#include <gtest/gtest.h>

#include "core/calendar.h"
#include "game/title_rules.h"

namespace rm {
namespace {

TEST(DateText, OneDateThreeWays) {
    EXPECT_EQ(DateText(13), "1年目4月1週");
    EXPECT_EQ(DateText(13, " ", " "), "1年目 4月 1週");
    EXPECT_EQ(DateText(13, "\r\n"), "1年目\r\n4月1週");
    EXPECT_EQ(DateText(4764), "99年目3月4週");
    EXPECT_EQ(DateText(48 + 12 + 4), "2年目4月4週");
}

TEST(TitleRules, DamagedSlotShowsAReadableName) {
    SaveData s;
    s.TeamName = "テニス部";
    EXPECT_EQ(SlotSummary(s, false), "テニス部\r\n（データが壊れています）");
    for (const char* garbled : {"テ\xEF\xBF\xBD\xEF\xBF\xBDス", "部\x01\x02", "\x7F"}) {
        s.TeamName = garbled;
        EXPECT_EQ(SlotSummary(s, false), "（チーム名が読めません）\r\n（データが壊れています）");
    }
    EXPECT_EQ(ReadableTeamName("  テニス部 "), "  テニス部 ");
}

}  // namespace
}  // namespace rm
