/*
 * Builds popups on demand and keeps track of the current one. A request goes through `GetPopupUI`,
 * which has `build` make the popup with the factory and hang it on the parent at the place
 * `placementOf` gives its id. Both `setFactory` and `Init` must have been called before that, or
 * the request yields none. A released back key arrives through `AndroidKeyCtrl` and goes to the
 * current popup or, without one, opens the question whether to quit.
 */
#include "ui/popup/PopupUIMgr.h"

#include "core/CGameShare.h"
#include "core/text/LocalizeTextManager.h"
#include "engine/scene/Director.h"

namespace pell {
using namespace engine;

namespace {

// The anchor is a pointer to a member, so its value is read when a popup is built and not when the
// table is consulted.
struct Placement {
  Point CGameShare::*anchor;
  int layoutZ;
  int popupZ;
};

Placement centred(int z) { return {&CGameShare::centre, z, z}; }
Placement standing(int z) { return {&CGameShare::bottom, z, z}; }

Placement placementOf(Popup id) {
  switch (id) {
    case Popup::QuestStart:
    case Popup::QuestClear:
    case Popup::QuestFail:
      return {&CGameShare::bottom, 9, 12};
    case Popup::ThemaChange:
      return standing(10);
    case Popup::ProductInfo:
      return centred(10);
    case Popup::ProductChange:
    case Popup::EmployeeInfo:
    case Popup::ProductPromotionResult:
      return centred(11);
    case Popup::EmployeePromotion:
    case Popup::ADPlay:
    case Popup::RewardBoxSelect:
    case Popup::ADAutoDisplay:
    case Popup::ADGemBuff:
    case Popup::EmployeeOpenEvent:
      return centred(12);
    case Popup::EmployeeChange:
    case Popup::PlayService:
      return centred(13);
    case Popup::ThemaStart:
      return standing(13);
    case Popup::Rebirth:
    case Popup::RebirthResult:
    case Popup::Safe:
      return centred(15);
    case Popup::RewardBoxResult:
    case Popup::PackageBuy:
    case Popup::PackageBuyResult:
    case Popup::SafeOpen:
      return centred(16);
    case Popup::Achievement:
      return centred(17);
    case Popup::Signin:
      return centred(18);
    case Popup::Option:
    case Popup::FirstRebirthReward:
      return centred(19);
    case Popup::ShortMessage:
    case Popup::GuestTimeStart:
    case Popup::RegularGuestSetChange:
      return {&CGameShare::centre, 20, 12};
    case Popup::LocalChange:
      return centred(20);
    case Popup::About:
      return centred(21);
    case Popup::Intro:
      return centred(99);
    case Popup::Loading:
    case Popup::Message:
    case Popup::Help:
    case Popup::ADOfflineReward:
      return centred(100);
    case Popup::CloudIn:
    case Popup::CloudOut:
      return standing(101);
  }
  // The switch has a case for each id, so this serves only a value outside the enum. A new id
  // needs its own case, or it lands at depth 0.
  return centred(0);
}

}  // namespace

bool AndroidKeyCtrl::Init() {
  setKeysEnabled(true);
  return true;
}

void AndroidKeyCtrl::onKeyReleased(Key key) {
  if (key == Key::Back) PopupUIMgr::getInstance().OnAndroidBackKey();
}

void PopupUIMgr::Init(Node& parent) {
  parent_ = parent.shared();
  parent.add(create<AndroidKeyCtrl>())->Init();
}

CGameUI* PopupUIMgr::GetPopupUI(Popup id) {
  const auto index = static_cast<std::size_t>(id);
  // A negative id turns into a huge index, so this one check covers both ends.
  if (index >= popups_.size()) {
    clearCurrent();
    return nullptr;
  }
  // Only a weak pointer is kept, so `build` must have attached the popup to the parent before its
  // own pointer goes. A popup that died with its parent is built anew, and a failed build is tried
  // again at the next request.
  if (popups_[index].expired()) popups_[index] = build(id);
  current_ = popups_[index];
  return current();
}

std::shared_ptr<CGameUI> PopupUIMgr::build(Popup id) {
  const auto popup = factory_ && parent() ? factory_(id) : nullptr;
  if (!popup) return nullptr;
  popup->InitUI();
  const Placement placement = placementOf(id);
  popup->attachTo(*parent(), CGameShare::getInstance().*placement.anchor, placement.layoutZ,
                  placement.popupZ);
  return popup;
}

void PopupUIMgr::OnAndroidBackKey() {
  // The question below becomes the current popup when shown, so a second press of the key goes to
  // it instead of asking again.
  if (CGameUI* popup = current()) return popup->OnAndroidBackKey();
  QuestionUI* question = showPopup<QuestionUI>(Popup::Message);
  if (!question) return;
  question->SetMsg(localized(Text::AskToQuit), localized(Text::Yes), localized(Text::No));
  question->SetOkCallBack([this] { OnGameExitOk(); });
  question->SetCancelCallBack([this] { OnCancel(); });
}

void PopupUIMgr::OnGameExitOk() { director().quit(); }

void hidePopup(Popup id) {
  // The request builds the popup if it doesn't exist yet.
  if (CGameUI* popup = PopupUIMgr::getInstance().GetPopupUI(id)) popup->SetEnableUI(false);
}

void showShortMessage(std::string text) {
  showPopup<NoticeUI>(Popup::ShortMessage, std::move(text));
}

void showShortMessage(TextId text) { showShortMessage(localized(text)); }

}  // namespace pell
