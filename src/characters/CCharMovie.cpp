/*
 * Looks an action and view up in two name tables filled from the character's record and hands the
 * movie found to a single player node. The end callback runs from that player through this figure
 * to the owner, which decides what follows.
 */
#include "characters/CCharMovie.h"

#include "characters/CChar.h"
#include "core/data/DataChar.h"
#include "ui/movie/CMoviePlay.h"

namespace pell {

CCharMovie::CCharMovie(CChar& owner) : owner_(owner), player_(add(CMoviePlay::create())) {}

void CCharMovie::setData(const DataChar& data) {
  for (const DataAni& ani : data.ani) {
    if (!ani.front.empty()) front_[ani.name] = ani.front;
    if (!ani.back.empty()) back_[ani.name] = ani.back;
  }
}

void CCharMovie::Play(std::string_view action, bool back) {
  const Names& movies = back ? back_ : front_;
  const auto movie = movies.find(action);
  // Asking again for the movie already set changes nothing, so a repeated request doesn't start it
  // over.
  if (movie == movies.end() || player_->isSameName(movie->second)) return;
  player_->setFile(movie->second);
  player_->setCallEndTarget([this] { onEndMovie(); });
}

bool CCharMovie::haveAction(std::string_view action, bool back) const {
  return (back ? back_ : front_).contains(action);
}

void CCharMovie::onEndMovie() { owner_.onEndAction(); }

// A scale of -1 mirrors the node about its own origin.
void CCharMovie::setFlip(bool flipped) { setScale({flipped ? -1.f : 1.f, 1}); }

engine::Rect CCharMovie::getRect() const { return toParent().bound(player_->boxInParent()); }

void CCharMovie::Clear() { player_->Clear(); }

void CCharMovie::Update() { setVisible(loaded()); }

bool CCharMovie::loaded() const { return player_->loaded(); }

}  // namespace pell
