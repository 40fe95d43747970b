/*
 * Reads key text into keys that each hold a full set of values, and works out a pose for every
 * frame from the first key to the last. Motion::applyTo drives the second part: changeOn blends
 * the two keys around a frame, and changed lays that blend over the resting pose, about the pivot.
 * poseOf goes the other way, from a matrix to scales, rotation and position.
 */
#include "bake/keyframes.h"

#include "bake/frames.h"
#include "bake/values.h"

namespace nightlatch::bake {
namespace {

/// Loose enough for a rotation written out as a matrix of three decimals.
constexpr double kSkewTolerance = 2e-3;

Key::Ease parseEase(const std::string& name) {
  if (name == "linear") return Key::Ease::Linear;
  if (name == "in") return Key::Ease::In;
  if (name == "out") return Key::Ease::Out;
  if (name == "both") return Key::Ease::Both;
  if (name == "step") return Key::Ease::Step;
  throw BadValue("unknown ease " + inQuotes(name));
}

double& valueNamed(Pose& pose, const std::string& name) {
  if (name == "x") return pose.x;
  if (name == "y") return pose.y;
  if (name == "sx") return pose.scaleX;
  if (name == "sy") return pose.scaleY;
  if (name == "rotate") return pose.rotation;
  if (name == "alpha") return pose.alpha;
  throw BadValue("unknown value " + inQuotes(name));
}

void assign(Key& key, const std::string& assignment) {
  const auto parts = split(assignment, "=");
  if (parts.size() != 2) throw BadValue(inQuotes(assignment) + " is not 'name=value'");
  if (parts[0] == "ease") {
    key.ease = parseEase(parts[1]);
  } else if (parts[0] == "scale") {
    key.change.scaleX = key.change.scaleY = parseNumber(parts[1]);
  } else {
    valueNamed(key.change, parts[0]) = parseNumber(parts[1]);
  }
}

double eased(Key::Ease ease, double t) {
  switch (ease) {
    case Key::Ease::In:
      return t * t;
    case Key::Ease::Out:
      return t * (2 - t);
    case Key::Ease::Both:
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Key::Ease::Step:
      // Stays 0 until t reaches 1, so the earlier key's values hold right up to the next key's
      // frame.
      return std::floor(t);
    case Key::Ease::Linear:
      break;
  }
  return t;
}

// Needs a frame no later than the last key, because `next` is read without a test for the end;
// applyTo keeps within that range.
Pose changeOn(const std::vector<Key>& keys, int frame) {
  const auto next = std::ranges::lower_bound(keys, frame, {}, &Key::frame);
  if (next == keys.begin()) return next->change;
  const Key& before = *std::prev(next);
  // The ease is that of the key being approached. Between keys on frames 1 and 9, the second with
  // ease=in, frame 5 has t = 0.5, eased to 0.25.
  const double t = eased(next->ease, 1.0 * (frame - before.frame) / (next->frame - before.frame));
  Pose change;
  for (const auto value :
       {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha}) {
    change.*value = std::lerp(before.change.*value, next->change.*value, t);
  }
  return change;
}

Pose changed(const Motion& motion, const Pose& change) {
  const Pose& rest = motion.rest;
  // Turning a mirrored clip the other way makes its motion the mirror image of the unmirrored one.
  const bool mirrored = rest.scaleX * rest.scaleY < 0;
  Pose pose{.scaleX = rest.scaleX * change.scaleX,
            .scaleY = rest.scaleY * change.scaleY,
            .rotation = rest.rotation + (mirrored ? -change.rotation : change.rotation),
            .alpha = std::clamp(rest.alpha * change.alpha, 0.0, 1.0)};
  // Subtracting where the parent's origin lands removes its translation, leaving only its scale
  // and turn to act on the offset.
  const Point offset =
      motion.parent.apply(Point{change.x, change.y}) - motion.parent.apply(Point{});
  // Puts the pivot where it rests, plus the offset, and must run before x and y are set. With a
  // rest at x = 100 and scale 1, a pivot at x = 10 and sx=2, x becomes 110 - 20 = 90.
  const Point origin =
      rest.matrix().apply(motion.pivot) + offset - pose.matrix().apply(motion.pivot);
  pose.x = origin.x;
  pose.y = origin.y;
  return pose;
}

}  // namespace

std::vector<Key> parseKeys(std::string_view text, double restingAlpha) {
  std::vector<Key> keys;
  for (const std::string& piece : split(text, ";")) {
    const auto colon = piece.find(':');
    if (colon == std::string::npos) throw BadValue(inQuotes(piece) + " is not 'frame: values'");
    // A key starts from the values of the one before: after "2: x=5; 9: y=3", x is still 5 on
    // frame 9. The ease is not carried over.
    Key key{.frame = parseFrame(piece.substr(0, colon)),
            .change = keys.empty() ? Pose{.alpha = restingAlpha} : keys.back().change};
    if (!keys.empty() && key.frame <= keys.back().frame) {
      throw BadValue("key " + std::to_string(key.frame) + " is out of order");
    }
    for (const std::string& assignment : split(piece.substr(colon + 1))) assign(key, assignment);
    keys.push_back(key);
  }
  if (keys.empty()) throw BadValue("holds no key");
  return keys;
}

std::optional<Pose> poseOf(const Matrix& m) {
  Pose pose{.x = m.tx, .y = m.ty, .scaleX = m.a, .scaleY = m.d};
  if (m.b == 0 && m.c == 0) return pose;
  pose.scaleX = std::hypot(m.a, m.b);
  pose.scaleY = std::hypot(m.c, m.d);
  // The dot product of the two columns, relative to their lengths, is the cosine of the angle
  // between them, which is 0 without skew.
  if (std::abs(m.a * m.c + m.b * m.d) > kSkewTolerance * pose.scaleX * pose.scaleY) {
    return std::nullopt;
  }
  // A negative determinant means a mirrored matrix, and the sign goes to scaleX. The rotation is
  // therefore taken from the second column, which that sign does not touch.
  if (m.a * m.d < m.b * m.c) pose.scaleX = -pose.scaleX;
  pose.rotation = std::atan2(-m.c, m.d) * 180 / std::numbers::pi;
  return pose;
}

void Motion::applyTo(Placement& placement) const {
  std::vector<Pose> poses;
  placement.firstPoseFrame = keys.front().frame;
  for (int frame = keys.front().frame; frame <= keys.back().frame; ++frame) {
    const Pose pose = changed(*this, changeOn(keys, frame));
    // While the first pose merely repeats, the start moves up instead. Poses A, A, A, B from frame
    // 2 on are stored as A, B with firstPoseFrame 4.
    if (poses.size() == 1 && poses.front() == pose) {
      placement.firstPoseFrame = frame;
    } else {
      poses.push_back(pose);
    }
  }
  while (poses.size() > 1 && poses.back() == poses[poses.size() - 2]) poses.pop_back();
  placement.poses = std::move(poses);
}

}  // namespace nightlatch::bake
