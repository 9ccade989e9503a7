#include "players/name_catalogue.h"

#include <array>
#include <string_view>

namespace rm {
namespace {

// Repeats are deliberate: they make those names more common in draws.
constexpr std::array<std::string_view, 51> kFamily = {
    "",     "田中", "田中", "鈴木", "鈴木", "鈴木", "佐藤", "佐藤", "佐藤", "相沢", "石井",
    "石井", "伊藤", "小野", "風間", "金子", "小林", "小林", "中下", "河本", "篠原",
    "島田", "中野", "水崎", "山下", "山下", "山本", "渡部", "渡邊", "木村", "坂本",
    "木下", "中川", "野村", "大石", "工藤", "佐野", "清水", "高橋", "川上", "榎本",
    "大田", "石原", "小泉", "桜井", " 森 ", "松本", "森田", "原田", " 金 ", "田中",
};

constexpr std::array<std::string_view, 67> kGiven = {
    "",     "拓也", "卓也", "徹雄", "正平", "正人", "俊輔", "彰浩", "庄太", " 透 ", "洋介",
    "孝之", "裕輔", "政司", "高弘", "啓介", "雄二", "祐樹", "俊平", " 亮 ", "恵吾",
    " 博 ", "裕次", "達也", "浩介", "敏彦", "和也", " 仁 ", "隆一", "正俊", "大樹",
    "一郎", "泰斗", "明仁", "恵吾", "政宗", "正則", "隆志", "哲也", "弘樹", "悠太",
    "雅敏", "幸也", "伸吾", " 剛 ", "悟朗", "政弘", "文雄", "拓郎", "慎介", "英弘",
    "和弘", "英樹", "良信", "孝明", "敏久", " 翼 ", "光彦", "和雅", "翔太", "幸太",
    "智弘", "一輝", "智也", "修平", "順平", "良介",
};

// Foreign players 151..158 and the special opponents 161..165.
constexpr std::array<std::string_view, 15> kGivenSpecial = {
    "ジェームス", "ワトソン", "マイク", "ジョンソン", "Zelk Jr.", "スティーブ", "マーチン", "ペドルフ",
    "",           "",         "テニスロボ", "？？？？？", "Zelk", "Vexo", "ゼルカノーレ",
};

}  // namespace

std::string FamNames(int number) {
    if (number >= 0 && number < static_cast<int>(kFamily.size())) return std::string(kFamily[number]);
    return "";  // 150, the foreign players' family, is empty too
}

std::string FirNames(int number) {
    if (number >= 0 && number < static_cast<int>(kGiven.size())) return std::string(kGiven[number]);
    if (number >= 151 && number <= 165) return std::string(kGivenSpecial[number - 151]);
    return "";
}

}  // namespace rm
