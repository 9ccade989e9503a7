/*
 * Renders marked texts in a language: Render looks the sentence up (except in Japanese), falls
 * back on the source, renders each argument with ArgIn and fills the %n places with FillPlaces.
 * Nested texts render recursively with the same lookup. Japanese, the equality and the stream
 * output all go through Render in Japanese, so two texts are equal when they read the same in it.
 */
#include "core/text.h"

#include <ostream>

#include "core/calendar.h"
#include "core/language.h"
#include "core/money.h"

namespace rm {

namespace {

std::string DateIn(Language language, const Date& d) {
    if (language == Language::kEnglish) return EnglishDate(d.week, d.form);
    switch (d.form) {
        case DateForm::kSpaced: return DateText(d.week, " ", " ");
        case DateForm::kYearOnItsLine: return DateText(d.week, "\r\n");
        case DateForm::kMonthWeek: return MonthWeekText(d.week);
        case DateForm::kPlain: break;
    }
    return DateText(d.week);
}

// Numbers print plainly; money, dates and names take their English form only in English; a null
// nested text gives an empty string.
std::string ArgIn(const TextArg& arg, Language language, const SentenceLookup& lookup) {
    const bool english = language == Language::kEnglish;
    return std::visit(
        [&](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int64_t>) {
                return std::to_string(v);
            } else if constexpr (std::is_same_v<V, Money>) {
                if (!english) return v.round ? RoundMoney(v.amount) : FormatMoney(v.amount);
                return v.inMillions ? EnglishMillions(v.amount) : EnglishMoney(v.amount);
            } else if constexpr (std::is_same_v<V, Date>) {
                return DateIn(language, v);
            } else if constexpr (std::is_same_v<V, CatalogueName>) {
                return english ? v.romanised : v.japanese;
            } else if constexpr (std::is_same_v<V, Verbatim>) {
                return v.text;
            } else {
                return v ? Render(*v, language, lookup) : std::string();
            }
        },
        arg.value());
}

// A translator breaks lines with a bare line feed; the game's texts break
// them with CR LF, which is what the windows look for.
std::string WithCrLf(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // Only a bare LF gets its CR: "a\nb" becomes "a\r\nb", while "a\r\nb" stays as it is.
        if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) out += '\r';
        out += s[i];
    }
    return out;
}

}  // namespace

Text Text::Verbatim(std::string text) {
    Text t;
    t.source_ = std::move(text);
    t.kind_ = Kind::kVerbatim;
    return t;
}

Text Text::Lines(std::vector<Text> lines) {
    Text t;
    // The empty context makes the text marked, so its arguments are rendered, while Render skips
    // the lookup; two lines give the pattern %1, CR LF, %2.
    t.context_ = "";
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) t.source_ += "\r\n";
        t.source_ += "%" + std::to_string(i + 1);
        t.args_.emplace_back(lines[i]);
    }
    return t;
}

Text Text::Value(TextArg value) {
    Text t;
    t.context_ = "";
    t.source_ = "%1";
    t.args_.push_back(std::move(value));
    return t;
}

std::string FillPlaces(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // One digit only: with two arguments, "%1 and %3" gives the first argument, then " and %3"
        // unchanged.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const size_t n = static_cast<size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string Render(const Text& t, Language language, const SentenceLookup& lookup) {
    if (!t.Marked()) return t.Source();
    std::string sentence;
    // A translation is asked for only outside Japanese, with a lookup and a non-empty context; an
    // empty answer falls back on the Japanese source.
    if (language != Language::kJapanese && lookup && *t.Context()) sentence = WithCrLf(lookup(t));
    if (sentence.empty()) sentence = t.Source();
    // Without arguments the sentence needs no filling and is returned as it is.
    if (t.Args().empty()) return sentence;
    std::vector<std::string> args;
    args.reserve(t.Args().size());
    for (const TextArg& a : t.Args()) args.push_back(ArgIn(a, language, lookup));
    return FillPlaces(sentence, args);
}

std::string Japanese(const Text& t) { return Render(t, Language::kJapanese, nullptr); }

bool operator==(const Text& a, const Text& b) { return Japanese(a) == Japanese(b); }

std::ostream& operator<<(std::ostream& out, const Text& t) { return out << Japanese(t); }

}  // namespace rm
