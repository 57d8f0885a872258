#pragma once
// Standard output that keeps the reason a write failed (a full disk, a closed pipe).

#include <QIODevice>

namespace cgplan {

/// Standard output written straight with write(2): a full disk or a closed pipe keeps its
/// reason (errno) here, where a stdio buffer behind QTextStream would lose it.
class Standardausgabe : public QIODevice {
public:
    explicit Standardausgabe(int fd = 1);
    /// The reason of the first failed write, or of closing; 0 while nothing failed.
    int fehlernummer() const { return fehler_; }
    /// Closes the descriptor, where a late write error may still show; false when anything failed.
    bool abschliessen();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override;

private:
    int fd_;
    int fehler_ = 0;
};

}  // namespace cgplan
