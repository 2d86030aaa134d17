// The frame manager's side of the code-built popups: it builds them and keeps the lists of those
// that are shown, waiting and leaving. `addPopup` shows none, so in the game the lists stay empty.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace pell {

// What the lists need of a popup.
class KitPopup {
 public:
  enum class Role { Plain, EndGame, EndGameSync };

  virtual ~KitPopup() = default;
  virtual engine::Node& node() = 0;
  virtual Role role() const { return Role::Plain; }
  virtual void Close() = 0;
  virtual void Update(float /*seconds*/) {}
  virtual void WalletUpdate(float /*seconds*/) {}

  int relayOrder = 0;
};

enum class MsgButtons {
  Ok,
  Exit,
  OkCancel,
  YesNo,
  OrderCancel,
  ExpandNo,
  CancelOk,
  NoYes,
  AcceptReject,
  HiddenOk,
  Confirm,
};

class KitPopupLists {
 public:
  using PopupPtr = std::shared_ptr<KitPopup>;
  // Gets the message box and the name of the button that was pressed.
  using Answer = std::function<void(KitPopup&, const std::string&)>;

  struct Factories {
    std::function<PopupPtr(const std::string& title, const std::string& text, MsgButtons, Answer)>
        message;
    std::function<PopupPtr(MsgButtons, Answer)> blankMessage;
    std::function<PopupPtr()> endGame;
    std::function<PopupPtr()> endGameSync;
  };
  void setPopupFactories(Factories factories) { factories_ = std::move(factories); }

  // These build a popup without showing it; none before the factories are handed in.
  PopupPtr popupMsg(const std::string& title, const std::string& text,
                    MsgButtons buttons = MsgButtons::Ok, Answer answer = {}) const;
  PopupPtr popupMsg(MsgButtons buttons, Answer answer = {}) const;
  PopupPtr popupRelayMsg(const std::string& title, const std::string& text, MsgButtons buttons,
                         Answer answer = {}, int order = 0);
  PopupPtr popupEndGame() const;
  PopupPtr popupEndGameSync() const;

  void addPopup(const PopupPtr&) {}
  void addRelayPopup(PopupPtr popup, int order);
  void sortRelayPopup();
  void viewRelayPopup();

  // The popup stays until the next `deletePopup`, so it may ask from inside its own callbacks.
  void removePopup(PopupPtr popup) { leaving_.push_back(std::move(popup)); }
  void removePopupAll(bool withRelays);
  void removePopupTop();
  void deletePopup();
  void UpdatePopups(float seconds);

 protected:
  std::vector<PopupPtr> shown_;
  std::vector<PopupPtr> relays_;

 private:
  PopupPtr shownAs(KitPopup::Role role) const;

  Factories factories_;
  std::vector<PopupPtr> leaving_;
};

}  // namespace pell
