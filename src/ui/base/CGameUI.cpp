/*
 * Loads a layout, shows and hides it together with its panel, and runs the panel's rewards. The
 * layout is held here but sits in the scene beside the panel, so visibility is set on both.
 * loadLayout comes first, since attaching, searching by name and the cover's tap all work on what
 * it made. Rewards pass through one pending task, which blocks another until it has run.
 */
#include "ui/base/CGameUI.h"

#include <utility>

#include "core/CGameShare.h"
#include "platform/AdMgr.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {
using namespace engine;

namespace {
constexpr Size CoverSize{3000, 3000};
constexpr float GrantDelay = 0.1f;
}  // namespace

std::shared_ptr<Button> createScreenCover() { return create<Button>(CoverSize); }

void CGameUI::SetEnableUI(bool show) {
  setVisible(show);
  if (layout_) layout_->setVisible(show);
  show ? onShow() : onHide();
}

void CGameUI::attachTo(Node& parent, Point anchor, int layoutZ, int z) {
  if (const NodePtr root = GetUiNode()) {
    CGameShare::getInstance().place(root.get(), anchor);
    parent.add(root, layoutZ);
  }
  parent.add(shared(), z);
}

void CGameUI::removeNode(std::string_view name) {
  Node* node = find(name);
  // The search may find a node deeper down, which is left alone.
  if (node && node->parent() == this) node->detach();
}

TaskId CGameUI::TweenMoveBy(Node& node, float seconds, Point offset) {
  return node.run(act::moveBy(seconds, offset));
}

TaskId CGameUI::TweenScaleTo(Node& node, float seconds, float scale) {
  return node.run(act::scaleTo(seconds, scale));
}

Layout& CGameUI::loadLayout(std::string_view file, Dim dim) {
  layout_ = create<Layout>(file);
  // The old cover belonged to the layout just replaced.
  screenCover_ = nullptr;
  if (dim != Dim::None) {
    // The enum's value is the shade's opacity, so Standard is 200 of 255.
    const Color shade = Color::hex(0x000000, static_cast<std::uint8_t>(dim));
    // Moved back by half its size, to -1500 each way, so the shade surrounds the layout's origin.
    // Both it and the cover lie at -1, behind the layout's content.
    layout_->add(create<ColorLayer>(shade, CoverSize), -1)->setPosition(-CoverSize.middle());
    screenCover_ = layout_->add(createScreenCover(), -1).get();
  }
  return *layout_;
}

void CGameUI::onScreenCoverTap(std::function<void()> handler) {
  // Without a cover the handler is dropped, so call this after loadLayout, and again after each
  // reload.
  if (screenCover_) screenCover_->setTapListener(std::move(handler));
}

Node& CGameUI::searchRoot() {
  if (layout_) return *layout_;
  return *this;
}

bool CGameUI::offerVideo(std::function<void()> grant) {
  if (grantPending()) return false;
  AdMgr& ads = AdMgr::getInstance();
  if (!ads.isVideoAvalible()) {
    showShortMessage(Text::NoVideo);
    return false;
  }
  // The ad manager keeps the handler, so a repeated completion must find it spent.
  const auto unspent = std::make_shared<bool>(true);
  ads.showVideo(whileAlive([this, unspent, grant = std::move(grant)](bool watched, int /*code*/) {
    // An unwatched end doesn't reach the exchange, so it leaves the offer unspent.
    if (watched && std::exchange(*unspent, false)) grantSoon(grant);
  }));
  return true;
}

bool CGameUI::grantSoon(std::function<void()> grant) {
  if (grantPending()) return false;
  pendingGrant_ = after(GrantDelay, std::move(grant));
  return true;
}

}  // namespace pell
