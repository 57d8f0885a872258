#pragma once
// A file-size limit for this process, as a full disk would set one.

#include <csignal>
#include <sys/resource.h>

/// While it lives, a write that would make any file of this process larger than `bytes`
/// fails with EFBIG, as a write to a full disk fails with ENOSPC, and nothing is written
/// past the limit: the program sees a full disk, whoever runs the test.
class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t bytes) {
        signal_ = std::signal(SIGXFSZ, SIG_IGN);  // otherwise the write would end the process
        getrlimit(RLIMIT_FSIZE, &alt_);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigrenze() {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, signal_);
    }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

private:
    rlimit alt_{};
    void (*signal_)(int) = nullptr;
};
