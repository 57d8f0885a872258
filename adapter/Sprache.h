#pragma once
// The window's texts in the chosen language, and switching it.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

namespace cgplan {

/// The text to show for a German source text of the window and its dialogs; the translation
/// tools read every call by its name.
inline QString Tr(const char* kontext, const char* text) { return QCoreApplication::translate(kontext, text); }

/// The language the program speaks. German is the source: every text is written in it.
enum class Sprache { Deutsch, Englisch };

/// "de" or "en", as `--lang` and the settings write it.
QString Kuerzel(Sprache sprache);
/// The language of "de" or "en"; nothing for anything else.
std::optional<Sprache> SpracheAusKuerzel(const QString& kuerzel);

/// The value of `--lang` (or `--lang=`) among a program's arguments, the last one given; read
/// before the full parse, so that the help and its messages speak that language already.
std::optional<QString> SprachwahlIn(const QStringList& argumente);

/// The language the user's environment asks for, read as the C library reads it: the locale
/// from LC_ALL, LC_MESSAGES or LANG, and LANGUAGE's first entry before it unless the locale is
/// C or POSIX. German for "de…", for C, POSIX or none at all; English for every other.
Sprache SpracheDerUmgebung();

/// Switches the running program to the language: its own texts (the embedded English
/// translation), the toolkit's dialogs (qtbase_de from the system's translations folder, where
/// present), the core's texts and the number format of results (the user's own locale when
/// it speaks that language). Every widget then receives QEvent::LanguageChange. A program
/// without dialogs leaves the toolkit's texts alone (`mitToolkit` false): cgplan-cli reads the
/// command-line parser's own messages and words them itself.
void SpracheSetzen(Sprache sprache, bool mitToolkit = true);

/// The language last set; German before any.
Sprache AktuelleSprache();

/// Whether the toolkit's German translation is installed now.
bool QtDeutschGeladen();

}  // namespace cgplan
