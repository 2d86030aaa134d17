// The figure of every character but a clerk: it plays the sprite movie that the character's record
// names for an action and a view.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"

namespace pell {

class CChar;
class CMoviePlay;
struct DataChar;

class CCharMovie : public engine::Node {
 public:
  explicit CCharMovie(CChar& owner);

  void setData(const DataChar& data);
  // An action that the view doesn't have leaves the previous movie on show.
  void Play(std::string_view action, bool back);
  bool haveAction(std::string_view action, bool back) const;
  void setFlip(bool flipped);
  // Around the character's feet; empty until a movie is shown.
  engine::Rect getRect() const;
  CMoviePlay& getPlayer() const { return *player_; }
  void Clear();

  // Keeps the figure hidden until its pictures are there.
  void Update();
  bool loaded() const;

 private:
  using Names = std::map<std::string, std::string, std::less<>>;

  void onEndMovie();

  CChar& owner_;
  Names front_;  // the movie of each action
  Names back_;
  std::shared_ptr<CMoviePlay> player_;
};

}  // namespace pell
