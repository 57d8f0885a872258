#pragma once
// The layout's screen units: twips to pixels.

namespace cgplan {

/// Screen units of the layout: twips, 1/1440 inch; 15 twips make one pixel at 96 dpi.
inline constexpr int Pixel(int twips) { return (twips + 7) / 15; }

}  // namespace cgplan
