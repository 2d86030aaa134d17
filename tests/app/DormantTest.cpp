// The families that no screen reaches, called on the running game.
#include <gmock/gmock.h>

#include "app/consoles/CDebugConsole.h"
#include "app/consoles/VQConsole.h"
#include "characters/CCharMgr.h"
#include "core/frame/CFrameMgr.h"
#include "drive/Career.h"
#include "engine/system/Files.h"
#include "popups/kit/CPopupMsg.h"
#include "support/TestGame.h"
#include "world/CGameMgr.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"
#include "world/goods/CGoodsMgr.h"
#include "world/goods/CLicenseMgr.h"
#include "world/ground/CGroundMgr.h"
#include "world/kit/Pages.h"
#include "world/kit/SlotRows.h"
#include "world/modes/CModePlay.h"
#include "world/touch/CTouchCtrl.h"

namespace pell {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

// Walks the tree depth first and puts a label's own text before those of its children, so the
// order of the result is fixed and ElementsAre can check it.
std::vector<std::string> textsOf(const Node& node) {
  std::vector<std::string> texts;
  if (const auto* label = dynamic_cast<const Label*>(&node)) texts.push_back(label->text());
  for (const NodePtr& child : node.children()) {
    std::ranges::copy(textsOf(*child), std::back_inserter(texts));
  }
  return texts;
}

class Dormant : public testing::Test {
 protected:
  // Must stay the first member: members are initialised in order, and the two references below are
  // taken from a game that is already running.
  support::TestGame game;
  CFrameMgr& frames = CFrameMgr::getInstance();
  CGameMgr& world = CGameMgr::getInstance();
};

TEST_F(Dormant, AMessageBoxAnswersWithItsButtonsNameAndLeavesInTheNextFrame) {
  std::vector<std::string> answers;
  auto box = frames.popupMsg("NOTICE", "No key, but a text", MsgButtons::OrderCancel,
                             [&](KitPopup&, const std::string& name) { answers.push_back(name); });
  // The box comes back without a parent, so it is the test that has to add it to the frame.
  EXPECT_FALSE(box->node().parent());
  // The title is a key and appears as its Korean text; the message matches no key and is shown as
  // it stands.
  EXPECT_THAT(textsOf(box->node()), ElementsAre("알림", "No key, but a text"));

  frames.frame()->add(box->node().shared());
  // The popup then covers the world, which is hidden until the box has gone.
  dynamic_cast<CPopup&>(*box).SetBackgroundEnable(false);
  EXPECT_FALSE(world.visible());
  dynamic_cast<MenuItem&>(*box->node().find("NO")).activate();
  // Gives up the test's own hold on the box, which would otherwise keep the count of popups at the
  // end above zero.
  box.reset();
  game.wait(0.1);
  EXPECT_THAT(answers, ElementsAre("NO"));
  EXPECT_TRUE(world.visible());
  EXPECT_EQ(CPopup::st_num_of_objects, 0);
}

TEST_F(Dormant, APopupOfAnImageFileLeavesWhenThereIsNoSuchFile) {
  const auto found = frames.frame()->add(create<CPopup>());
  const auto missing = frames.frame()->add(create<CPopup>());
  found->InitDirectImg("icon.png");
  missing->InitDirectImg("nowhere.png");
  // Both popups were put on the frame beforehand, so the loss of the parent is what tells the
  // missing file from the found one.
  game.wait(0.1);
  EXPECT_TRUE(found->parent());
  EXPECT_FALSE(missing->parent());
}

TEST_F(Dormant, AQuestsRowCountsDownAndEndsIt) {
  CQuestMgr& quests = CQuestMgr::getInstance();
  ASSERT_TRUE(quests.initialize());
  // 0 asks for the first quest. As an answer, 0 means that there is no next one, be it after the
  // last quest or for an unknown UID.
  EXPECT_EQ(quests.getNextQuestUID(0), 1u);
  EXPECT_EQ(quests.getNextQuestUID(1), 2u);
  EXPECT_EQ(quests.getNextQuestUID(quests.getQuests().back()->getUID()), 0u);
  EXPECT_EQ(quests.getNextQuestUID(999), 0u);

  const auto quest = quests.getQuest(2);
  const auto row = frames.frame()->add(CQuestUI::create(quest));
  // The charge is added once less often than the price: with a price of 10, a reward of 50 and a
  // charge of 5, three upgrades give a price of 30 and a reward of 60.
  for (int i = 0; i < 3; ++i) row->onBtnUpgrade();
  EXPECT_EQ(quest->getPrice(), 3 * quest->data().price);
  EXPECT_EQ(quest->getReward(), quest->data().reward + 2 * quest->data().charge);

  row->start();
  game.wait(1);
  row->start();  // doesn't begin again
  // One second has already passed, so 2.5 seconds are left, and the row rounds them up to 3. Had
  // the second start begun afresh, 3.5 would be left and the row would show 4.
  game.wait(quest->data().time - 3.5);
  EXPECT_THAT(textsOf(*row), Contains("00:00:03"));
  game.wait(3);
  EXPECT_FALSE(quest->isPlaying());
  EXPECT_THAT(textsOf(*row), Contains("00:00:00"));

  const auto panel = CQuestPanel::create();
  panel->setQuest(2);
  EXPECT_EQ(panel->autoCount(), quest->data().autoCount);
  // An unknown quest resets the panel instead of leaving the figures of quest 2 on it.
  panel->setQuest(999);
  EXPECT_EQ(panel->autoCount(), 0);
}

TEST_F(Dormant, StatusWindowsCloseWhenThereIsNothingLeftToTell) {
  CModePlay& play = *world.playMode();
  play.AddMakingStatus(100, 400, 0, 1001, 0, 2);
  EXPECT_FALSE(play.GetStatus());  // no licence yet
  ASSERT_TRUE(CLicenseMgr::getInstance().Initialize());
  play.AddMakingStatus(100, 400, 0, 1001, 1, 2);
  // Looking after 0.9 and again after 1.1 seconds pins the life of the window to about one second
  // from both sides.
  game.wait(0.9);
  EXPECT_TRUE(play.GetStatus());
  game.wait(0.2);
  EXPECT_FALSE(play.GetStatus());

  CDeco& counter = *CDecoMgr::getInstance().getDecoAtType(DecoType::CheckOut);
  counter.startSelling();
  play.AddDecoStatus(100, 400, counter.getSID());
  game.wait(0.1);
  ASSERT_TRUE(play.GetStatus());
  EXPECT_THAT(textsOf(*play.GetStatus()), Contains("10 / 10"));
  // Sells the whole stock of 10 at once; with nothing left on the counter, its window closes by
  // itself.
  counter.SellItem(counter.getCapacity());
  game.wait(0.1);
  EXPECT_FALSE(play.GetStatus());
}

TEST_F(Dormant, TheEditModeHasItsOwnHandlerAndARefreshEmptiesTheWorld) {
  CTouchCtrl& touches = CTouchCtrl::getInstance();
  world.setMode(GameMode::Edit);
  EXPECT_TRUE(touches.isMode(TouchHandler::Edit));
  const Touch finger{.phase = TouchPhase::Moved, .position = {300, 900}};
  // Goes straight to the controller as a pointer and a count of one, with no touch begun before
  // it. The move alone is enough to leave Edit for Scroll.
  touches.onTouchesMoved({&finger, 1});
  EXPECT_TRUE(touches.isMode(TouchHandler::Scroll));

  frames.RefreshGame();
  game.wait(0.1);
  EXPECT_TRUE(world.isMode(GameMode::None));
  EXPECT_TRUE(CDecoMgr::getInstance().getGroup(DecoType::Door).empty());
}

TEST_F(Dormant, TheConsolesKeepTheirNewestLinesWhateverTheirLength) {
  CDebugConsole& console = CDebugConsole::getInstance();
  console.show();
  for (int i = 1; i <= 26; ++i) console.Output("line %d", i);
  EXPECT_THAT(textsOf(console), Contains("line 2"));
  EXPECT_THAT(textsOf(console), testing::Not(Contains("line 1")));
  // Long enough to overrun a buffer of a modest fixed size, and made of percent signs, which would
  // be garbled if the finished text were used as a format once more.
  const std::string longName(100'000, '%');
  console.Output("%s!", longName.c_str());
  EXPECT_EQ(console.output().front(), longName + "!");
  // Words are counted from one and the command itself is the first, so the second is its argument.
  EXPECT_EQ(CDebugConsole::getParameter("zoom 12 now", 2), "12");

  VQConsole log;
  log.SetLayer(*frames.frame());
  for (int i = 1; i <= 50; ++i) log.ConsoleLog(std::to_string(i));
  // Of the 50 entries, 31 line ends remain, and the newest entry stands at the front.
  EXPECT_EQ(std::ranges::count(log.log(), '\n'), 31);
  EXPECT_TRUE(log.log().starts_with("50\n49\n"));
}

TEST_F(Dormant, ConsoleCommandsReachTheWorldAndSurviveNonsense) {
  CDebugConsole& console = CDebugConsole::getInstance();
  // A reference, so its size follows the commands below, while the two sizes after it are copies
  // of the state before them.
  const auto& characters = CCharMgr::getInstance().getCharacters();
  const CGroundMgr& ground = CGroundMgr::getInstance();
  const std::size_t people = characters.size(), scenery = ground.children().size();
  const float zoom = ground.scale().x;
  // No text at all, a text that parses as a float but is no number, and a value far outside the
  // range of a float: none may add a character or change the zoom.
  for (const char* nonsense : {"", "nan", "-1e99"}) {
    console.CommandCreateCharacter(nonsense);
    console.CommandZoom(nonsense);
  }
  EXPECT_EQ(characters.size(), people);
  EXPECT_EQ(ground.scale().x, zoom);

  console.CommandBack("999");
  EXPECT_LT(ground.children().size(), scenery);
  console.CommandCreateCharacter("101");
  EXPECT_EQ(characters.size(), people + 1);
  console.CommandSaveStore("plan.json");
  // Optional matches just when the file could be read, so this also proves that it was written.
  EXPECT_THAT(files().read("plan.json"), testing::Optional(testing::HasSubstr("decos")));

  const auto page = create<CPageStore>();
  const NodePtr edited = create();
  edited->setPosition({1.5f, -2});
  page->addObjectEdit(edited);
  console.CommandEditPos("");
  // The position is printed with six decimals, and the newest line is at the front.
  EXPECT_EQ(console.output().front(), "> Edit position 1.500000, -2.000000");
}

TEST_F(Dormant, PeopleKeepComingAfterAWakeUp) {
  CCharMgr& people = CCharMgr::getInstance();
  // Emptied first, so that whoever is found below must have come after the wake-up.
  people.Clear();
  frames.WakeUpTime(3600);
  EXPECT_TRUE(game.waitUntil([&] { return !people.getCharacters().empty(); }, 30));
}

// Lists with popups on show, which the game's own never have.
struct BusyLists : KitPopupLists {
  using KitPopupLists::relays_;
  using KitPopupLists::shown_;
};

TEST_F(Dormant, RelayedPopupsWaitInOrderUntilNoneIsShown) {
  BusyLists lists;
  const auto late = create<CPopup>(), early = create<CPopup>();
  lists.addRelayPopup(late, 2);
  // With no popup shown there is nothing to wait for, so the relay list stays empty.
  EXPECT_TRUE(lists.relays_.empty());

  const auto question = create<CPopupEndGame>();
  // Put into the list directly, to count as shown without going through the usual opening.
  lists.shown_ = {question};
  EXPECT_EQ(lists.popupEndGame(), question);
  lists.addRelayPopup(late, 2);
  lists.addRelayPopup(early, 1);
  // Sorts by the number given on adding, lowest first, so early moves ahead of late although it
  // was added after it.
  lists.sortRelayPopup();
  lists.UpdatePopups(0);
  EXPECT_THAT(lists.relays_, ElementsAre(early, late));
  lists.removePopup(question);
  // With the question gone, a single update takes a single popup off the list: early leaves and
  // late goes on waiting.
  lists.UpdatePopups(0);
  EXPECT_THAT(lists.relays_, ElementsAre(late));
}

// Doesn't use the fixture, because the career has to be resumed in theme 2 before the goods and
// the stands are looked up.
TEST(DormantGoodsRow, SellsARoundOnAnEmptyStand) {
  support::TestGame game;
  resumeCareer(game, {.theme = 2});
  CGoodsMgr::getInstance().addMyGoods(1001, 1);
  const CGoods* goods = CGoodsMgr::getInstance().getMyGoods(1001);
  const auto row = CFrameMgr::getInstance().frame()->add(CGoodsUI::create(goods));
  for (CDeco* stand : CDecoMgr::getInstance().getGroup(DecoType::GoodsStand)) {
    // Puts the goods stands in the same idle state, whatever the resumed game had been doing with
    // them.
    stand->setState(DecoState::Idle);
  }

  row->onBtnStart();
  ASSERT_TRUE(goods->isSelling());
  // Leaves 1.5 seconds, which the row rounds up to 2. The wait of 2 seconds below then runs past
  // the end of the sale.
  game.wait(goods->getSellingTime() - 1.5);
  EXPECT_THAT(textsOf(*row), Contains("00:00:02"));
  game.wait(2);
  EXPECT_FALSE(goods->isSelling());
  EXPECT_THAT(textsOf(*row), Contains("00:00:00"));
}

}  // namespace
}  // namespace pell
