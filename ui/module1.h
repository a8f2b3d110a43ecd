#pragma once

#include <cstdint>

#include "lookup/text.h"

namespace quillora {

// The program-wide marquee state. The lookups write marqueetext; the tick
// alone reads it and owns the other three.
struct Module1 {
  Text marqueetext;
  // Wider than the 16 bits the counters below use: a text of more than
  // 32,746 characters still scrolls in full and wraps at its length + 20.
  std::int64_t marqueepos = 0;
  std::int16_t colortick = 0;
  std::int16_t colorphase = 0;
};

}  // namespace quillora
