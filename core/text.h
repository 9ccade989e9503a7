// A text the player reads: a sentence of the catalogue with numbered
// arguments (%1 … %9), written in Japanese where it is marked and rendered in
// the screen's language where it reaches the screen. The rules build texts;
// only the Qt layer looks sentences up in the translations, so this header
// needs no Qt.
//
//   g.AskYesNo(Text(RM_TEXT("matches", "%1に%2を\r\n行います。よろしいですか？"),
//                   Date{week, DateForm::kMonthWeek}, competition), ...);
//
// A sentence is always whole: the translator sees the question above and
// writes "Play the %2 in %1?", never "に" and "を" glued in code, since word
// order differs between languages. What fills a place is an argument: another text, a number, an
// amount of money, a date, a name from the name catalogue, or a verbatim text
// the player typed (team and manager names), which every language shows as it is.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/date_form.h"

// Marks a sentence for the catalogue. `lupdate` reads RM_TEXT as
// QT_TRANSLATE_NOOP and RM_TEXT_NOTE as QT_TRANSLATE_NOOP3 (see
// scripts/check_texts.sh); both arguments must be string literals. The
// context is the subject folder the text belongs to ("core", "season",
// "grounds" …), so each subject's sentences land in its own catalogue. The
// note tells two meanings of the same Japanese apart within one subject.
#define RM_TEXT(context, source) (::rm::TextKey{context, source, nullptr})
#define RM_TEXT_NOTE(context, source, note) (::rm::TextKey{context, source, note})

namespace rm {

enum class Language;  // core/language.h

// What RM_TEXT gives: where the sentence is found in the catalogue. A table
// of the rules may hold keys (constexpr) where it held Japanese literals.
struct TextKey {
    const char* context;
    const char* source;
    const char* note;
    // The Japanese source, as the table held it before.
    explicit operator std::string() const { return source ? source : ""; }
};

// An amount of money in 万円, shown as FormatMoney shows it in Japanese.
// `inMillions`: in English always in millions (EnglishMillions), so that a
// column of amounts keeps one unit from ¥1M to ¥10,000,000M. `round`: an
// amount of few figures, such as an axis's tick, in Japanese without its
// groups of zeros (RoundMoney: 1億円, not 1億0000万円).
struct Money {
    int32_t amount;
    bool inMillions = false;
    bool round = false;
};

struct Date {
    int week;
    DateForm form = DateForm::kPlain;
};

// A name from the name catalogue, in both of its forms: the Japanese as the
// catalogue writes it and the Hepburn reading every other language shows.
// Built by players/team_queries (PlayerName, CoachName), which knows the catalogue.
struct CatalogueName {
    std::string japanese;
    std::string romanised;
    bool operator==(const CatalogueName&) const = default;
};

// What the player typed (a team or manager name, a folder), shown as it is
// in every language.
struct Verbatim {
    std::string text;
    bool operator==(const Verbatim&) const = default;
};

class Text;

// One argument of a text.
class TextArg {
public:
    TextArg(const Text& text);
    TextArg(Money m) : value_(m) {}
    TextArg(Date d) : value_(d) {}
    TextArg(CatalogueName n) : value_(std::move(n)) {}
    TextArg(Verbatim v) : value_(std::move(v)) {}
    template <class I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>)
    TextArg(I number) : value_(static_cast<int64_t>(number)) {}

    using Value = std::variant<int64_t, Money, Date, CatalogueName, Verbatim, std::shared_ptr<const Text>>;
    const Value& value() const { return value_; }

private:
    Value value_;
};

class Text {
public:
    // The empty text: nothing in every language (an empty caption).
    Text() = default;
    // A sentence of the catalogue and what fills its places, in order.
    Text(TextKey key) : context_(key.context), note_(key.note), source_(key.source ? key.source : "") {}
    template <class... A>
        requires(sizeof...(A) > 0)
    Text(TextKey key, A&&... args) : Text(key) {
        (args_.emplace_back(std::forward<A>(args)), ...);
    }

    // What the player typed, the same in every language.
    static Text Verbatim(std::string text);
    // Texts one under another (joined with CR LF), each in the screen's language.
    static Text Lines(std::vector<Text> lines);
    // A text that is only an argument: an amount, a date or a name on its
    // own, written as the screen's language writes it.
    static Text Value(TextArg value);

#ifdef RALLYMOOR_EXPECTED_TEXTS
    // For tests only: an expected Japanese text written out in full, which
    // compares with a marked one by its Japanese. The game's own code is
    // built without these, so a plain string can never reach the screen
    // unmarked.
    Text(const char* japanese) : source_(japanese ? japanese : ""), kind_(Kind::kUnmarked) {}
    Text(std::string japanese) : source_(std::move(japanese)), kind_(Kind::kUnmarked) {}
#endif

    // A marked sentence (has a context); otherwise verbatim or not yet
    // marked. Lines are marked with the empty context: a layout of places
    // that no catalogue translates.
    bool Marked() const { return context_ != nullptr; }
    bool IsVerbatim() const { return kind_ == Kind::kVerbatim; }
    bool empty() const { return source_.empty(); }
    const char* Context() const { return context_; }
    const char* Note() const { return note_; }
    const std::string& Source() const { return source_; }
    const std::vector<TextArg>& Args() const { return args_; }

private:
    enum class Kind { kMarked, kVerbatim, kUnmarked };

    const char* context_ = nullptr;
    const char* note_ = nullptr;
    std::string source_;
    std::vector<TextArg> args_;
    Kind kind_ = Kind::kMarked;
};

inline TextArg::TextArg(const Text& text) : value_(std::make_shared<const Text>(text)) {}

// How a language finds the sentence of a marked text: its translation, or an
// empty string when the catalogue has none (the Japanese source is shown then).
using SentenceLookup = std::function<std::string(const Text&)>;

// The text in a language: the sentence looked up (Japanese is the source
// itself), then each %n replaced by the n-th argument written in that
// language. Texts that are not marked are shown as they are.
std::string Render(const Text& t, Language language, const SentenceLookup& lookup);

// The text as the game has always written it, byte for byte.
std::string Japanese(const Text& t);

// Replaces %1 … %9 in `pattern` by the arguments, in one pass (an argument's
// own "%1" stays as it is). A % that is not followed by a digit naming an
// argument is kept.
std::string FillPlaces(std::string_view pattern, const std::vector<std::string>& args);

// Texts compare by how they read in Japanese, the language the game was
// written in: a refusal built from a catalogue sentence equals one a test
// writes out in full.
bool operator==(const Text& a, const Text& b);
inline bool operator==(const Text& a, const char* b) { return Japanese(a) == b; }
inline bool operator==(const Text& a, const std::string& b) { return Japanese(a) == b; }
// A key reads as its Japanese source.
inline bool operator==(const TextKey& k, const std::string& s) { return s == (k.source ? k.source : ""); }
inline bool operator==(const TextKey& k, const char* s) { return std::string_view(s) == (k.source ? k.source : ""); }
std::ostream& operator<<(std::ostream& out, const Text& t);

}  // namespace rm
