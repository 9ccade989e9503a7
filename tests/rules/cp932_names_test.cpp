// A name is stored only when CP932 gives back exactly what was typed.
#include <gtest/gtest.h>

#include "core/cp932.h"
#include "game/new_game.h"

namespace rm {
namespace {

TEST(Cp932Names, OnlyNamesThatReadBackAsTypedAreStorable) {
    const struct {
        const char* name;
        bool storable;
    } cases[] = {
        // CP932 takes these but gives back another character.
        {"¥100", false},    // comes back as \100
        {"波〜", false},    // WAVE DASH comes back as the full-width tilde
        {"−1", false},      // MINUS SIGN comes back as the full-width hyphen-minus
        {"‖", false},       // comes back as ∥
        {"¬", false},       // comes back as ￢
        {"😀", false},      // not in CP932 at all
        // What comes back whole, including the characters the above turn into.
        {"\\100", true}, {"波～", true}, {"－1", true}, {"∥", true}, {"￢", true},
        {"①Ⅰ≒∵", true}, {"ﾃﾆｽ部", true}, {"~", true}, {"   ", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToCp932(c.name).has_value(), c.storable) << c.name;
        EXPECT_EQ(NameStorageProblem(c.name).empty(), c.storable) << c.name;
        if (c.storable) {
            EXPECT_EQ(Cp932ToUtf8(*Utf8ToCp932(c.name)), c.name);
        }
    }
}

}  // namespace
}  // namespace rm
