/*
 * Turns the records into bytes and back by walking VisitFields with a Writer or a Reader. Each
 * chooses at compile time by field type: texts, floats, integers, arrays element by element, and
 * nested records through their own VisitFields. Writer appends to `out`; Reader moves a cursor
 * through the input.
 */
#include "core/save_codec.h"

#include <cstring>
#include <type_traits>

#include "core/cp932.h"

namespace rm {
namespace {

class Writer {
public:
    std::string out;

    template <class T> void operator()(const char*, T& value) { Put(value); }

private:
    template <class T> void Put(T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            std::string bytes = Utf8ToCp932Lossy(value);
            // Cut so that the length fits its 16-bit count.
            if (bytes.size() > 0xFFFF) bytes.resize(0xFFFF);
            PutInt(static_cast<uint16_t>(bytes.size()));
            out += bytes;
        } else if constexpr (std::is_same_v<T, float>) {
            uint32_t raw;
            // A float goes by its 4-byte bit pattern, not its value.
            std::memcpy(&raw, &value, 4);
            PutInt(raw);
        } else if constexpr (std::is_integral_v<T>) {
            // Signed values go as their unsigned type: kTrue (-1) in an int16_t writes 0xFF 0xFF.
            PutInt(static_cast<std::make_unsigned_t<T>>(value));
        } else if constexpr (IsStdArray<T>) {
            for (auto& e : value) Put(e);
        } else {
            VisitFields(*this, value);
        }
    }
    template <class U> void PutInt(U v) {
        // Least significant byte first: 0x1234 writes 0x34, then 0x12.
        for (size_t i = 0; i < sizeof(U); ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : in_(bytes) {}

    template <class T> void operator()(const char*, T& value) { Get(value); }

private:
    template <class T> void Get(T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            size_t n = GetInt<uint16_t>();
            size_t avail = pos_ < in_.size() ? in_.size() - pos_ : 0;
            size_t take = n < avail ? n : avail;
            value = Cp932ToUtf8(in_.substr(pos_ < in_.size() ? pos_ : in_.size(), take));
            // The cursor moves by the full count even when fewer bytes were there, so every later
            // field reads as zero.
            pos_ += n;
        } else if constexpr (std::is_same_v<T, float>) {
            uint32_t raw = GetInt<uint32_t>();
            std::memcpy(&value, &raw, 4);
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(GetInt<std::make_unsigned_t<T>>());
        } else if constexpr (IsStdArray<T>) {
            for (auto& e : value) Get(e);
        } else {
            VisitFields(*this, value);
        }
    }
    template <class U> U GetInt() {
        U v = 0;
        for (size_t i = 0; i < sizeof(U); ++i, ++pos_) {
            // A byte past the end adds nothing, but the cursor still moves, so a short input
            // yields zeros.
            if (pos_ < in_.size()) v |= static_cast<U>(static_cast<U>(static_cast<unsigned char>(in_[pos_])) << (8 * i));
        }
        return v;
    }

    std::string_view in_;
    size_t pos_ = 0;
};

}  // namespace

std::string EncodeSave(const SaveData& s) {
    Writer w;
    w.out.reserve(kEmptySaveSize + 64);
    // The Writer only reads the fields; VisitFields takes a non-const record.
    VisitFields(w, const_cast<SaveData&>(s));
    return std::move(w.out);
}

std::string EncodeSettings(const SystemData& s) {
    Writer w;
    VisitFields(w, const_cast<SystemData&>(s));
    return std::move(w.out);
}

SaveData DecodeSave(std::string_view bytes) {
    SaveData s;
    Reader r(bytes);
    VisitFields(r, s);
    return s;
}

SystemData DecodeSettings(std::string_view bytes) {
    SystemData s;
    Reader r(bytes);
    VisitFields(r, s);
    return s;
}

}  // namespace rm
