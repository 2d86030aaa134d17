// A decoration on its way into the store: built unseen, flown to its place, and revealed. A copy
// is all that a flight or a timer needs, so it ends well whatever becomes of the row or the store.
#pragma once

#include <memory>
#include <optional>

namespace pell {

class CDeco;
struct DecoQuestInfo;

class DecoPlacement {
 public:
  // Holds the decoration manager's busy flag until the move ends. None if nothing could be built.
  static std::optional<DecoPlacement> begin(const DecoQuestInfo& quest);

  // Turns the camera to the place and flies the quest's picture there.
  void flyIn() const;
  void OnDecoBuildMoveEnd() const;

 private:
  DecoPlacement(const DecoQuestInfo& quest, CDeco& deco);

  static void OnInstalledEffect(CDeco& deco);
  static void OnShowBalloon(CDeco& stand, int category);

  const DecoQuestInfo* quest_;
  std::weak_ptr<CDeco> deco_;
};

}  // namespace pell
