/*
 * Calls cgplan-cli's entry point inside the test process, with its output and error text caught in
 * strings, and gives the tests paths to the shipped examples and whole-file reading and writing.
 */
#pragma once
// cgplan-cli run in the test's own process, and the small file helpers its tests share.

#include "app/cli/Cli.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

namespace cgplan::pruefung {

struct Aufruf {
    int status = -1;
    QString out, err;
};

inline Aufruf cli(QStringList argumente) {
    argumente.prepend("cgplan-cli");
    Aufruf a;
    QTextStream out(&a.out), err(&a.err);
    a.status = cliAusfuehren(argumente, out, err);
    // The streams buffer, so without flushing the returned strings could lack the last text.
    out.flush();
    err.flush();
    return a;
}

inline QString beispiel(const char* name) { return QStringLiteral(CGPLAN_EXAMPLES "/") + name; }

inline QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    // An unreadable file reads as empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

}  // namespace cgplan::pruefung
