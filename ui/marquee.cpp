/*
 * Scrolls a caption and cycles its colour; MarqueeLoad sets the state in Module1 that each
 * MarqueeTick advances before building its frame.
 */
#include "ui/marquee.h"

namespace quillora {

void MarqueeLoad(Module1& module) {
  module.marqueetext = Text();
  module.marqueepos = 1;
  module.colorphase = 1;
  module.colortick = 1;
}

MarqueeFrame MarqueeTick(Module1& module) {
  module.colortick += 1;
  if (module.colortick == kColourTicks) {
    module.colorphase += 1;
    module.colortick = 1;
  }
  if (module.colorphase > 3) module.colorphase = 1;
  const Rgb colour = module.colorphase == 1   ? kMarqueeGreen
                     : module.colorphase == 2 ? kMarqueeRed
                                              : kMarqueeBlue;

  module.marqueepos += 1;
  const auto n = static_cast<std::int64_t>(module.marqueetext.size());
  // The length is read afresh each tick, so a shorter text arriving mid-scroll also restarts at 1;
  // with 10 characters, 30 is the last position.
  if (module.marqueepos > n + kMarqueeTail) module.marqueepos = 1;

  return MarqueeFrame{colour,
                      Mid(module.marqueetext, static_cast<std::size_t>(module.marqueepos),
                          kMarqueeWindow)};
}

}  // namespace quillora
