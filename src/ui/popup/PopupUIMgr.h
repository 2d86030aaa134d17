// Creates, places and keeps the popups by id, remembers the one requested last, and routes the
// back key to it.
#pragma once

#include <array>

#include "core/Singleton.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PopupUI.h"

namespace pell {

class AndroidKeyCtrl : public engine::Node {
 public:
  bool Init();
  void onKeyReleased(engine::Key key) override;
};

class PopupUIMgr : public Singleton<PopupUIMgr> {
 public:
  // Makes the popup of an id, or none.
  using Factory = std::function<std::shared_ptr<CGameUI>(Popup)>;

  void setFactory(Factory factory) { factory_ = std::move(factory); }
  // The parent owns the popups from then on.
  void Init(engine::Node& parent);
  engine::Node* parent() const { return parent_.lock().get(); }

  // The popup, made at its first request, or none. Either way it becomes the current popup.
  CGameUI* GetPopupUI(Popup id);
  CGameUI* current() const { return current_.lock().get(); }
  void clearCurrent() { current_.reset(); }

  void OnAndroidBackKey();
  void OnGameExitOk();
  void OnCancel() {}

 private:
  std::shared_ptr<CGameUI> build(Popup id);

  Factory factory_;
  std::weak_ptr<engine::Node> parent_;
  std::array<std::weak_ptr<CGameUI>, PopupCount> popups_;
  std::weak_ptr<CGameUI> current_;
};

// Requests a popup and shows it, passing on whatever its `SetEnableUI` takes. None if it isn't a T.
template <class T = CGameUI, class... Args>
T* showPopup(Popup id, Args&&... args) {
  T* popup = dynamic_cast<T*>(PopupUIMgr::getInstance().GetPopupUI(id));
  if (popup) popup->SetEnableUI(true, std::forward<Args>(args)...);
  return popup;
}
void hidePopup(Popup id);

void showShortMessage(std::string text);
void showShortMessage(TextId text);

}  // namespace pell
