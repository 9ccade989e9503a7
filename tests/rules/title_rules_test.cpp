#include <gtest/gtest.h>

#include "game/title_rules.h"

namespace rm {
namespace {

SaveData Slot(const std::string& team, int16_t week, int32_t money) {
    SaveData s;
    s.TeamName = team;
    s.Wilds.DateData = week;
    s.Shikin = money;
    return s;
}

TEST(TitleRules, SlotSummaries) {
    struct Case {
        SaveData slot;
        bool playable;
        const char* summary;
    } cases[] = {
        {Slot("テニス部", 13, 3000), true, "テニス部\r\n1年目4月1週\r\n資金3000万円"},
        {Slot("最終部", 4764, -12345), true, "最終部\r\n99年目3月4週\r\n資金-1億2345万円"},
        {Slot("", 400, 99), true, "\r\n新しく始める"},
        {Slot("", 400, 99), false, "\r\n新しく始める"},  // free whatever else the record holds
        {Slot("壊れた部", 13, 3000), false, "壊れた部\r\n（データが壊れています）"},
    };
    for (const Case& c : cases) EXPECT_EQ(SlotSummary(c.slot, c.playable), c.summary) << c.summary;
}

TEST(TitleRules, StampOverwritesVersionAndTag) {
    SystemData sys;
    sys.Versions = 0.5f;
    sys.ChangeNum = "古いタグ";
    sys.GameSpeed = 20;
    StampSettings(sys);
    EXPECT_EQ(sys.Versions, 1.14f);
    EXPECT_EQ(sys.ChangeNum, kSettingsTag);
    EXPECT_EQ(sys.GameSpeed, 20);
    EXPECT_EQ(VersionText(sys.Versions), "1.14");
    EXPECT_EQ(VersionText(2.0f), "2");
}

}  // namespace
}  // namespace rm
