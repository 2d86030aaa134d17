/*
 * Lays out one sheet of widgets: the progress types side by side, then digit families, two more
 * counters and time labels in rows below. Positions are fixed, and the rows go down as the loops
 * count up. The caller takes the picture.
 */
#include "core/util/Numbers.h"
#include "gallery/Gallery.h"
#include "ui/balloon/UICount.h"
#include "ui/balloon/UIProgress.h"
#include "ui/balloon/UITimeLabel.h"

namespace pell::gallery {
namespace {

const Exhibit widgets("balloon-widgets", Varies::Never, [](Studio& studio) {
  engine::Scene& sheet = studio.backdrop();
  const auto place = [&](engine::NodePtr node, float x, float y) {
    sheet.add(node)->setPosition({x, y});
  };

  // Runs over the enum's numbers, so they must be consecutive from 0 with TopToBottom last.
  for (int type = 0; type <= underlying(UIProgress::Type::TopToBottom); ++type) {
    place(UIProgress::create("icon_star.png", "icon_star_empty.png", 65, UIProgress::Type(type)),
          72 + type * 96, 1190);
  }
  for (int family = 1; family <= underlying(DigitFamily::EnchantMachine); ++family) {
    const auto writing = UICount::create();
    writing->SetColorCountChar("+1,234.5%/6:7", DigitFamily(family));
    place(UICount::create(1234567890, DigitFamily(family)), 190, 1130 - family * 44);
    place(writing, 520, 1130 - family * 44);
  }
  place(UICount::create(true, 12, 3), 190, 540);
  place(UICount::create(false, 45, 0, true), 520, 540);
  for (int type = 1; type <= underlying(UITimeLabel::Type::HoursMinutes); ++type) {
    const auto label = UITimeLabel::create(360, 500 - type * 48, UITimeLabel::Type(type));
    label->setStyle({.size = 26, .color = engine::Color::hex(0x4a2a1a)});
    // Read as seconds this is 1 day, 2 hours, 3 minutes and 4 seconds, so no two units share a
    // digit.
    sheet.add(label)->setTime(93'784);
  }
});

}  // namespace
}  // namespace pell::gallery
