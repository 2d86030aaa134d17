/*
 * Checks how popups are made, reused, shown and closed through PopupUIMgr, and how a dialog offers
 * a video in return for a grant. The fixture's factory makes plain dialogs and records each id it
 * is asked for, which tells a new popup from a reused one. Taps, back keys and ad events are then
 * fed in by hand, and the outcome is read from the registry, the director and counters.
 */
#include <gtest/gtest.h>

#include "core/CGameShare.h"
#include "engine/widgets/LoadingBar.h"
#include "platform/AdMgr.h"
#include "platform/PlatformFixture.h"
#include "ui/popup/PopupUIMgr.h"

using namespace pell;
using namespace engine;

namespace {

// The least that a question popup needs. It keeps the OK handler so that a test can press OK by
// calling it, and the using declaration makes offerVideo public.
struct Dialog : QuestionUI {
  void InitUI() override { loadLayout("", Dim::Standard); }
  void SetMsg(std::string, std::string, std::string) override {}
  void SetOkCallBack(std::function<void()> handler) override { ok = std::move(handler); }
  void SetCancelCallBack(std::function<void()>) override {}
  using QuestionUI::offerVideo;

  std::function<void()> ok;
};

class Popups : public PlatformFixture {
 protected:
  Popups() {
    CGameShare::getInstance().setScreenSize({}, {576, 1280});
    registry.setFactory([this](Popup id) {
      // Recorded before the answer is chosen, so a request for ShortMessage is seen although it
      // yields no popup.
      requested.push_back(id);
      return id == Popup::ShortMessage ? nullptr : create<Dialog>();
    });
    registry.Init(runtime.scene());
  }

  PopupUIMgr& registry = PopupUIMgr::getInstance();
  std::vector<Popup> requested;
};

}  // namespace

TEST_F(Popups, AreMadeOnceAndPlacedByTheirId) {
  CGameUI* banner = registry.GetPopupUI(Popup::QuestStart);
  EXPECT_EQ(banner->z(), 12);
  EXPECT_EQ(banner->GetUiNode()->z(), 9);
  EXPECT_EQ(banner->GetUiNode()->position(), (Point{288, 0}));
  EXPECT_FLOAT_EQ(banner->GetUiNode()->scale().x, 0.8f);

  // An id without a popup must not reach the factory: the count of requests below stays at 1.
  // Getting a popup does not show it either, so there is no current one.
  EXPECT_EQ(registry.GetPopupUI(Popup{40}), nullptr);
  EXPECT_EQ(registry.current(), nullptr);
  EXPECT_EQ(registry.GetPopupUI(Popup::QuestStart), banner);
  EXPECT_EQ(requested.size(), 1u);
}

TEST_F(Popups, KeepTouchesFromBelowUntilTheBackKeyClosesThemWhichThenAsksToQuit) {
  int taps = 0;
  runtime.scene().add(createScreenCover())->setTapListener([&] { ++taps; });
  showPopup(Popup::Safe);
  runtime.tap({10, 10});
  EXPECT_EQ(taps, 0);
  director().releaseKey(Key::Back);
  runtime.tap({10, 10});
  EXPECT_EQ(taps, 1);

  // With nothing left to close, the key opens the question instead, and only its OK handler quits.
  director().releaseKey(Key::Back);
  ASSERT_EQ(requested.back(), Popup::Message);
  EXPECT_FALSE(director().quitting());
  dynamic_cast<Dialog&>(*registry.current()).ok();
  EXPECT_TRUE(director().quitting());
}

TEST_F(Popups, OneVideoGivesOneGrantAndNoVideoAMessage) {
  Dialog* dialog = showPopup<Dialog>(Popup::Safe);
  int grants = 0;
  const auto grant = [&] { ++grants; };
  ASSERT_TRUE(dialog->offerVideo(grant));
  // A skip earns nothing, but it does not spend the offer: a completion that follows still brings
  // the grant.
  AdMgr::getInstance().OnVideoSkipped();
  runtime.run(0.3);
  EXPECT_EQ(grants, 0);

  AdMgr::getInstance().OnVideoCompleted();
  EXPECT_FALSE(dialog->offerVideo(grant)) << "a grant is on its way";
  runtime.run(3);  // the activity reports the completion a second time
  EXPECT_EQ(grants, 1);

  JavaBridge::getInstance().setActivity(nullptr);
  EXPECT_FALSE(dialog->offerVideo(grant));
  EXPECT_EQ(requested.back(), Popup::ShortMessage);
}

TEST_F(Popups, HelpersLeaveNodesOfAnotherKindOrOutsideTheRootAlone) {
  CGameUI ui;
  const auto group = ui.add(create<Node>());
  const auto bar = ui.add(create<LoadingBar>());
  bar->setName("bar");
  EXPECT_EQ(ui.setText("bar", "text"), nullptr);
  ui.setProgress("bar", 1.0, 4.0);
  // The bar is not below group, so this must leave the 25 percent that 1 of 4 gave.
  ui.setProgress("bar", 50.f, group.get());
  EXPECT_FLOAT_EQ(bar->percent(), 25);
  // Nothing out of nothing has to give 0 and not the result of dividing by zero.
  ui.setProgress("bar", 0.0, 0.0);
  EXPECT_FLOAT_EQ(bar->percent(), 0);
}
