/*
 * Shows one layout in the middle of a backdrop and, taking no picture itself, leaves the single
 * one to the caller.
 */
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "gallery/Gallery.h"

namespace pell::gallery {
namespace {

const Exhibit skin("skin", Varies::Never, [](Studio& studio) {
  const auto sheet = studio.backdrop().add(engine::create<engine::Layout>("GUI/skin/sheet.csb"));
  sheet->setPosition(engine::director().visibleArea().middle());
  studio.wait(1);
});

}  // namespace
}  // namespace pell::gallery
