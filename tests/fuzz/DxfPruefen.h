#pragma once
// What a DXF the program writes promises about its lettering, checked on its text.

#include <string>
#include <string_view>

namespace cgplan::pruefen {

/// Why the DXF's TEXT entities break a promise, or empty: every TEXT lies on the layer
/// BESCHRIFTUNG (never on the cut layer KONTUR) and holds no control byte, no DEL, none of
/// the bytes Windows-1252 leaves undefined and no "%%" control code ("%%%" is a plain "%").
inline std::string DxfTexteFehler(std::string_view dxf) {
    std::size_t pos = 0;
    const auto zeile = [&]() {
        const std::size_t ende = dxf.find('\n', pos);
        std::string_view z = dxf.substr(pos, ende == std::string_view::npos ? std::string_view::npos : ende - pos);
        pos = ende == std::string_view::npos ? dxf.size() : ende + 1;
        if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
        return z;
    };
    bool imText = false;
    while (pos < dxf.size()) {
        const std::string_view code = zeile(), wert = zeile();
        if (code == "0") imText = wert == "TEXT";
        if (!imText) continue;
        if (code == "8" && wert != "BESCHRIFTUNG") return "TEXT auf " + std::string(wert);
        if (code != "1") continue;
        for (std::size_t i = 0; i < wert.size(); ++i) {
            const auto b = static_cast<unsigned char>(wert[i]);
            if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
                return "Steuerbyte " + std::to_string(b);
            if (wert.substr(i, 3) == "%%%")
                i += 2;
            else if (wert.substr(i, 2) == "%%")
                return "Code " + std::string(wert.substr(i, 3));
        }
    }
    return "";
}

}  // namespace cgplan::pruefen
