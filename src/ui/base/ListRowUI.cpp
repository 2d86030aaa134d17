/*
 * Builds a list row: its layout goes into the row, the row goes into a fresh item, and the item
 * goes into the list. The row keeps only a weak link to that list, so it never prolongs the list's
 * life. Drawing uses that link to measure where the item stands in the view.
 */
#include "ui/base/ListRowUI.h"

#include "core/CGameShare.h"

namespace pell {
using namespace engine;

void ListRowUI::insertInto(ListView& list, Size itemSize, std::optional<std::size_t> index) {
  constexpr int RowZ = 10;
  const auto item = create<Widget>(itemSize);
  item->add(shared(), RowZ)->setTag(0);
  list.insert(index.value_or(list.items().size()), item);
  list_ = list.shared<ListView>();
}

void ListRowUI::render(Canvas& canvas, const DrawState& parentState) {
  if (const auto view = list(); view && cullMargin_) {
    const float height = heightInList();
    // With a margin of 50 and a view 400 high, heights from -50 to 450 are drawn. Returning here
    // skips the whole base drawing.
    if (height < -*cullMargin_ || height > view->size().height + *cullMargin_) return;
  }
  CGameUI::render(canvas, parentState);
}

void ListRowUI::loadRowLayout(std::string_view file, float centreHeight) {
  loadRowLayout(file, "center_node", {0, centreHeight});
}

void ListRowUI::loadRowLayout(std::string_view file, Name centreName, Point offset) {
  add(loadLayout(file).shared());
  const CGameShare& share = CGameShare::getInstance();
  if (Node* centre = child(centreName)) {
    centre->setPosition(share.bottom + offset +
                        Point{(DesignSize.width - share.frameSize.width) / 2, 0});
  }
}

float ListRowUI::heightInList() const {
  const auto view = list();
  return view && parent() ? parent()->position().y + view->contentPosition().y : 0;
}

std::shared_ptr<ListView> listNamed(LayoutAccess& layout, std::string_view name) {
  ListView* list = layout.child<ListView>(name);
  return list ? list->shared<ListView>() : create<ListView>();
}

}  // namespace pell
