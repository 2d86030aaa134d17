/*
 * Sets up a game for an exhibit to arrange, names and counts its pictures, and gathers the
 * exhibits in one list as they are constructed.
 */
#include "gallery/Gallery.h"

#include <limits>

#include "engine/scene/Director.h"
#include "engine/system/Preferences.h"

using namespace engine;

namespace pell::gallery {

Studio::Studio(RuntimeOptions options, int language, std::string prefix, std::string suffix)
    : Driver(std::move(options), [language] { preferences().setInteger("local", language); }),
      prefix_(std::move(prefix)),
      suffix_(std::move(suffix)) {}

Scene& Studio::backdrop(Color color) {
  finishLoading();
  const auto scene = create<Scene>();
  // The lowest z there is keeps the colour behind whatever an exhibit adds.
  scene->add(create<ColorLayer>(color), std::numeric_limits<int>::min());
  director().present(scene);
  step();
  // The local pointer ends here, so the reference is good only while the director holds the scene.
  return *scene;
}

void Studio::photograph(const std::string& name) {
  shot(prefix_ + (name.empty() ? "" : "-" + name) + suffix_);
  ++photographs_;
}

void Studio::photographAfter(double seconds, const std::string& name) {
  wait(seconds);
  photograph(name);
}

Exhibit::Exhibit(std::string name, Varies varies, std::function<void(Studio&)> arrange)
    : name(std::move(name)), varies(varies), arrange(std::move(arrange)) {
  // The list keeps a copy, so its readers don't depend on the constant itself.
  all().push_back(*this);
}

std::vector<Exhibit>& Exhibit::all() {
  // Made on the first call, because exhibits in different files are constructed in no fixed order.
  static std::vector<Exhibit> exhibits;
  return exhibits;
}

}  // namespace pell::gallery
