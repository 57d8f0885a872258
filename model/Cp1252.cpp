/*
 * Converts between Windows-1252 bytes and UTF-8. A 32-entry table serves bytes 0x80 to 0x9F, and
 * every other byte is its own code point. Decoding maps each byte through zeichen and appends its
 * UTF-8 form. Encoding reads each UTF-8 sequence by its lead byte and looks the code point up
 * again with byteFuer, failing at the first sequence it cannot read or map.
 */
#include "model/Cp1252.h"

#include <array>
#include <cstdint>

namespace cgplan {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> obereSteuerzone = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Bytes outside 0x80 to 0x9F are their own code point, as in Latin-1.
char32_t zeichen(unsigned char b) { return b >= 0x80 && b < 0xA0 ? obereSteuerzone[b - 0x80] : char32_t{b}; }

// Only one- to three-byte forms are written; this covers code points below 0x10000.
void utf8Anhaengen(std::string& ziel, char32_t c) {
    if (c < 0x80) {
        ziel.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        ziel.push_back(static_cast<char>(0xC0 | (c >> 6)));
        ziel.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        ziel.push_back(static_cast<char>(0xE0 | (c >> 12)));
        ziel.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::optional<unsigned char> byteFuer(char32_t c) {
    // These ranges map straight to the byte of the same value. Only the 32 table entries need the
    // search below.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    // Linear search over the 32 entries. A byte whose entry is its own code point maps back to
    // itself.
    for (std::size_t i = 0; i < obereSteuerzone.size(); ++i)
        if (obereSteuerzone[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

}  // namespace

std::string Cp1252NachUtf8(std::string_view bytes) {
    std::string text;
    // The extra eighth allows for bytes that grow to two or three UTF-8 bytes; the string still
    // grows if more are needed.
    text.reserve(bytes.size() + bytes.size() / 8);
    for (char b : bytes) utf8Anhaengen(text, zeichen(static_cast<unsigned char>(b)));
    return text;
}

std::optional<std::string> Utf8NachCp1252(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        char32_t c = 0;
        std::size_t laenge = 0;
        // The lead byte fixes the sequence length and its payload bits: 0xxxxxxx one byte,
        // 110xxxxx two, 1110xxxx three, 11110xxx four. Any other lead byte, including a stray
        // continuation byte, fails.
        if (b0 < 0x80) {
            c = b0;
            laenge = 1;
        } else if ((b0 & 0xE0) == 0xC0) {
            c = b0 & 0x1F;
            laenge = 2;
        } else if ((b0 & 0xF0) == 0xE0) {
            c = b0 & 0x0F;
            laenge = 3;
        } else if ((b0 & 0xF8) == 0xF0) {
            c = b0 & 0x07;
            laenge = 4;
        } else
            return std::nullopt;
        // A sequence cut off by the end of the text fails rather than reading past it.
        if (i + laenge > utf8.size()) return std::nullopt;
        for (std::size_t k = 1; k < laenge; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + k]);
            // Every following byte must have the form 10xxxxxx; its six low bits are shifted into
            // c.
            if ((b & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (b & 0x3F);
        }
        const auto byte = byteFuer(c);
        if (!byte) return std::nullopt;
        bytes.push_back(static_cast<char>(*byte));
        i += laenge;
    }
    return bytes;
}

bool Cp1252Steuerzeichen(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    // In 0x80 to 0x9F a byte counts as a control only when the table keeps it as a C1 code point
    // below 0xA0. For example, 0x81 maps to U+0081 and counts, while 0x80 maps far above 0xA0 and
    // does not.
    return b < 0x20 || b == 0x7F || (b >= 0x80 && b < 0xA0 && zeichen(b) < 0xA0);
}

}  // namespace cgplan
