/*
 * Builds the sentence a spending question carries when paying would leave the funds below zero,
 * and sets it under the question.
 */
#include "core/debt_warning.h"

#include "core/calendar.h"
#include "core/money.h"

namespace rm {

std::optional<Text> DebtWarning(const SaveData& s, int64_t amount) {
    if (amount <= 0) return std::nullopt;
    // The last season ends the game rather than in bankruptcy.
    if (YearOf(CurrentDate(s)) >= YearOf(kLastWeek)) return std::nullopt;
    // Computed in 64 bits, so the funds are widened before the amount is taken from them; both
    // figures are passed through MoneyInRange for the text.
    const int64_t after = int64_t{s.Shikin} - amount;
    if (after >= 0) return std::nullopt;
    return Text(RM_TEXT("core", "%1を払うと資金は%2になります。\r\n年度末に資金がマイナスだと破産です。"),
                Money{MoneyInRange(amount)}, Money{MoneyInRange(after)});
}

Text WithDebtWarning(const SaveData& s, int64_t amount, const Text& question) {
    const std::optional<Text> warning = DebtWarning(s, amount);
    if (!warning) return question;
    return Text::Lines({question, *warning});
}

}  // namespace rm
