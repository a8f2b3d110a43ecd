#pragma once

#include <cstdint>

#include "lookup/text.h"
#include "ui/module1.h"

namespace quillora {

inline constexpr std::size_t kMarqueeWindow = 31;   // characters shown at once
inline constexpr std::int64_t kMarqueeTail = 20;    // empty positions after the text
inline constexpr std::int16_t kColourTicks = 30;    // a colour lasts 29 ticks

struct Rgb {
  int red;
  int green;
  int blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kMarqueeGreen{0, 192, 0};
inline constexpr Rgb kMarqueeRed{192, 0, 0};
inline constexpr Rgb kMarqueeBlue{0, 0, 192};

// What one tick puts on the marquee label.
struct MarqueeFrame {
  Rgb colour;
  Text caption;
};

// The marquee's starting state, set when the main window loads.
void MarqueeLoad(Module1& module);

// One tick: moves the colour count and the position on and gives what the
// label shows. The work is the same whatever the length of marqueetext: one
// length query and a copy of at most 31 characters.
[[nodiscard]] MarqueeFrame MarqueeTick(Module1& module);

}  // namespace quillora
