/*
 * Loads a sprite sheet, presents a fresh scene, places one layout at the middle of the visible
 * area and lets a second pass, with no career or store behind it.
 */
#include "engine/graphics/Pictures.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "gallery/Gallery.h"

namespace pell::gallery {
namespace {

const Exhibit skin("skin", Varies::Never, [](Studio& studio) {
  engine::pictures().addSheet("Img/icon.plist");
  const auto scene = engine::create<engine::Scene>();
  engine::director().present(scene);
  const auto sheet = scene->add(engine::create<engine::Layout>("GUI/skin/sheet.csb"));
  sheet->setPosition(engine::director().visibleArea().middle());
  studio.wait(1);
});

}  // namespace
}  // namespace pell::gallery
