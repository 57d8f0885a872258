#pragma once
// The process locale of a user's desktop for the length of a test, as the toolkit sets it from
// the environment at start: there printf, strtod and streams may write and read "12,5".

#include <clocale>
#include <string>

namespace cgplan::testhilfe {

/// The locales a number must never pass through: German and French (decimal comma, the French
/// with a narrow no-break space grouping) and Turkish (its dotless i breaks case-insensitive
/// label matching).
inline constexpr const char* FremdeGebietsschemata[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "tr_TR.UTF-8"};

class Gebietsschema {
public:
    explicit Gebietsschema(const char* name) : vorher_(std::setlocale(LC_ALL, nullptr)) {
        gesetzt_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~Gebietsschema() { std::setlocale(LC_ALL, vorher_.c_str()); }
    Gebietsschema(const Gebietsschema&) = delete;
    Gebietsschema& operator=(const Gebietsschema&) = delete;
    /// False when the machine lacks the locale (scripts/test generates it).
    bool gesetzt() const { return gesetzt_; }

private:
    std::string vorher_;
    bool gesetzt_ = false;
};

}  // namespace cgplan::testhilfe
