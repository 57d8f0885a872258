#pragma once
// Length and weight fields in the units shown. The record keeps millimetres and grams; a field
// in inches or ounces shows two decimals and keeps the exact value behind them, so that leaving
// a field unchanged, or switching the units back and forth, changes no stored value.

#include "model/Einheiten.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <string>

class QLineEdit;

namespace cgplan {

/// Shows a value of the record (mm or g) in `feld`: in millimetres as `mmText` (the window's
/// own format for it), in inches or ounces with two decimals.
void MassZeigen(QLineEdit* feld, double grund, Groesse groesse, const QString& mmText);

/// The text as the number rule of the record reads it, in mm or g: the exact value while the
/// field still shows what the program put there, else the number typed (in inches or ounces
/// converted).
std::string MassText(const QLineEdit* feld, Groesse groesse);

/// A stored value (mm or g) in a dialog's field, with the user's decimal separator: in mm or g with
/// every digit, in inches or ounces as Dialogwert shows it; the field keeps the exact value behind
/// the text, so that taking the dialog over unchanged changes nothing in inches either.
void DialogMassZeigen(QLineEdit* feld, double grund, Groesse groesse);

/// The exact value (mm or g) behind the text the program put into the field; nothing once the
/// text was changed.
std::optional<double> GemerkterWert(const QLineEdit* feld);

/// A stored length or weight as a dialog shows it: in the units shown, by the pattern for mm or g
/// (inches with two decimals more), with the user's decimal separator.
QString Masstext(double grund, Groesse groesse, const char* muster);

/// After a change of units: each of a dialog's fields typed in `einheit` shows its value anew in
/// the units shown (empty fields and typing mistakes stay as they are), and `einheit` becomes
/// those units. Nothing while they are the same.
void MassfelderFolgen(std::initializer_list<QLineEdit*> felder, Groesse groesse, Einheit& einheit);

/// One field's text into another, with the exact value it stands for.
void MassKopieren(QLineEdit* nach, const QLineEdit* von);

/// What a builder typed ("3 1/2", "90in", "30lb") as the plain number of the units shown, when
/// it is such a form: in millimetres every digit of the converted value, in inches or ounces as
/// MassZeigen shows it. A plain number and a typing mistake stay as they are.
void MassAusschreiben(QLineEdit* feld, Groesse groesse);

/// The value (mm or g) of a builder's form ("3 1/2", "90in", "30lb"), a bare number taken in
/// `einheit`; nothing for a plain number (which the field reads as it stands) and for anything
/// that is no length or weight.
std::optional<double> MassGetippt(const QString& text, Groesse groesse, Einheit einheit);

/// A caption that names the units ("Tragflügel (Werte in mm)", " Gewicht (p)") as the units
/// shown have it: "(Werte in Zoll)", " Gewicht (oz)".
QString MitEinheit(const QString& titel);

/// A stored value (mm or g) for a dialog's field, in the units shown, with up to six significant
/// digits and the user's decimal separator.
QString Dialogwert(double grund, Groesse groesse);

}  // namespace cgplan
