#pragma once
// The core's texts in the chosen language, through a translation the program installs.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text in a table for the translation tools (lupdate reads the name); the text itself
// stays the German source and is translated where it is shown, with Ue().
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(kontext, text) text
#endif

namespace cgplan {

/// Gives the text shown for a German source text of the given context, UTF-8.
using Uebersetzer = std::string (*)(const char* kontext, const char* text);

/// Installs the translation the core's texts go through; nullptr = German (the source).
/// The program sets it once its language is chosen, before it calculates or draws.
void UebersetzerSetzen(Uebersetzer uebersetzer);

/// The text to show for a German source text: translated when a translation is installed,
/// otherwise the text itself. The translation tools read every call by its name.
std::string Ue(const char* kontext, const char* text);

/// Fills "%1" … "%9" of a translated pattern, so that a translation may reorder its parts.
std::string Einsetzen(std::string_view muster, std::initializer_list<std::string_view> werte);

}  // namespace cgplan
