#pragma once
// A dialog's texts bound to the language, set again after every switch.

#include <functional>
#include <utility>
#include <vector>

namespace cgplan {

/// The texts of a dialog that follow the language: each is set by a small function, run once
/// when bound and again after every change of language.
class Sprachbindung {
public:
    void binden(std::function<void()> setzen) {
        setzen();
        setzer_.push_back(std::move(setzen));
    }
    void anwenden() const {
        for (const auto& setzen : setzer_) setzen();
    }

private:
    std::vector<std::function<void()>> setzer_;
};

}  // namespace cgplan
