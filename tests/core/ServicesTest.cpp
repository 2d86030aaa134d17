/*
 * Tests the shared services on a bare runtime without a game: screen and time, frames, sound,
 * options and stored user data. They are singletons that keep their state for a whole run. To
 * check what survives a run, a test destroys them, restarts the runtime and reads the values
 * through new instances.
 */
#include <gmock/gmock.h>

#include "core/CGameOption.h"
#include "core/CGameShare.h"
#include "core/data/DataUser.h"
#include "core/frame/CFrameMgr.h"
#include "core/sound/SoundMgr.h"
#include "engine/system/Audio.h"
#include "engine/system/Clock.h"
#include "engine/system/Preferences.h"
#include "support/SingletonRuntime.h"

using namespace pell;
using namespace engine;
using testing::ElementsAre;

TEST(GameShare, AnchorsAndScaleFollowTheVisibleAreaAndTheClockCountsTimeAway) {
  support::SingletonRuntime runtime;
  CGameShare& share = CGameShare::getInstance();
  share.setScreenSize({100, 0}, {1440, 1280});
  EXPECT_EQ(share.uiScale, 1);
  // The visible area starts at x = 100, so the middle is 100 + 1440 / 2 = 820 and the right edge
  // 1540. Anchors that ignored the origin would be off by 100.
  EXPECT_EQ(share.top, (Point{820, 1280}));
  EXPECT_EQ(share.bottomRight, (Point{1540, 0}));
  share.setScreenSize({}, {576, 1280});
  EXPECT_FLOAT_EQ(share.uiScale, 0.8f);

  const auto before = share.updateTime();
  // The time doesn't fit into an int, so it has to be kept in a wider type.
  EXPECT_GT(before, INT_MAX);
  wallClock().advance(5000);
  EXPECT_EQ(share.updateTime() - before, 5000);
}

TEST(FrameMgr, ClearsTheOldFrameEvenWhenTheNewKindIsUnknown) {
  // Leaves a mark when it is cleared: the new name lets the test find the old frame in the scene
  // after the manager has let go of it.
  struct Frame : CFrame {
    void clear() override { setName("cleared"); }
  };
  support::SingletonRuntime runtime;
  CFrameMgr& frames = CFrameMgr::getInstance();
  frames.initialize([](CFrameMgr::eFRAME_TYPE kind) {
    return kind == CFrameMgr::eFRAME_TYPE::Loading ? create<Frame>() : nullptr;
  });
  runtime.step();
  // The factory returns null for this kind. The old frame must be cleared all the same, and no
  // current frame is left.
  frames.Change(CFrameMgr::eFRAME_TYPE{7});
  runtime.step();
  EXPECT_EQ(frames.frame(), nullptr);
  EXPECT_NE(runtime.scene().find("cleared"), nullptr);
}

TEST(SoundMgr, IsSilentBeforeLoadingForUnknownIdsAndWhenSwitchedOff) {
  support::SingletonRuntime runtime;
  runtime.put("Table/SoundTable.json", R"([{"UID": 1, "type": 0, "resourceName": "music.wav"},
                                           {"UID": 1005, "type": 1, "resourceName": "tap.wav"}])");
  runtime.put("music.wav", "");
  runtime.put("tap.wav", "");
  // Set before the manager is first fetched, so that it starts with music switched off.
  preferences().setInteger("OptionBgmOff", 1);
  SoundMgr& sounds = SoundMgr::getInstance();
  // No table is loaded yet; both calls must simply do nothing.
  playSound(Sound::Tap);
  sounds.StopAllSound();
  ASSERT_TRUE(sounds.LoadData());

  sounds.PlayBgm(Sound::Music);
  EXPECT_EQ(audio().music(), "");
  sounds.isBgmOn = true;
  sounds.PlayBgm(Sound::Music);
  EXPECT_EQ(audio().music(), "music.wav");

  playSound(Sound::Tap);
  // Of the three requests here the first alone is heard: 77 is not in the table, and the last
  // comes after effects are switched off.
  playSound(Sound{77});
  sounds.isEffectOn = false;
  playSound(Sound::Tap);
  EXPECT_THAT(audio().recentEffects(), ElementsAre("tap.wav"));
}

TEST(GameOption, TheWorldStepFollowsTheFrameRateAndStoredOptionsComeBack) {
  support::SingletonRuntime runtime;
  CGameOption::getInstance().setFPS(false, true);
  // Both the director's interval and the world's step must change, or the world would run faster
  // or slower than the frames.
  EXPECT_FLOAT_EQ(director().frameInterval(), 1 / 50.f);
  EXPECT_FLOAT_EQ(CGameShare::getInstance().fixedStep, 1 / 50.f);
  CGameOption::getInstance().setOption("low_mode", true);
  CGameOption::getInstance().setOption("view_my_pic", false);

  // Ends the run, so what is read below can only come from storage.
  destroyAllSingletons();
  runtime.restart();
  CGameOption& options = CGameOption::getInstance();
  options.LoadOptionData();
  // The stored low_mode gives 20 steps a second, in place of the 50 set before.
  EXPECT_FLOAT_EQ(CGameShare::getInstance().fixedStep, 0.05f);
  EXPECT_TRUE(options.getOption("view_my_pic")) << "it is never stored";
  EXPECT_FALSE(options.getOption("no such option"));
}

TEST(DataUser, StartsEmptyOnADamagedFileAndKeepsItsListsAcrossRuns) {
  support::SingletonRuntime runtime;
  // Valid JSON, but a list where an object is expected, so it counts as damaged.
  runtime.home().put("userdata.json", "[1, 2]");
  DataUser& user = DataUser::getInstance();
  EXPECT_EQ(user.getValue("seen"), 0);
  // getValue gives 0 for an absent key as well, so isKey is needed to tell the two apart.
  EXPECT_FALSE(user.isKey("seen"));
  user.setValue("seen", 3);
  // The key already holds the number 3; the list read after the restart has "a" and "b" and no
  // trace of it.
  user.setAppendArrayValue("seen", "a");
  user.setAppendArrayValue("seen", "b");

  destroyAllSingletons();
  runtime.restart();
  EXPECT_THAT(DataUser::getInstance().getArrayValue("seen"), ElementsAre("a", "b"));
}
