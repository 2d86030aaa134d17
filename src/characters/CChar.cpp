/*
 * Runs one figure: its place, its looks, its balloon and the AI state that steers it. Update
 * advances the movie and then the state, which walks the figure through Move; each change of place
 * passes through setLocalPoint, so the local point, the block and the node's position stay in
 * step. Direction and action meet in the movie, which is played anew when either is set. setData
 * comes first, because the uid and the speed are read from the record.
 */
#include "characters/CChar.h"

#include <utility>

#include "characters/CCharMgr.h"
#include "characters/CCharMovie.h"
#include "characters/LocalSpace.h"
#include "characters/ai/CAi.h"
#include "characters/balloons/CCharBalloon.h"
#include "core/CGameShare.h"
#include "core/util/Numbers.h"
#include "engine/scene/Action.h"
#include "ui/movie/CMoviePlay.h"

namespace pell {

using namespace engine;

namespace {

int gridCoordinate(float length) {
  // Rounding down, not towards zero, puts a length just below 0 in block -1 and not in block 0.
  const int block = saturate(std::floor(length / Local::BlockSide));
  return block >= 0 && block < StoreGrid::Side ? block : -1;
}

}  // namespace

// The node base is complete before the members are built, so they can already be added as children
// here.
CChar::CChar()
    : movie_(add(create<CCharMovie>(*this), CharLayer::Figure)),
      balloon_(add(create<CCharBalloon>(), CharLayer::Balloon)) {}

CChar::~CChar() = default;

// Null leaves the earlier record in place. The movie needs the record before the direction and the
// action, since both make it play, and the balloon comes last because its height is taken from the
// figure's box.
void CChar::setData(const DataChar* data) {
  if (!data) return;
  data_ = data;
  movie_->setData(*data);
  setDirection(Direction::FrontLeft);
  setAction(CharAction::Idle);
  if (balloon_) balloon_->setY(getEmotionPointY());
}

void CChar::Update(float step) {
  // The movie runs on during a pause; only the AI stands still.
  movie_->Update();
  if (!paused_) UpdateAi(step);
}

unsigned CChar::getUID() const { return data_ ? data_->uid : 0; }

bool CChar::loaded() const { return movie_->loaded(); }

void CChar::vanish() { CCharMgr::getInstance().Delete(this); }

// Each state is held while it runs, because it may have its owner clear the slots.
void CChar::UpdateAi(float step) {
  if (const auto state = currentAi_) {
    if (state->isFinished()) {
      // The ending state is still the current one here, so onEndAi can ask for its name and queue
      // a successor, which then starts within this same call.
      onEndAi(*state);
      currentAi_.reset();
    } else {
      state->Update(step);
      // If the state had the slots cleared during its step, control goes on, and a state queued
      // after that starts at once.
      if (currentAi_) return;
    }
  }
  // The waiting slot is emptied and the state made current before Init runs. So Init finds itself
  // running, and a successor it queues isn't overwritten.
  if (const auto state = std::exchange(nextAi_, nullptr)) {
    currentAi_ = state;
    state->Init();
  }
}

// A state that was already waiting is replaced, and null empties the slot. The owner is set here,
// before the state first runs.
void CChar::setAi(std::shared_ptr<CAi> state) {
  nextAi_ = std::move(state);
  if (nextAi_) nextAi_->setOwner(this);
}

// Drops both states without calling onEndAi, so no successor is chosen.
void CChar::ClearAi() {
  currentAi_.reset();
  nextAi_.reset();
}

bool CChar::isSameAi(std::string_view name) const { return currentAi_ && currentAi_->is(name); }

std::string_view CChar::getAiName() const { return currentAi_ ? currentAi_->getName() : ""; }

void CChar::setLocalPoint(Point local) {
  local_ = local;
  block_ = Local::blockAt(local);
  setPosition(getLocalToWorld());
}

Point CChar::getLocalToWorld() const { return Local::toWorld(local_); }

void CChar::setBlockPoint(Block block) {
  setLocalPoint(Local::centreOf(Local::onStoreGrid(block)));
}

bool CChar::isInStore() const {
  const auto& share = CGameShare::getInstance();
  // Row 0 and column 0 don't count, nor does the field's size itself: with a width of 10, x from 1
  // to 9 is inside. A figure that is just coming in counts wherever it stands.
  return (block_.x >= 1 && block_.x < share.fieldWidth && block_.y >= 1 &&
          block_.y < share.fieldHeight) ||
         isSameAi(AiName::StoreIn);
}

void CChar::sort() {
  const bool usesStreet =
      isSameAi(AiName::StoreIn) || isSameAi(AiName::Passerby) || isSameAi(AiName::StoreOut);
  // The walls stand on the inner edge of row 0 and column 0, so those are already outside.
  if (usesStreet && (block_.x <= 0 || block_.y <= 0))
    setZ(Depth::OutsideWalker);
  else if (StoreGrid::contains(block_))
    setZ(Depth::ofCharacter(StoreGrid::indexOf(block_)));
}

// Block (3, 1) lies 3 - 1 = 2 half widths to the right and 3 + 1 = 4 half heights up.
float CChar::BlockToPointX(Block block) {
  return static_cast<float>(block.x - block.y) * TileHalfWidth;
}

float CChar::BlockToPointY(Block block) {
  return static_cast<float>(block.x + block.y) * TileHalfHeight;
}

// Undoes the block-to-point sums for a tile twice as wide as high. Apart from the offset of 1,
// block (3, 1) gives 2 + 4 = 6 half heights here and 4 - 2 = 2 for y, which is 3 and 1 in steps of
// two.
int CChar::PointToBlockX(Point point) { return gridCoordinate((point.x + 1) / 2 + point.y); }

int CChar::PointToBlockY(Point point) { return gridCoordinate(point.y - (point.x - 1) / 2); }

// Without a record or its properties the speed is 0, and MoveAlong leaves the figure where it is.
float CChar::getSpeed() const {
  return data_ && data_->property ? static_cast<float>(data_->property->speed) : 0;
}

void CChar::Move(Point step) {
  // The direction is set only when it changes, because setting it plays the action again.
  if (const Direction facing = Local::facing(step); facing != direction_) setDirection(facing);
  const Block from = block_;
  setLocalPoint(local_ + step);
  // Depth follows the block, so steps within one block need no sorting.
  if (block_ != from) sort();
}

void CChar::MoveAlong(Direction direction, float seconds) {
  Move(Local::unitStep(direction) * (getSpeed() * seconds));
}

void CChar::setDirection(Direction direction) {
  direction_ = direction;
  movie_->setFlip(isMirrored(direction));
  // The action is replayed because front and back are chosen when it is played. A copy is passed,
  // since setAction assigns to action_ while reading its argument.
  setAction(std::string(action_));
}

void CChar::setAction(std::string_view action) {
  action_ = action;
  movie_->Play(action_, !showsFront(direction_));
}

Rect CChar::getRect() const { return movie_->getRect(); }

float CChar::getEmotionPointY() const { return getRect().top() - 10; }

bool CChar::hit(Point point) {
  // The point is moved into the figure's own space before the test. Only a figure on its tour can
  // be hit, and its balloon can refuse the touch.
  return visible() && isInStore() && getRect().contains(point - position()) &&
         (!balloon_ || balloon_->canTouch()) && isSameAi(AiName::Tour);
}

void CChar::showSpeak(const std::string& text, float seconds, bool pause) {
  if (!balloon_ || !loaded()) return;
  balloon_->setY(getEmotionPointY());  // a clerk's height depends on the head it wears
  balloon_->showSpeak(text, seconds, *this);
  if (!pause) return;
  Pause(true);
  // Played on the movie directly and not through setAction, so action_ keeps the name of what the
  // figure was doing.
  movie_->Play(CharAction::Idle, !showsFront(direction_));
}

void CChar::showEmotion(Emotion emotion) {
  if (balloon_) balloon_->showEmotion(emotion);
}

void CChar::showIcon(std::string_view picture, float seconds) {
  if (balloon_) balloon_->showIcon(picture, seconds);
}

void CChar::showQuestion(int kind, const std::string& title, const std::string& first,
                         const std::string& second) {
  // One question at a time is shown among all characters; a second request is dropped without a
  // pause.
  if (!balloon_ || CCharMgr::getInstance().isShowQuestion()) return;
  balloon_->showQuestion(kind, title, first, second, [this](int answer) { onQuestion(answer); });
  Pause(true);
}

void CChar::showTalk(int /*kind*/, const std::string& text, int /*tag*/, float seconds) {
  if (balloon_) balloon_->showTalk(text, seconds);
}

void CChar::clearBalloon() {
  if (balloon_) balloon_->clear();
}

void CChar::dropBalloon() {
  // The member is emptied before the balloon is detached. From then on the figure has none, which
  // is why the other methods test for it.
  if (balloon_) std::exchange(balloon_, nullptr)->detach();
}

bool CChar::isShowSpeak() const { return balloon_ && balloon_->isShowSpeak(); }

bool CChar::isShowQuestion() const { return balloon_ && balloon_->isShowQuestion(); }

// Answer 0 means that nobody answered, and the character gives up.
void CChar::onQuestion(int answer) {
  if (answer != 0) return;
  Pause(false);
  if (currentAi_) currentAi_->End();
  gotoOut();
}

void CChar::addOverHeadEffect(std::string_view movie, bool rise, bool notify) {
  // There is one effect at a time, so the earlier one goes before a new one comes.
  if (overHeadEffect_) std::exchange(overHeadEffect_, nullptr)->detach();
  if (movie.empty()) return;

  const Point spot = data_ && data_->emotion ? data_->emotion->balloon : Point{};
  overHeadEffect_ = add(CMoviePlay::create(movie), CharLayer::OverHead);
  overHeadEffect_->setPosition(rise ? spot + Point{0, 30} : spot);
  // An effect that doesn't rise stays until it is replaced, and `notify` plays no part for it.
  if (!rise) return;
  overHeadEffect_->run(act::sequence(act::fadeTo(1, 0), act::call([this, notify] {
                                       if (notify) onEndSkillEffect();
                                     })));
}

// This effect neither rises nor notifies, so the chain ends here, and it takes the place of the
// one that has just faded.
void CChar::onEndSkillEffect() { addOverHeadEffect("effect_lovely"); }

}  // namespace pell
