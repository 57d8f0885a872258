#pragma once
// What cgplan asks of the operating system beyond Qt, in one place: reading a plain file
// without waiting on a FIFO, replacing a file only once the new one is whole on the disk,
// telling whether two names lead to one file, writing standard output with its error kept,
// and a file-size limit that fails a write instead of ending the program. One implementation
// per system (SystemPosix.cpp for Linux and the BSDs, macOS with F_FULLFSYNC in its sync);
// errors are errno numbers, which a Windows port maps its own to (docs/portability.md).

#include <QByteArray>
#include <QtGlobal>

namespace cgplan::betriebssystem {

/// What a name or an open file is: only plain files are read or replaced.
enum class Art { Datei, Verzeichnis, Anderes };

/// Reads at most `grenze` bytes of `name`, opened without waiting on a FIFO's writer and
/// checked as opened. 0 with the bytes in `inhalt` for a plain file; -1 with `art` saying what
/// it is otherwise; else the error number.
int DateiLesen(const QByteArray& name, qint64 grenze, QByteArray& inhalt, Art& art);

/// What stands at `name`; `folgen` follows a final link, else `verknuepfung` says whether it is
/// one. 0, or the error number (ENOENT where nothing is, ELOOP for a link in a circle).
struct Eintrag {
    Art art = Art::Anderes;
    bool verknuepfung = false;
};
int Nachsehen(const QByteArray& name, bool folgen, Eintrag& eintrag);

/// The name with every link resolved; 0, or the error number.
int EchterName(const QByteArray& name, QByteArray& echt);

/// 0 when the user may write the file `name`, else the error number (EACCES when not).
int DarfSchreiben(const QByteArray& name);

/// Writes `inhalt` to a new file beside `ziel` and renames it over `ziel` once every byte is on
/// the disk; a failure removes the new file and leaves `ziel` as it was. With `wieAlt` the new
/// file takes the replaced one's permissions, owner and group, else those a new file gets.
/// 0, or the error number; `ordnerGesperrt` when the folder refuses the new file.
int Ersetzen(const QByteArray& ziel, bool wieAlt, const QByteArray& inhalt, bool& ordnerGesperrt);

/// Whether both names lead to the same existing file, through links too.
bool DieselbeDatei(const QByteArray& a, const QByteArray& b);

/// Writes all of `daten` to the open descriptor `kanal` (standard output is 1); 0, or the error
/// number (EIO where the system wrote nothing and said nothing).
int AllesSchreiben(int kanal, const char* daten, qint64 laenge);

/// Closes `kanal`, where a late write error may still show; 0, or the error number.
int Schliessen(int kanal);

/// A write past the process's file-size limit fails (EFBIG) and is reported, instead of the
/// limit's signal ending the program with a temporary file left behind.
void DateigrenzeAlsFehler();

}  // namespace cgplan::betriebssystem
