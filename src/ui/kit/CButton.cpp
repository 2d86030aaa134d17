/*
 * Assembles menu buttons from pictures and animates their press. The factories turn names into
 * sprites, set the images and then the target, in that order because setting images by name clears
 * the target. A press enlarges the resting face and tells the selected callback; a release puts
 * the face back. The icon and caption variants place their extra child by the button's size, so
 * their images are set first.
 */
#include "ui/kit/CButton.h"

#include "core/text/CStringUtil.h"
#include "ui/movie/CMoviePlay.h"

namespace pell {

using namespace engine;

namespace {

// Null for an empty name, so that a state without a picture gets no sprite at all.
NodePtr spriteOrNone(std::string_view name) {
  return name.empty() ? nullptr : create<Sprite>(name);
}

}  // namespace

CButton::Ptr CButton::create(std::string_view normal, std::string_view selected,
                             std::string_view disabled, Callback target) {
  return createWithSprite(spriteOrNone(normal), spriteOrNone(selected), spriteOrNone(disabled),
                          std::move(target));
}

CButton::Ptr CButton::create(float x, float y, std::string_view normal, std::string_view selected,
                             std::string_view disabled, Callback target) {
  auto button = create(normal, selected, disabled, std::move(target));
  button->setPosition({x, y});
  return button;
}

CButton::Ptr CButton::createWithSprite(NodePtr normal, NodePtr selected, NodePtr disabled,
                                       Callback target) {
  auto button = create();
  button->setImages(std::move(normal), std::move(selected), std::move(disabled));
  button->setTarget(std::move(target));
  return button;
}

void CButton::setImage(std::string_view normal, std::string_view selected,
                       std::string_view disabled) {
  setImages(spriteOrNone(normal), spriteOrNone(selected), spriteOrNone(disabled));
  setTarget({});
}

void CButton::selected() {
  if (grows_) scaleFace(grownScale_);
  MenuItem::selected();
  // Called from a copy, so the callback may set another in its place while it runs.
  if (const Callback callback = onSelected_) callback(*this);
}

void CButton::unselected() {
  // Done even when growing is turned off, so a button whose setting changes during a press still
  // returns to its resting scale.
  scaleFace(1);
  MenuItem::unselected();
}

// The face hangs by its corner, so it is moved back to grow around its centre.
void CButton::scaleFace(float scale) {
  auto* face = dynamic_cast<Sprite*>(normalImage());
  // Only a sprite is scaled; a face given as another kind of node keeps its size.
  if (!face) return;
  face->setScale(scale);
  // A face of 100 by 40 at scale 1.1 moves by (-5, -2), half of the 10 and 4 it gains. At scale 1
  // the offset is zero.
  face->setPosition(face->size().middle() * (1 - scale));
}

CButtonImage::Ptr CButtonImage::create(std::string_view image, std::string_view icon) {
  auto button = create();
  button->setImage(image);
  button->addIcon(icon);
  return button;
}

// The disabled face is a copy of the resting one that a press never grows, so a disabled button
// shows its resting face, at resting scale.
CButtonImage::Ptr CButtonImage::create(std::string_view normal, std::string_view selected,
                                       std::string_view icon) {
  auto button = create();
  button->setImage(normal, selected, normal);
  button->addIcon(icon);
  return button;
}

void CButtonImage::addIcon(std::string_view icon) {
  add(CMoviePlay::create(icon))->setPosition(size().middle());
}

CButtonString::Ptr CButtonString::create(std::string_view image, const std::string& textKey) {
  return create(image, {}, {}, textKey);
}

CButtonString::Ptr CButtonString::create(std::string_view normal, std::string_view selected,
                                         std::string_view disabled, const std::string& textKey) {
  CStringUtil& strings = CStringUtil::getInstance();
  // Qualified, because the class's own create functions hide the engine's template.
  auto button = engine::create<CButtonString>();
  button->setImage(normal, selected, disabled);
  button->addTTF(strings.CreateString(strings.textOrKey(textKey)));
  button->setFormat();
  return button;
}

void CButtonString::setFormat() {
  if (!label_) return;
  // The label takes the button's size at this moment, so call this again after new images of
  // another size.
  label_->setSize(size());
  label_->setAlignment(Align::Middle, Align::Middle);
  label_->setAnchor({0, 0});
}

void CButtonString::setString(std::string text) {
  if (label_) label_->setText(std::move(text));
}

}  // namespace pell
