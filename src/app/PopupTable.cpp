/*
 * Turns a popup's id into a new popup object. AppDelegate registers the function with the popup
 * manager at launch, so the manager gets its popups through this one table. All the concrete
 * classes are included here, because turning a pointer to one into a pointer to CGameUI needs its
 * full definition. To add a popup, give it an id, include its header and add a case; without the
 * case, its id yields null.
 */
#include "app/PopupTable.h"

#include "popups/guests/RegularGuestSetChangePopupUI.h"
#include "popups/products/ProductChangePopupUI.h"
#include "popups/products/ProductInfoPopupUI.h"
#include "popups/products/ProductPromotionResultPopupUI.h"
#include "popups/quests/CloudEffectUI.h"
#include "popups/quests/QuestBannerUI.h"
#include "popups/quests/ThemaChangePopupUI.h"
#include "popups/quests/ThemaStartPopupUI.h"
#include "popups/rebirth/FirstRebirthRewardUI.h"
#include "popups/rebirth/RebirthPopupUI.h"
#include "popups/rebirth/RebirthResultUI.h"
#include "popups/rewards/AchievementPopupUI.h"
#include "popups/rewards/SigninPopupUI.h"
#include "popups/safe/SafeOpenUI.h"
#include "popups/safe/SafePopupUI.h"
#include "popups/shop/PackagePopups.h"
#include "popups/shop/RewardBoxResultPopupUI.h"
#include "popups/shop/RewardBoxSelectPopupUI.h"
#include "popups/staff/EmployeeChangePopupUI.h"
#include "popups/staff/EmployeeDetails.h"
#include "popups/staff/EmployeeOpenEventUI.h"
#include "popups/system/AboutPopupUI.h"
#include "popups/system/IntroPopupUI.h"
#include "popups/system/LocalChangePopupUI.h"
#include "popups/system/MsgPopupHelpUI.h"
#include "popups/system/MsgPopupUI.h"
#include "popups/system/Notices.h"
#include "popups/system/OptionPopupUI.h"
#include "popups/system/PlayServicePopupUI.h"
#include "popups/videos/ADOfflineRewardPopupUI.h"
#include "popups/videos/ADPlayPopupUI.h"
#include "popups/videos/BoostPopups.h"

namespace pell {

// Nothing is cached: asking twice for the same id gives two separate objects, and the returned
// pointer is the one handle passed back, so the caller must hold on to it. No arguments reach the
// popup here, so content that depends on the occasion has to come to it some other way.
std::shared_ptr<CGameUI> createPopup(Popup id) {
  using engine::create;
  // clang-format off
  switch (id) {
    // The switch has no default on purpose of the compiler's check: with switch warnings on, an id
    // that lacks a case is reported. A value outside the cases falls through to the null at the
    // end.
    case Popup::ThemaChange:            return create<ThemaChangePopupUI>();
    case Popup::ProductInfo:            return create<ProductInfoPopupUI>();
    case Popup::ProductChange:          return create<ProductChangePopupUI>();
    case Popup::EmployeeChange:         return create<EmployeeChangePopupUI>();
    // No include bears the name of this class or of the promotion one below. Several headers are
    // named after a group instead, so a header whose name is missing from the switch may still be
    // needed.
    case Popup::EmployeeInfo:           return create<EmployeeInfoPopupUI>();
    case Popup::EmployeePromotion:      return create<EmployeePromotionPopupUI>();
    case Popup::ADPlay:                 return create<ADPlayPopupUI>();
    case Popup::RewardBoxSelect:        return create<RewardBoxSelectPopupUI>();
    case Popup::RewardBoxResult:        return create<RewardBoxResultPopupUI>();
    case Popup::QuestStart:             return create<QuestStartPopupUI>();
    case Popup::QuestClear:             return create<QuestClearPopupUI>();
    case Popup::QuestFail:              return create<QuestFailPopupUI>();
    // The id and the class differ in name here, so a search for one won't find the other. Message,
    // further down, is a separate popup with a class of its own.
    case Popup::ShortMessage:           return create<InstantMsgPopupUI>();
    case Popup::GuestTimeStart:         return create<GuestTimeStartPopupUI>();
    case Popup::RegularGuestSetChange:  return create<RegularGuestSetChangePopupUI>();
    case Popup::ADAutoDisplay:          return create<ADAutoDisplayPopupUI>();
    case Popup::ADGemBuff:              return create<ADGemBuffPopupUI>();
    case Popup::PackageBuy:             return create<PackageBuyUI>();
    case Popup::PackageBuyResult:       return create<PackageBuyResultUI>();
    case Popup::EmployeeOpenEvent:      return create<EmployeeOpenEventUI>();
    case Popup::Rebirth:                return create<RebirthPopupUI>();
    case Popup::RebirthResult:          return create<RebirthResultUI>();
    case Popup::Safe:                   return create<SafePopupUI>();
    case Popup::SafeOpen:               return create<SafeOpenUI>();
    case Popup::Achievement:            return create<AchievementPopupUI>();
    case Popup::Signin:                 return create<SigninPopupUI>();
    case Popup::Option:                 return create<OptionPopupUI>();
    case Popup::LocalChange:            return create<LocalChangePopupUI>();
    case Popup::About:                  return create<AboutPopupUI>();
    case Popup::Loading:                return create<LoadingPopupUI>();
    // The two cloud effects are separate classes, not one with a direction, so a change to one
    // id's class leaves the other as it was.
    case Popup::CloudIn:                return create<CloudInEffectUI>();
    case Popup::CloudOut:               return create<CloudOutEffectUI>();
    case Popup::ThemaStart:             return create<ThemaStartPopupUI>();
    case Popup::PlayService:            return create<PlayServicePopupUI>();
    case Popup::Intro:                  return create<IntroPopupUI>();
    case Popup::Message:                return create<MsgPopupUI>();
    case Popup::ProductPromotionResult: return create<ProductPromotionResultPopupUI>();
    case Popup::FirstRebirthReward:     return create<FirstRebirthRewardUI>();
    // Help has its own class too, apart from the one for Message.
    case Popup::Help:                   return create<MsgPopupHelpUI>();
    case Popup::ADOfflineReward:        return create<ADOfflineRewardPopupUI>();
  }
  // clang-format on
  return nullptr;
}

}  // namespace pell
