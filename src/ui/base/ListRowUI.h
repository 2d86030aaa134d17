// A row of a list: a layout of its own inside a list item of fixed size.
#pragma once

#include <optional>

#include "engine/widgets/ListView.h"
#include "ui/base/CGameUI.h"

namespace pell {

class ListRowUI : public CGameUI {
 public:
  // Wraps the row in a new item of the list, at the end unless an index is given.
  void insertInto(engine::ListView& list, engine::Size itemSize,
                  std::optional<std::size_t> index = {});

  void render(engine::Canvas& canvas, const engine::DrawState& parentState) override;

 protected:
  // Loads the layout as a child, with its "center_node" mid-screen and this far up the item.
  void loadRowLayout(std::string_view file, float centreHeight);
  // The same for a centre of another name, which may stand aside of the middle.
  void loadRowLayout(std::string_view file, Name centreName, engine::Point offset);
  // The row is not drawn while its item is further than this outside the list.
  void cullBeyond(float margin) { cullMargin_ = margin; }

  // None until the row is in a list.
  std::shared_ptr<engine::ListView> list() const { return list_.lock(); }
  // How far the middle of the row's item is above the list's lower edge.
  float heightInList() const;

 private:
  std::weak_ptr<engine::ListView> list_;
  std::optional<float> cullMargin_;
};

// A layout's list. Where it lacks one, a stand-in that is never seen takes the rows.
std::shared_ptr<engine::ListView> listNamed(LayoutAccess& layout, std::string_view name);

}  // namespace pell
