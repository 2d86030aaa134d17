// The gallery's exhibits. Each file of scenes/ defines its own as constants, which enrol
// themselves:
//
//   const Exhibit options("popup-options", Varies::ByLanguageAndFrame, [](Studio& studio) {
//     studio.finishLoading();
//     studio.tap("btn_option");
//   });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "engine/scene/Layer.h"

namespace pell::gallery {

// A freshly launched game with an empty home, still on its title screen, and a camera.
class Studio : public Driver {
 public:
  // A picture is named `prefix`, then its own name if it has one, then `suffix`.
  Studio(engine::RuntimeOptions options, int language, std::string prefix, std::string suffix);

  // Finishes loading, then replaces the play screen with an empty backdrop to arrange things on.
  engine::Scene& backdrop(engine::Color color = {255, 244, 222});
  // An exhibit that takes no picture itself gets one when it returns.
  void photograph(const std::string& name = "");
  void photographAfter(double seconds, const std::string& name);
  int photographs() const { return photographs_; }

 private:
  std::string prefix_;
  std::string suffix_;
  int photographs_ = 0;
};

// Which versions of an exhibit are worth a picture; otherwise it is in English, at 720x1280.
enum class Varies { Never, ByLanguage, ByFrame, ByLanguageAndFrame };

struct Exhibit {
  Exhibit(std::string name, Varies varies, std::function<void(Studio&)> arrange);
  static std::vector<Exhibit>& all();

  std::string name;
  Varies varies;
  std::function<void(Studio&)> arrange;
};

}  // namespace pell::gallery
