// How a week index is written; the calendar writes each form, a text carries
// one with its date.
#pragma once

namespace rm {

// How a week index is written (DateText in Japanese).
enum class DateForm {
    kPlain,          // 1年目4月1週
    kSpaced,         // 1年目 4月 1週, the frame's caption
    kYearOnItsLine,  // 1年目 / 4月1週, the date window
    kMonthWeek,      // 4月1週
};

}  // namespace rm
