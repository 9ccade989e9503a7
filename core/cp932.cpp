#include "core/cp932.h"

#include <cerrno>
#include <iconv.h>

namespace rm {
namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as possible; returns the number of input bytes that
    // were not consumed and the errno of the stop (0 when all went through).
    int Step(const char*& in, size_t& inLeft, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buf[256];
        while (inLeft > 0) {
            char* o = buf;
            size_t oLeft = sizeof buf;
            size_t r = iconv(cd_, const_cast<char**>(&in), &inLeft, &o, &oLeft);
            out.append(buf, static_cast<size_t>(o - buf));
            if (r == static_cast<size_t>(-1)) {
                if (errno == E2BIG) continue;
                return errno;
            }
        }
        return 0;
    }

private:
    iconv_t cd_;
};

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes) {
    Converter conv("UTF-8", "CP932");
    std::string out;
    if (!conv.ok()) return out;
    const char* in = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        if (conv.Step(in, left, out) == 0) break;
        // Skip one bad byte and go on: a damaged name still shows the rest.
        out.append(kReplacement);
        ++in;
        --left;
    }
    return out;
}

std::optional<std::string> Utf8ToCp932(std::string_view text) {
    Converter conv("CP932", "UTF-8");
    if (!conv.ok()) return std::nullopt;
    std::string out;
    const char* in = text.data();
    size_t left = text.size();
    if (conv.Step(in, left, out) != 0) return std::nullopt;
    // Some characters map one way only: a name must come back as typed.
    if (Cp932ToUtf8(out) != text) return std::nullopt;
    return out;
}

std::string Utf8ToCp932Lossy(std::string_view text) {
    Converter conv("CP932", "UTF-8");
    std::string out;
    if (!conv.ok()) return out;
    const char* in = text.data();
    size_t left = text.size();
    while (left > 0) {
        if (conv.Step(in, left, out) == 0) break;
        size_t skip = Utf8SequenceLength(static_cast<unsigned char>(*in));
        if (skip > left) skip = left;
        out.push_back('?');
        in += skip;
        left -= skip;
    }
    return out;
}

}  // namespace rm
