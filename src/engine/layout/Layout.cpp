/*
 * Plays the tracks of a layout file on its own copy of the nodes. `frame_` drives the timeline,
 * while `framesShown_` drives loops and entrances and advances only while the layout is shown.
 * `update` moves both on and poses the nodes through `showTimeline` and `showOwnMotion`. Updates
 * stop once neither has anything to move.
 */
#include "engine/layout/Layout.h"

#include <algorithm>

#include "engine/layout/LayoutNodes.h"
#include "engine/layout/Layouts.h"
#include "engine/layout/Tracks.h"

namespace engine {

Layout::Layout(std::string_view file) : data_(layouts().get(file)) {
  if (!data_) data_ = std::make_shared<LayoutData>();
  const std::vector<NodePtr> nodes = buildNodes(*data_, *this);
  for (const LayoutTrack& track : data_->tracks) {
    // The position is noted before any track is applied, since every later pose is worked out from
    // this resting place.
    targets_.push_back({nodes[track.node], nodes[track.node]->position()});
    movesByItself_ |= track.clock != LayoutTrack::Clock::Timeline;
  }
  showTimeline();
  showOwnMotion(0);
}

void Layout::play(int fromFrame, Repeat repeat) {
  frame_ = std::clamp(float(fromFrame), 0.f, data_->lastFrame);
  repeat_ = repeat;
  playing_ = true;
  showTimeline();
  startUpdates();
}

void Layout::pause() { playing_ = false; }

void Layout::onLastFrame(std::function<void()> callback) { onLastFrame_ = std::move(callback); }

void Layout::setVisible(bool visible) {
  // Only a change from hidden to visible restarts the motion; showing a visible layout again
  // leaves it running.
  if (visible && !this->visible()) {
    framesShown_ = 0;
    showOwnMotion(0);
  }
  Node::setVisible(visible);
}

void Layout::update(float seconds) {
  const float frames = seconds * LayoutData::FramesPerSecond;
  if (movesByItself_ && shown()) {
    framesShown_ += frames;
    showOwnMotion(framesShown_ - frames);
  }
  if (!playing_) {
    if (!movesByItself_) stopUpdates();
    return;
  }

  constexpr float Rounding = 0.01f;  // sixty steps of a sixtieth must make a whole second
  const float last = data_->lastFrame;
  frame_ += frames;
  const bool atEnd = frame_ >= last - Rounding;
  if (atEnd) {
    playing_ = repeat_ == Repeat::Loop;
    // With a last frame of 60, 61.5 wraps to 1.5. A frame of 59.995 is raised to 60 first and
    // wraps to 0; otherwise it would reach the end again on the next step. A last frame of 0 skips
    // `fmod`, which would give NaN.
    frame_ = playing_ && last > 0 ? std::fmod(std::max(frame_, last), last) : last;
  }
  showTimeline();
  if (!atEnd) return;
  // Runs a copy, because the callback may call `onLastFrame` and replace the stored function while
  // it is running.
  if (const auto callback = onLastFrame_) callback();
}

void Layout::onEnterScene() {
  if (playing_ || movesByItself_) startUpdates();
}

void Layout::showTimeline() {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    const LayoutTrack& track = data_->tracks[i];
    if (track.clock != LayoutTrack::Clock::Timeline) continue;
    applyTrack(track, frame_, data_->nodes[track.node], targets_[i].rest, *targets_[i].node);
  }
}

// An entrance that is over lets go of its node, for the game to move.
void Layout::showOwnMotion(double shownBefore) {
  // An entrance is judged by the time before the step. If its last key is at 30, a step from 29.5
  // to 30.5 still applies it, and the next one doesn't.
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    const LayoutTrack& track = data_->tracks[i];
    const bool loops = track.clock == LayoutTrack::Clock::Loop;
    const bool enters =
        track.clock == LayoutTrack::Clock::Entrance && shownBefore <= track.keys.back().frame;
    if (!loops && !enters) continue;
    // With phase 30 and period 90, 100 frames shown give frame 40.
    const double frame = loops ? std::fmod(framesShown_ + track.phase, track.period) : framesShown_;
    applyTrack(track, float(frame), data_->nodes[track.node], targets_[i].rest, *targets_[i].node);
  }
}

}  // namespace engine
