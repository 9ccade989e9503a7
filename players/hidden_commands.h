// The manager's hidden shortcuts of the player grid window, for trying the
// game out: three letter keys in their order arm them; then I puts the date
// back to the first week and S adds money and jumps to the summer.
#pragma once

#include <array>

#include "core/game.h"

namespace rm {

class HiddenCommands {
public:
    // The arming sequence, in its order.
    static constexpr std::array<char, 3> kSequence{'D', 'B', 'G'};
    static constexpr char kResetDate = 'I';
    static constexpr char kAddMoney = 'S';
    // Stands for any of the four keypad keys that move the selection.
    static constexpr int kKeypadMove = -1;

    // key: an upper-case letter, kKeypadMove, or anything else (which disarms).
    void Press(Game& g, int key);

    bool Armed() const { return stage_[2]; }

private:
    std::array<bool, 3> stage_{};
};

}  // namespace rm
