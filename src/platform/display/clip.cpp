// The tree, looks, input and time of a clip. Its timeline is in timeline.cpp.

#include "platform/display/clip.h"

#include <algorithm>

#include "platform/display/stage.h"

namespace nightlatch {
namespace {

// `matrix` already contains the clip's own pose, so only the children's poses are multiplied in on
// the way down. The mask crops the clip's picture and children together, after they are united.
Rect boundsThrough(const Clip& clip, const Matrix& matrix) {
  const Symbol& symbol = clip.symbol();
  Rect box = symbol.picture ? matrix.apply(symbol.picture->solidBounds) : Rect{};
  for (const auto& child : clip.children()) {
    // Visibility is checked for children only: asked about a hidden clip itself, this still gives
    // its box.
    if (!child->visible() || child->passThrough()) continue;
    box = box.united(boundsThrough(*child, matrix * child->pose().matrix()));
  }
  return symbol.mask ? box.intersection(matrix.apply(*symbol.mask)) : box;
}

}  // namespace

Clip::Clip(Stage& stage, const Symbol& symbol) : stage_(stage), symbol_(symbol) {
  if (symbol.text) text_ = symbol.text->initialText;
  placeChildren();
}

std::string Clip::path() const {
  std::string own = name_.empty() ? "(" + symbol_.name + ")" : name_;
  // The root's own name is left out below it, so the result can be passed to `find` on the root
  // when every clip on the way has a name.
  return parent_ != nullptr && parent_->parent_ != nullptr ? parent_->path() + "." + own : own;
}

Clip* Clip::find(std::string_view path) const {
  const std::size_t dot = path.find('.');
  for (const auto& child : children_) {
    // The lowest child of that name decides. If the rest of the path is not inside it, a sibling
    // of the same name is not tried.
    if (child->name_ != path.substr(0, dot)) continue;
    return dot == std::string_view::npos ? child.get() : child->find(path.substr(dot + 1));
  }
  return nullptr;
}

Clip& Clip::operator[](std::string_view path) const {
  if (Clip* child = find(path)) return *child;
  throw ArtError(this->path() + " has no child " + std::string(path) + " on frame " +
                 std::to_string(frame_));
}

bool Clip::holds(const Clip& other) const {
  return &other == this || (other.parent_ != nullptr && holds(*other.parent_));
}

void Clip::adopt(std::unique_ptr<Clip> child, std::string name) {
  child->parent_ = this;
  child->name_ = std::move(name);
  children_.push_back(std::move(child));
  stage_.noteNewClip();
}

// `parent_` of the released clip is left as it was. `setDepth` relies on that when it puts the
// clip back into the same list without `adopt`.
std::unique_ptr<Clip> Clip::release(Clip& child) {
  const auto place = children_.begin() + child.depth();
  std::unique_ptr<Clip> released = std::move(*place);
  children_.erase(place);
  return released;
}

void Clip::removeChild(Clip& child) {
  // A dead clip may have left the list already, and `release` would then find no place to take it
  // from.
  if (!child.alive()) return;
  child.die();
  stage_.bury(release(child));
}

void Clip::die() {
  endLife();
  for (const auto& child : children_) child->die();
}

void Clip::moveTo(Clip& newParent, int depth) {
  if (!alive()) return;
  // The release is evaluated before `adopt` runs, so `parent_` still means the old parent there.
  newParent.adopt(parent_->release(*this), name_);
  // Without a placement the clip also stops being `passThrough`, and `restoreDepth` does nothing.
  placement_ = nullptr;
  setDepth(depth);
}

int Clip::depth() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Clip>::get) -
                          siblings.begin());
}

void Clip::setDepth(int depth) {
  if (!alive()) return;
  auto& siblings = parent_->children_;
  std::unique_ptr<Clip> self = parent_->release(*this);
  // The list is one shorter while the clip is out of it. Of four children, depth 4 is clamped to
  // 3, which is the top; `raiseToTop` counts on this.
  siblings.insert(siblings.begin() + std::clamp(depth, 0, static_cast<int>(siblings.size())),
                  std::move(self));
}

void Clip::raiseToTop() { setDepth(static_cast<int>(parent_->children_.size())); }

void Clip::restoreDepth() {
  if (placement_ == nullptr) return;
  // Raised first, the clip cannot be counted among those below its own place. Say it lies under A
  // and B and belongs between them: `artDepth` would give 2, which is above B once the clip is
  // taken out. From the top it gives 1, as it should.
  raiseToTop();
  setDepth(parent_->artDepth(*placement_));
}

/// Just under the lowest child that the art, or code, puts above `placement`.
int Clip::artDepth(const Placement& placement) const {
  const auto above = std::ranges::find_if(children_, [&](const auto& child) {
    // Addresses stand for the order within the symbol's placements, so both must come from the
    // same symbol. If nothing belongs above, the result is the top.
    return child->placement_ == nullptr || child->placement_ > &placement;
  });
  return static_cast<int>(above - children_.begin());
}

// From here on `followKeyframes` skips the property. Nothing in these functions gives it back to
// the timeline.
double& Clip::takeOver(Property property) {
  setByCode_.set(std::ranges::find(kProperties, property) - kProperties.begin());
  return pose_.*property;
}

void Clip::set(Property property, double value) {
  // A tween still running would overwrite the new value at its next step.
  stage_.tweens().cancel(&(pose_.*property));
  takeOver(property) = value;
}

void Clip::setPosition(Point position) {
  setX(position.x);
  setY(position.y);
}

void Clip::setScale(double scale) {
  set(&Pose::scaleX, scale);
  set(&Pose::scaleY, scale);
}

void Clip::followKeyframes(int parentFrame) {
  // Needs a placement, so this is not for clips that code added or moved.
  const Pose& keyed = placement_->poseOn(parentFrame);
  for (std::size_t i = 0; i < kProperties.size(); ++i) {
    if (!setByCode_[i]) pose_.*kProperties[i] = keyed.*kProperties[i];
  }
}

void Clip::setText(std::string text) {
  if (!symbol_.text) throw ArtError(path() + " is not a text field");
  text_ = std::move(text);
}

Matrix Clip::toStage() const {
  return parent_ != nullptr ? parent_->toStage() * pose_.matrix() : pose_.matrix();
}

Point Clip::fromStage(Point point) const {
  // A clip scaled to zero has no inverse; the point then comes back unchanged.
  return toStage().inverse().value_or(Matrix{}).apply(point);
}

Rect Clip::stageBounds() const { return boundsThrough(*this, toStage()); }

void Clip::on(Gesture gesture, Action handler, std::string_view key) {
  for (Handler& known : handlers_) {
    // Handlers added without a key share one, so a second for the same gesture replaces the first.
    if (known.gesture == gesture && known.key == key) {
      known.run = std::move(handler);
      return;
    }
  }
  handlers_.push_back({gesture, std::string(key), std::move(handler)});
}

void Clip::off(Gesture gesture, std::string_view key) {
  std::erase_if(handlers_,
                [&](const Handler& known) { return known.gesture == gesture && known.key == key; });
}

void Clip::arm(Gesture gesture, Action handler, std::string_view key) {
  buttonLook_ = true;
  on(gesture, std::move(handler), key);
}

void Clip::disarm() {
  buttonLook_ = false;
  handlers_.clear();
}

void Clip::notify(Gesture gesture) {
  // A copy: handlers disarm themselves, and the later ones still have their turn.
  const std::vector<Handler> handlers = handlers_;
  for (const Handler& handler : handlers) {
    if (handler.gesture == gesture) handler.run();
  }
}

TimerId Clip::after(Duration delay, Action action) {
  return stage_.scheduler().after(*this, delay, std::move(action));
}

TimerId Clip::every(Duration period, Action action) {
  return stage_.scheduler().every(*this, period, std::move(action));
}

TimerId Clip::everyFrame(Action action) { return every(framePeriod(), std::move(action)); }

void Clip::tween(Duration duration, const TweenTo& to, Action completion) {
  std::vector<Tweens::Track> tracks;
  const auto track = [&](Property property, std::optional<double> target) {
    // Only properties with a target are taken over; the others go on following keyframes. The
    // track points at the field in `pose_`, the same address by which `set` cancels it.
    if (target) tracks.push_back({&takeOver(property), *target});
  };
  track(&Pose::x, to.x);
  track(&Pose::y, to.y);
  track(&Pose::scaleX, to.scale);
  track(&Pose::scaleY, to.scale);
  track(&Pose::rotation, to.rotation);
  track(&Pose::alpha, to.alpha);
  stage_.tweens().start(*this, tracks, stage_.now(), duration, to.easing, std::move(completion));
}

void Clip::glideTo(Point position, Duration duration, Action completion) {
  tween(duration, {.x = position.x, .y = position.y}, std::move(completion));
}

}  // namespace nightlatch
