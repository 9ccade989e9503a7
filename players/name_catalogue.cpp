/*
 * Maps the name numbers of player and coach records to written and read names. Family numbers
 * 0..50 index kFamily, given numbers 0..66 index kGiven and 151..165 index kGivenSpecial. Any
 * other number finds nothing, and the public functions turn that into an empty string. Entry 0 of
 * both main tables is empty. RomanisedFromJapanese works backwards, matching a family name, one
 * space and a given name against the tables.
 */
#include "players/name_catalogue.h"

#include <array>

namespace rm {
namespace {

// A name's written form and its reading, both views of string literals.
struct Name {
    std::string_view written;
    std::string_view reading;
};

// Repeats are deliberate: they make those names more common in draws.
constexpr std::array<Name, 51> kFamily = {{
    {"", ""},                 {"田中", "Tanaka"},    {"田中", "Tanaka"},     {"鈴木", "Suzuki"},
    {"鈴木", "Suzuki"},       {"鈴木", "Suzuki"},    {"佐藤", "Sato"},       {"佐藤", "Sato"},
    {"佐藤", "Sato"},         {"相沢", "Aizawa"},    {"石井", "Ishii"},      {"石井", "Ishii"},
    {"伊藤", "Ito"},          {"小野", "Ono"},       {"風間", "Kazama"},     {"金子", "Kaneko"},
    {"小林", "Kobayashi"},    {"小林", "Kobayashi"}, {"中下", "Nakashita"},  {"河本", "Kawamoto"},
    {"篠原", "Shinohara"},    {"島田", "Shimada"},   {"中野", "Nakano"},     {"水崎", "Mizusaki"},
    {"山下", "Yamashita"},    {"山下", "Yamashita"}, {"山本", "Yamamoto"},   {"渡部", "Watabe"},
    {"渡邊", "Watanabe"},     {"木村", "Kimura"},    {"坂本", "Sakamoto"},   {"木下", "Kinoshita"},
    {"中川", "Nakagawa"},     {"野村", "Nomura"},    {"大石", "Oishi"},      {"工藤", "Kudo"},
    {"佐野", "Sano"},         {"清水", "Shimizu"},   {"高橋", "Takahashi"},  {"川上", "Kawakami"},
    {"榎本", "Enomoto"},      {"大田", "Ota"},       {"石原", "Ishihara"},   {"小泉", "Koizumi"},
    {"桜井", "Sakurai"},      {" 森 ", "Mori"},      {"松本", "Matsumoto"},  {"森田", "Morita"},
    {"原田", "Harada"},       {" 金 ", "Kim"},       {"田中", "Tanaka"},
}};

// 拓也 and 卓也 read alike, as do 雄二 and 裕次, 正俊 and 雅敏, 庄太 and 翔太.
constexpr std::array<Name, 67> kGiven = {{
    {"", ""},               {"拓也", "Takuya"},     {"卓也", "Takuya"},     {"徹雄", "Tetsuo"},
    {"正平", "Shohei"},     {"正人", "Masato"},     {"俊輔", "Shunsuke"},   {"彰浩", "Akihiro"},
    {"庄太", "Shota"},      {" 透 ", "Toru"},       {"洋介", "Yosuke"},     {"孝之", "Takayuki"},
    {"裕輔", "Yusuke"},     {"政司", "Masashi"},    {"高弘", "Takahiro"},   {"啓介", "Keisuke"},
    {"雄二", "Yuji"},       {"祐樹", "Yuki"},       {"俊平", "Shunpei"},    {" 亮 ", "Ryo"},
    {"恵吾", "Keigo"},      {" 博 ", "Hiroshi"},    {"裕次", "Yuji"},       {"達也", "Tatsuya"},
    {"浩介", "Kosuke"},     {"敏彦", "Toshihiko"},  {"和也", "Kazuya"},     {" 仁 ", "Jin"},
    {"隆一", "Ryuichi"},    {"正俊", "Masatoshi"},  {"大樹", "Daiki"},      {"一郎", "Ichiro"},
    {"泰斗", "Taito"},      {"明仁", "Akihito"},    {"恵吾", "Keigo"},      {"政宗", "Masamune"},
    {"正則", "Masanori"},   {"隆志", "Takashi"},    {"哲也", "Tetsuya"},    {"弘樹", "Hiroki"},
    {"悠太", "Yuta"},       {"雅敏", "Masatoshi"},  {"幸也", "Yukiya"},     {"伸吾", "Shingo"},
    {" 剛 ", "Tsuyoshi"},   {"悟朗", "Goro"},       {"政弘", "Masahiro"},   {"文雄", "Fumio"},
    {"拓郎", "Takuro"},     {"慎介", "Shinsuke"},   {"英弘", "Hidehiro"},   {"和弘", "Kazuhiro"},
    {"英樹", "Hideki"},     {"良信", "Yoshinobu"},  {"孝明", "Takaaki"},    {"敏久", "Toshihisa"},
    {" 翼 ", "Tsubasa"},    {"光彦", "Mitsuhiko"},  {"和雅", "Kazumasa"},   {"翔太", "Shota"},
    {"幸太", "Kota"},       {"智弘", "Tomohiro"},   {"一輝", "Kazuki"},     {"智也", "Tomoya"},
    {"修平", "Shuhei"},     {"順平", "Junpei"},     {"良介", "Ryosuke"},
}};

// Foreign players 151..158 and the special opponents 161..165.
constexpr std::array<Name, 15> kGivenSpecial = {{
    {"ジェームス", "James"},
    {"ワトソン", "Watson"},
    {"マイク", "Mike"},
    {"ジョンソン", "Johnson"},
    {"Zelk Jr.", "Zelk Jr."},
    {"スティーブ", "Steve"},
    {"マーチン", "Martin"},
    {"ペドルフ", "Pedolf"},
    {"", ""},
    {"", ""},
    {"テニスロボ", "Tennis Robo"},
    {"？？？？？", "?????"},
    {"Zelk", "Zelk"},
    {"Vexo", "Vexo"},
    {"ゼルカノーレ", "Zelcanore"},
}};

// Numbers 0..50 are valid, so 51 and any negative number give null.
const Name* FamilyName(int number) {
    if (number >= 0 && number < static_cast<int>(kFamily.size())) return &kFamily[static_cast<size_t>(number)];
    return nullptr;  // 150, the foreign players' family, is empty too
}

const Name* GivenName(int number) {
    if (number >= 0 && number < static_cast<int>(kGiven.size())) return &kGiven[static_cast<size_t>(number)];
    // 151 maps to index 0 and 165 to index 14; 159 and 160 land on entries with empty written and
    // read forms.
    if (number >= 151 && number <= 165) return &kGivenSpecial[static_cast<size_t>(number - 151)];
    return nullptr;
}

}  // namespace

std::string FamNames(int number) {
    const Name* n = FamilyName(number);
    return n ? std::string(n->written) : "";
}

std::string FirNames(int number) {
    const Name* n = GivenName(number);
    return n ? std::string(n->written) : "";
}

std::string FamReading(int number) {
    const Name* n = FamilyName(number);
    return n ? std::string(n->reading) : "";
}

std::string FirReading(int number) {
    const Name* n = GivenName(number);
    return n ? std::string(n->reading) : "";
}

// Tanaka and Takuya become "Takuya Tanaka"; when one part is empty the other stands alone with no
// space, so a family number outside the table leaves only the given reading.
std::string RomanisedName(int family, int given) {
    const std::string f = FamReading(family), g = FirReading(given);
    if (f.empty()) return g;
    if (g.empty()) return f;
    return g + " " + f;
}

std::optional<std::string> RomanisedFromJapanese(std::string_view fullName) {
    // Two catalogue entries written alike read alike too, so the first found serves.
    for (size_t f = 0; f < kFamily.size(); ++f) {
        const std::string_view fam = kFamily[f].written;
        // The name must begin with the family form followed by one space; for family 0, whose form
        // is empty, this only requires a leading space.
        if (fullName.substr(0, fam.size()) != fam || fullName.substr(fam.size(), 1) != " ") continue;
        const std::string_view rest = fullName.substr(fam.size() + 1);
        // Numbers 67..150 give null and are skipped, and empty entries are skipped too, so an
        // empty remainder never matches.
        for (int g = 1; g <= 165; ++g) {
            const Name* given = GivenName(g);
            if (given && !given->written.empty() && given->written == rest)
                return RomanisedName(static_cast<int>(f), g);
        }
    }
    // No family and given pair is written that way.
    return std::nullopt;
}

}  // namespace rm
