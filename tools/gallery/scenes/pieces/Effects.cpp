/*
 * Photographs the effects of the manager's table, up to fifteen to a sheet, each with its number
 * underneath. A sheet is a node of its own on one shared backdrop: it is filled, left to play
 * briefly, photographed and detached before the next.
 */
#include "core/util/Numbers.h"
#include "engine/text/Label.h"
#include "gallery/Gallery.h"
#include "ui/effect/CNSpineEffect.h"
#include "ui/effect/SpineEffectMgr.h"

namespace pell::gallery {
namespace {
using namespace engine;

constexpr int Columns = 3;
constexpr int Rows = 5;
constexpr Size Cell{240, 256};
constexpr double IntoPlay = 0.35;

// Those that span a row, a banner or a popup are shrunk into their cell.
float fittingScale(EffectId uid) {
  const unsigned number = underlying(uid);
  const bool wide = (number >= 1000 && number <= 2000) || number == 3000 ||
                    (number >= 2201 && number <= 2204) || number == 4001 || number == 4002 ||
                    number >= 6000;
  // At 0.32, something 720 wide comes out at about 230, inside the cell's 240.
  return wide ? 0.32f : 1;
}

void place(Node& sheet, EffectId uid, int cell) {
  const int row = cell / Columns;
  // y grows upwards while rows count downwards. Cell 4 is column 1 of row 1, so its centre is
  // (360, 896).
  const Point centre{(float(cell % Columns) + 0.5f) * Cell.width,
                     (Rows - float(row) - 0.5f) * Cell.height};
  const auto anchor = sheet.add(create<Node>());
  anchor->setPosition(centre);
  anchor->setScale(fittingScale(uid));
  // Hung from the scaled anchor, while the caption goes on the sheet and keeps its size.
  playEffect(uid, anchor.get());
  const auto caption = create<Label>(std::to_string(underlying(uid)), TextStyle{.size = 18});
  sheet.add(caption)->setPosition(centre - Point{0, Cell.height / 2 - 14});
}

const Exhibit effects("effects", Varies::Never, [](Studio& studio) {
  Scene& scene = studio.backdrop(Color::hex(0x8a7a66));
  const auto& rows = SpineEffectMgr::getInstance().rows();
  constexpr std::size_t PerSheet = Columns * Rows;
  // 20 rows make two sheets, named 1 and 2, the second with 5 effects.
  for (std::size_t first = 0; first < rows.size(); first += PerSheet) {
    const auto sheet = scene.add(create<Node>());
    for (std::size_t i = first; i < std::min(first + PerSheet, rows.size()); ++i) {
      place(*sheet, rows[i].UID, int(i - first));
    }
    studio.photographAfter(IntoPlay, std::to_string(first / PerSheet + 1));
    // Otherwise the next picture would show these effects too.
    sheet->detach();
  }
});

}  // namespace
}  // namespace pell::gallery
