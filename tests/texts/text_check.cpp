// The two checks that keep every text the player reads in the catalogue
// (scripts/check_texts.sh runs them; see docs/architecture.md):
//
//   text_check literals <repo> <folder>...
//       Every string literal holding a Japanese character in the folders'
//       code (the folder and its windows/) must be the source of a marker
//       (RM_TEXT, RM_TEXT_NOTE, tr, translate, QT_TR_NOOP …) or an entry of
//       translations/kept/<folder>.txt, which says why it stays Japanese; so
//       must every call of Japanese(), which renders a text in Japanese
//       whatever the screen's language (kept as "Japanese("). A
//       folder listed in translations/pending.txt is still being converted:
//       its literals are listed and counted, and do not fail.
//
//   text_check catalogue <committed.ts> <updated.ts>
//       `updated` is the committed catalogue after lupdate has read the code.
//       Fails on a text the committed one lacks, a translation left
//       unfinished, an entry the code no longer has, a translation whose
//       places (%1 …) differ from its source's, and a translation holding a
//       Japanese character.
//
//   text_check terms <terms.tsv> <catalogue.ts | page>...
//       The terms table (translations/en/terms.tsv) gives each game term one
//       English form and the forms it forbids. Fails on a translation (or a
//       line of a page that is not a catalogue, the English help) that uses a
//       forbidden form (a whole word or phrase, letter case included), and on
//       a table that forbids a form it also gives.
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Hiragana, katakana, CJK symbols and ideographs, full-width forms.
bool IsJapanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool HasJapanese(const std::string& utf8) {
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        char32_t c = b;
        int extra = 0;
        if (b >= 0xF0) { c = b & 0x07; extra = 3; }
        else if (b >= 0xE0) { c = b & 0x0F; extra = 2; }
        else if (b >= 0xC0) { c = b & 0x1F; extra = 1; }
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
        if (IsJapanese(c)) return true;
        i += static_cast<size_t>(extra) + 1;
    }
    return false;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Literal {
    int line;
    std::string text;  // as spelled between the quotes; "Japanese(" for a call of Japanese()
    bool marked;       // the source of a marker or tr()
};

// A call that renders a text in Japanese whatever the screen's language.
constexpr const char* kJapaneseCall = "Japanese(";

bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

const std::set<std::string>& Markers() {
    static const std::set<std::string> m = {"RM_TEXT",           "RM_TEXT_NOTE", "tr",         "translate",
                                            "QT_TR_NOOP",        "QT_TRANSLATE_NOOP", "QT_TRANSLATE_NOOP3",
                                            "QT_TR_NOOP_UTF8"};
    return m;
}

// The string literals of a C++ file, each with whether the call it is
// written in (the innermost parenthesis) is a marker.
std::vector<Literal> Literals(const std::string& src) {
    std::vector<Literal> out;
    std::vector<std::string> calls;  // the identifier before each open parenthesis
    std::string lastIdent;
    int line = 1;
    size_t i = 0;
    auto marked = [&] { return !calls.empty() && Markers().count(calls.back()) > 0; };
    while (i < src.size()) {
        const char c = src[i];
        if (c == '\n') { ++line; ++i; continue; }
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            while (i < src.size() && src[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            i += 2;
            while (i + 1 < src.size() && !(src[i] == '*' && src[i + 1] == '/')) {
                if (src[i] == '\n') ++line;
                ++i;
            }
            i += 2;
            continue;
        }
        if (c == 'R' && i + 1 < src.size() && src[i + 1] == '"') {
            // R"delim( … )delim"
            const size_t open = src.find('(', i + 2);
            std::string delim(1, ')');
            delim.append(src, i + 2, open - i - 2);
            delim += '"';
            const size_t end = src.find(delim, open);
            const std::string body = src.substr(open + 1, end - open - 1);
            out.push_back({line, body, marked()});
            for (char b : body) line += b == '\n';
            i = end + delim.size();
            lastIdent.clear();
            continue;
        }
        if (c == '"') {
            size_t j = i + 1;
            while (j < src.size() && src[j] != '"') j += src[j] == '\\' ? 2 : 1;
            out.push_back({line, src.substr(i + 1, j - i - 1), marked()});
            i = j + 1;
            lastIdent.clear();
            continue;
        }
        if (c == '\'') {
            size_t j = i + 1;
            while (j < src.size() && src[j] != '\'') j += src[j] == '\\' ? 2 : 1;
            i = j + 1;
            continue;
        }
        if (IsIdentChar(c)) {
            size_t j = i;
            while (j < src.size() && IsIdentChar(src[j])) ++j;
            lastIdent = src.substr(i, j - i);
            i = j;
            continue;
        }
        if (c == '(') {
            if (lastIdent == "Japanese") out.push_back({line, kJapaneseCall, false});
            calls.push_back(lastIdent);
        } else if (c == ')') {
            if (!calls.empty()) calls.pop_back();
        }
        if (!std::isspace(static_cast<unsigned char>(c)) && c != ':') lastIdent.clear();
        ++i;
    }
    return out;
}

struct Kept {
    std::string file, literal, reason;
    bool used = false;
};

std::string Trim(std::string s) {
    const auto b = s.find_first_not_of(" \t");
    const auto e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// translations/kept/<folder>.txt: "file | literal | reason" a line ("*" as
// the literal keeps every literal of the file), # for comments.
std::vector<Kept> ReadKept(const fs::path& file) {
    std::vector<Kept> kept;
    std::istringstream in(ReadAll(file));
    std::string line;
    while (std::getline(in, line)) {
        if (Trim(line).empty() || Trim(line)[0] == '#') continue;
        const size_t a = line.find(" | "), b = line.rfind(" | ");
        if (a == std::string::npos || a == b) {
            std::printf("%s: not \"file | literal | reason\": %s\n", file.string().c_str(), line.c_str());
            continue;
        }
        kept.push_back({Trim(line.substr(0, a)), line.substr(a + 3, b - a - 3), Trim(line.substr(b + 3))});
    }
    return kept;
}

std::set<std::string> ReadPending(const fs::path& file) {
    std::set<std::string> pending;
    std::istringstream in(ReadAll(file));
    std::string line;
    while (std::getline(in, line))
        if (!Trim(line).empty() && Trim(line)[0] != '#') pending.insert(Trim(line));
    return pending;
}

int CheckLiterals(const fs::path& repo, const std::vector<std::string>& folders) {
    const std::set<std::string> pending = ReadPending(repo / "translations" / "pending.txt");
    int failures = 0;
    for (const std::string& folder : folders) {
        std::vector<Kept> kept = ReadKept(repo / "translations" / "kept" / (folder + ".txt"));
        std::vector<fs::path> files;
        for (const fs::path& dir : {repo / folder, repo / folder / "windows"}) {
            if (!fs::is_directory(dir)) continue;
            for (const auto& e : fs::directory_iterator(dir)) {
                const std::string ext = e.path().extension().string();
                if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(e.path());
            }
        }
        std::sort(files.begin(), files.end());
        int unmarked = 0;
        const bool isPending = pending.count(folder) > 0;
        for (const fs::path& file : files) {
            const std::string rel = fs::relative(file, repo).generic_string();
            // The text type itself defines the call.
            const bool textType = rel == "core/text.h" || rel == "core/text.cpp";
            for (const Literal& lit : Literals(ReadAll(file))) {
                const bool call = lit.text == kJapaneseCall;
                if (lit.marked || (call ? textType : !HasJapanese(lit.text))) continue;
                bool allowed = false;
                for (Kept& k : kept)
                    if (k.file == rel && (k.literal == "*" || k.literal == lit.text)) allowed = k.used = true;
                if (allowed) continue;
                ++unmarked;
                if (call)
                    std::printf("%s:%d: shown in Japanese only: Japanese(…)\n", rel.c_str(), lit.line);
                else
                    std::printf("%s:%d: not marked: \"%s\"\n", rel.c_str(), lit.line, lit.text.c_str());
            }
        }
        for (const Kept& k : kept)
            if (!k.used) {
                std::printf("translations/kept/%s.txt: no longer in the code: %s | %s\n", folder.c_str(), k.file.c_str(),
                            k.literal.c_str());
                ++failures;
            }
        if (isPending) {
            std::printf("%s: %d Japanese literal(s) not marked yet (pending)\n", folder.c_str(), unmarked);
        } else {
            std::printf("%s: %d Japanese literal(s) not marked\n", folder.c_str(), unmarked);
            failures += unmarked;
        }
    }
    return failures == 0 ? 0 : 1;
}

struct Message {
    QString context, source, comment, translation, type;
};

std::vector<Message> ReadCatalogue(const QString& path, bool* ok) {
    std::vector<Message> out;
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    if (!*ok) return out;
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    QString* into = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QStringLiteral("name")) context = xml.readElementText();
            else if (name == QStringLiteral("message")) m = {context, {}, {}, {}, {}};
            else if (name == QStringLiteral("source")) into = &m.source;
            else if (name == QStringLiteral("comment")) into = &m.comment;
            else if (name == QStringLiteral("translation")) {
                into = &m.translation;
                m.type = xml.attributes().value(QStringLiteral("type")).toString();
            } else if (name == QStringLiteral("byte") && into) {
                *into += QChar(xml.attributes().value(QStringLiteral("value")).toString().mid(1).toInt(nullptr, 16));
            }
        } else if (xml.isCharacters() && into) {
            *into += xml.text();
        } else if (xml.isEndElement()) {
            const auto name = xml.name();
            if (name == QStringLiteral("source") || name == QStringLiteral("comment") ||
                name == QStringLiteral("translation"))
                into = nullptr;
            else if (name == QStringLiteral("message"))
                out.push_back(m);
        }
    }
    if (xml.hasError()) {
        std::printf("%s: %s\n", qPrintable(path), qPrintable(xml.errorString()));
        *ok = false;
    }
    return out;
}

QSet<QString> Places(const QString& s) {
    QSet<QString> places;
    static const QRegularExpression re(QStringLiteral("%[1-9]"));
    for (auto it = re.globalMatch(s); it.hasNext();) places.insert(it.next().captured());
    return places;
}

int CheckCatalogue(const QString& committedPath, const QString& updatedPath) {
    bool ok1 = true, ok2 = true;
    const std::vector<Message> committed = ReadCatalogue(committedPath, &ok1);
    const std::vector<Message> updated = ReadCatalogue(updatedPath, &ok2);
    if (!ok2) {
        std::printf("%s: cannot be read\n", qPrintable(updatedPath));
        return 1;
    }
    QSet<QString> known;
    for (const Message& m : committed) known.insert(m.context + u'\x1f' + m.source + u'\x1f' + m.comment);
    int failures = 0;
    auto say = [&](const char* what, const Message& m) {
        QString source = m.source;
        source.replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n"));
        std::printf("%s: %s: [%s] \"%s\"%s\n", qPrintable(committedPath), what, qPrintable(m.context),
                    qPrintable(source), m.comment.isEmpty() ? "" : qPrintable(QStringLiteral(" (%1)").arg(m.comment)));
        ++failures;
    };
    for (const Message& m : updated) {
        if (m.type == QStringLiteral("vanished") || m.type == QStringLiteral("obsolete")) {
            say("no longer in the code", m);
        } else if (!known.contains(m.context + u'\x1f' + m.source + u'\x1f' + m.comment)) {
            say("missing from the catalogue", m);
        } else if (m.type == QStringLiteral("unfinished") || m.translation.isEmpty()) {
            say("translation unfinished", m);
        } else if (Places(m.translation) != Places(m.source)) {
            say("places (%1 …) differ from the source's", m);
        } else if (HasJapanese(m.translation.toStdString())) {
            say("translation holds Japanese", m);
        }
    }
    return failures == 0 ? 0 : 1;
}

struct Term {
    int line = 0;
    QString japanese, english, shortForm;
    QStringList forbidden;
};

// Tab-separated: term, japanese, english, short, forbidden (" | " between
// forms); lines starting with # and the heading row are skipped.
std::vector<Term> ReadTerms(const QString& path, bool* ok) {
    std::vector<Term> terms;
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly | QIODevice::Text);
    if (!*ok) {
        std::printf("%s: cannot be read\n", qPrintable(path));
        return terms;
    }
    int line = 0;
    bool heading = true;
    while (!f.atEnd()) {
        ++line;
        const QString text = QString::fromUtf8(f.readLine()).trimmed();
        if (text.isEmpty() || text.startsWith(u'#')) continue;
        if (heading) {
            heading = false;
            continue;
        }
        const QStringList cols = text.split(u'\t');
        if (cols.size() < 3 || cols.size() > 5 || cols[2].trimmed().isEmpty()) {
            std::printf("%s:%d: not \"term, japanese, english[, short[, forbidden]]\" separated by tabs\n",
                        qPrintable(path), line);
            *ok = false;
            continue;
        }
        Term t{line, cols[1].trimmed(), cols[2].trimmed(), cols.size() > 3 ? cols[3].trimmed() : QString(), {}};
        if (cols.size() > 4)
            for (const QString& form : cols[4].split(QStringLiteral(" | ")))
                if (!form.trimmed().isEmpty()) t.forbidden.push_back(form.trimmed());
        terms.push_back(t);
    }
    return terms;
}

// Whether `form` stands in `text` as a word or phrase of its own: "Base" is
// in "Base 3" but not in "Baseliner".
bool Uses(const QString& text, const QString& form) {
    const bool wordStart = form.front().isLetterOrNumber(), wordEnd = form.back().isLetterOrNumber();
    for (qsizetype at = text.indexOf(form); at >= 0; at = text.indexOf(form, at + 1)) {
        const qsizetype end = at + form.size();
        if (wordStart && at > 0 && text[at - 1].isLetterOrNumber()) continue;
        if (wordEnd && end < text.size() && text[end].isLetterOrNumber()) continue;
        return true;
    }
    return false;
}

int CheckTerms(const QString& tablePath, const QStringList& catalogues) {
    bool ok = true;
    const std::vector<Term> terms = ReadTerms(tablePath, &ok);
    int failures = ok ? 0 : 1;
    for (const Term& t : terms)
        for (const Term& other : terms)
            for (const QString& form : t.forbidden)
                for (const QString& given : {other.english, other.shortForm})
                    if (!given.isEmpty() && Uses(given, form)) {
                        std::printf("%s:%d: forbids \"%s\", which line %d gives\n", qPrintable(tablePath), t.line,
                                    qPrintable(form), other.line);
                        ++failures;
                    }
    for (const QString& path : catalogues) {
        if (!path.endsWith(QStringLiteral(".ts"))) {
            // A page the player reads beside the game (the English help), line by line.
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
                std::printf("%s: cannot be read\n", qPrintable(path));
                ++failures;
                continue;
            }
            int line = 0;
            while (!f.atEnd()) {
                const QString text = QString::fromUtf8(f.readLine());
                ++line;
                for (const Term& t : terms)
                    for (const QString& form : t.forbidden)
                        if (Uses(text, form)) {
                            std::printf("%s:%d: says \"%s\"; %s is \"%s\" (%s:%d)\n", qPrintable(path), line,
                                        qPrintable(form), qPrintable(t.japanese), qPrintable(t.english),
                                        qPrintable(tablePath), t.line);
                            ++failures;
                        }
            }
            continue;
        }
        bool read = true;
        for (const Message& m : ReadCatalogue(path, &read)) {
            if (m.type == QStringLiteral("vanished") || m.type == QStringLiteral("obsolete")) continue;
            for (const Term& t : terms)
                for (const QString& form : t.forbidden) {
                    if (!Uses(m.translation, form)) continue;
                    QString source = m.source, translation = m.translation;
                    source.replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n"));
                    translation.replace(u'\n', QStringLiteral("\\n"));
                    std::printf("%s: [%s] \"%s\": \"%s\" says \"%s\"; %s is \"%s\"%s (%s:%d)\n", qPrintable(path),
                                qPrintable(m.context), qPrintable(source), qPrintable(translation), qPrintable(form),
                                qPrintable(t.japanese), qPrintable(t.english),
                                t.shortForm.isEmpty() ? "" : qPrintable(QStringLiteral(", short \"%1\"").arg(t.shortForm)),
                                qPrintable(tablePath), t.line);
                    ++failures;
                }
        }
        if (!read) {
            std::printf("%s: cannot be read\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "literals")
        return CheckLiterals(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    if (args.size() == 3 && args[0] == "catalogue")
        return CheckCatalogue(QString::fromStdString(args[1]), QString::fromStdString(args[2]));
    if (args.size() >= 3 && args[0] == "terms") {
        QStringList catalogues;
        for (size_t i = 2; i < args.size(); ++i) catalogues.push_back(QString::fromStdString(args[i]));
        return CheckTerms(QString::fromStdString(args[1]), catalogues);
    }
    std::fprintf(stderr,
                 "usage: text_check literals <repo> <folder>...\n"
                 "       text_check catalogue <committed.ts> <updated.ts>\n"
                 "       text_check terms <terms.tsv> <catalogue.ts | page>...\n");
    return 2;
}
