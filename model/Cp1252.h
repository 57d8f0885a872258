#pragma once
// Windows-1252 to UTF-8 and back, byte for byte.

#include <optional>
#include <string>
#include <string_view>

namespace cgplan {

/// Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined
/// (81, 8D, 8F, 90, 9D) map to the C1 controls of the same number, so that every
/// byte string survives a round trip.
std::string Cp1252NachUtf8(std::string_view bytes);

/// UTF-8 to Windows-1252 bytes; nothing when the text is not valid UTF-8 or holds a
/// character the code page cannot hold.
std::optional<std::string> Utf8NachCp1252(std::string_view utf8);

/// Whether a Windows-1252 byte is no printable character: a control character (0x00 to
/// 0x1F, 0x7F) or one of the five bytes the code page leaves undefined.
bool Cp1252Steuerzeichen(char byte);

}  // namespace cgplan
