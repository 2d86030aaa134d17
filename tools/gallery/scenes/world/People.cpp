// Everybody who walks or works in the store, their bubbles, and the store at its busiest.
#include <fmt/core.h>

#include "characters/CChar.h"
#include "characters/CCharMgr.h"
#include "characters/CCustomerSystem.h"
#include "characters/guests/CCharEventGuest.h"
#include "characters/sales/SaleEffects.h"
#include "core/CGameShare.h"
#include "drive/Career.h"
#include "economy/guests/PellGuestMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "gallery/Gallery.h"

namespace pell::gallery {
namespace {

using namespace engine;

// On the scene rather than the ground, and paused so that it stays where it is put.
CChar& pose(Node& scene, unsigned uid, CharType type, Point place) {
  // The place is counted from the top left corner of the screen, so y is negative going down.
  auto& characters = CCharMgr::getInstance();
  CChar& character = *characters.Alloc(type, characters.getData(uid));
  character.Pause(true);
  // An update of no time lets the figure take shape without moving on.
  character.Update(0);
  scene.add(character.shared())->setPosition(CGameShare::getInstance().topLeft + place);
  return character;
}

const Exhibit everybody("characters", Varies::Never, [](Studio& studio) {
  constexpr int Columns = 8;
  Node& scene = studio.backdrop();
  auto& characters = CCharMgr::getInstance();
  // Clerks are bought and given their head and body parts before any of them is posed, as the
  // figures below are made from what the manager holds.
  for (const EmployeeData& employee : PellEmployeeMgr::getInstance().employees) {
    const EmployeeInfo& info = *employee.info;
    characters.buyClerk(info.clerkUID, "");
    for (const unsigned part : {info.clerkHeadPartsUID, info.clerkBodyPartsUID})
      characters.addClerkParts(info.clerkUID, part, true);
  }

  std::vector<CChar*> crowd;
  using enum CharType;
  for (const CharType type : {Customer, GiftGuest, RegularGuest, Clerk}) {
    for (const DataChar* data : characters.getDataList(type)) {
      // The number posed so far picks the cell: after 10 figures it is row 1, column 2, so the
      // next stands at x 52 + 176 = 228 and y -150 - 152 = -302.
      const auto [row, column] = std::div(static_cast<int>(crowd.size()), Columns);
      crowd.push_back(&pose(scene, data->uid, type, {52.f + 88.f * column, -150.f - 152.f * row}));
    }
  }
  studio.photograph("front");
  // The same figures are turned round in place, so both pictures match figure for figure.
  for (CChar* character : crowd) character->setDirection(Direction::BackLeft);
  studio.photograph("back");
});

const Exhibit bubbles("character-bubbles", Varies::Never, [](Studio& studio) {
  Node& scene = studio.backdrop();
  // Keeps its own count, hence mutable: the first customer is uid 101 and each call takes the
  // next. It takes y as a distance down and flips the sign for pose.
  auto customer = [&scene, uid = 100u](float x, float y) mutable -> CChar& {
    return pose(scene, ++uid, CharType::Customer, {x, -y});
  };
  for (int emotion = 1; emotion <= 5; ++emotion)
    customer(120.f * emotion, 200).showEmotion(Emotion{emotion});
  // The counter moves on inside the call, which spaces the six figures 110 apart, from x 85 to
  // 635.
  for (int i = 0; const auto action : {CharAction::Walk, CharAction::Get, CharAction::Sit,
                                       CharAction::Success, CharAction::Fail, CharAction::Invoke})
    customer(85.f + 110.f * i++, 360).setAction(action);

  customer(120, 620).showSpeak("Hello!\nAny fresh bread?", 0, false);
  customer(360, 620).showQuestion(1, "Tea or coffee?", "Tea, please", "Coffee");
  customer(600, 620).showTalk(0, "Lovely day", 0, 10);

  // The cast is unchecked and holds only because the type passed to pose decides which class is
  // made; the same goes for the tipper below.
  static_cast<CCharEventGuest&>(pose(scene, 301, CharType::GiftGuest, {120, -880})).beginVisit();
  auto& tipper = static_cast<CCharTipGuest&>(pose(scene, 302, CharType::TipGuest, {360, -880}));
  tipper.SetData(0, "A sale is on");
  tipper.showTip();
  pose(scene, 219, CharType::RegularGuest, {600, -880})
      .add(create<GuestBuyEffectUI>())
      ->Start("item_1001_1.png", 45'600, {0, 92});
  // Amounts of quite different lengths, to see how each is written. The last, 999,960, is just
  // short of a million: rounded to one decimal it is 1000.0 thousand.
  for (int i = 0; const double amount : {7., 42., 365., 1500., 23.4e6, 999.96e3})
    scene.add(
        SellingImgEffectUI::CreateEffect("item_2001_1.png", amount, {80.f + 112.f * i++, 200}));
  studio.wait(0.6);
});

const Exhibit busyStore("busy-store", Varies::Never, [](Studio& studio) {
  for (const unsigned theme : {2, 7, 12}) {
    resumeCareer(studio, {.theme = theme, .questsLeft = 1});
    CCustomerSystem::getInstance().CreateNormalGiftGuest();
    for (int second = 0; second < 30; ++second) {
      // The stands are filled again each second, so that thirty seconds of customers do not empty
      // them.
      restockStands();
      // The regular joins late and has eight one-second waits, 22 to 29, to get into the picture.
      // The active set must not be empty, as front() does not check.
      if (second == 22) {
        const GuestData* regular = PellGuestMgr::getInstance().activeSet.front();
        CCharMgr::getInstance().Create(regular->info->characterUID, CharType::RegularGuest,
                                       regular);
      }
      studio.wait(1);
    }
    studio.photograph(fmt::format("{:02}", theme));
  }
});

}  // namespace
}  // namespace pell::gallery
