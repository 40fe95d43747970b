/*
 * Plays a walkthrough step by step on a Player, and tells its hooks when a step begins, has had
 * its last press, and is finished. A step goes to its place, makes its moves, waits for its
 * condition if it achieves one, and then settles. Conditions are read from the live game, so steps
 * that are already done are passed over, and play can pick up from a resumed save. Two flags,
 * reset for each step, decide whether a picture is still owed and whether one must be taken
 * without settling first.
 */
#include "playtest/runner.h"

#include "playtest/wayfinding.h"

namespace nightlatch::playtest {
namespace {

using Verb = Move::Verb;

constexpr int kMostRepeats = 30;

bool presses(const Move& move) {
  switch (move.verb) {
    case Verb::Wait:
    case Verb::Show:
    case Verb::Clue:
    case Verb::Lock:
      return false;
    default:
      return true;
  }
}

}  // namespace

void Runner::playToEnd() {
  playBefore(walkthrough_.steps.size());
  player_.waitUntil([this] { return player_.onFinalPage(); }, "the final page");
}

void Runner::playBefore(std::size_t end) {
  enterGame(player_);
  player_.settle();
  // The end is not included: playBefore(3) covers indexes 0 to 2, which failures call steps 1 to
  // 3.
  for (std::size_t index = 0; index < end && !player_.onFinalPage(); ++index) {
    const Step& step = walkthrough_.steps.at(index);
    try {
      if (!holds(step.done)) play(step);
    } catch (const Failure& failure) {
      throw Failure(numbered("step ", static_cast<int>(index) + 1) +
                    numbered(" (line ", step.line) + "): " + failure.what());
    }
  }
}

void Runner::play(const Step& step) {
  player_.note("begin: " + step.sentence.substr(0, step.sentence.find('.')));
  if (hooks.beginning) hooks.beginning(step);
  pictured_ = timed_ = false;
  goTo(player_, step.place);
  // What follows the last press only waits and looks.
  const auto lastPress = std::ranges::find_if(step.moves.rbegin(), step.moves.rend(), presses);
  // Points into step.moves and is compared by address below, so that loop has to go by reference.
  const Move* last = lastPress == step.moves.rend() ? nullptr : &*lastPress;
  for (const Move& move : step.moves) {
    // A condition without clauses counts as true, so without the first test every move that has no
    // "unless" would be skipped.
    if (!move.unless.empty() && holds(move.unless)) continue;
    repeat(move);
    // A picture asked for right after a Wait shows the awaited moment itself; settling first could
    // let it pass.
    timed_ = move.verb == Verb::Wait;
    // Called before the step's condition is awaited, so the hook may find the step not yet done.
    if (&move == last && hooks.played) hooks.played(step);
  }
  if (step.achieves) await(step.done);
  player_.settle();
  if (!pictured_) show({});
  if (hooks.finished) hooks.finished(step);
}

bool Runner::holds(const Condition& condition) {
  // Every clause must hold, and a clause holds if one of its facts does: {a, b} and {not c} means
  // a or b, and not c.
  return std::ranges::all_of(condition.clauses, [this](const std::vector<Fact>& clause) {
    return std::ranges::any_of(clause, [this](auto& fact) { return isSo(fact) != fact.negated; });
  });
}

bool Runner::isSo(const Fact& fact) {
  switch (fact.kind) {
    case Fact::Kind::Flag:
      return player_.flag(fact.name);
    case Fact::Kind::Holds:
      return player_.holds(fact.item);
    case Fact::Kind::End:
      return player_.onFinalPage();
    case Fact::Kind::Shows:
      break;
  }
  const Clip* clip = player_.find(fact.name);
  // A missing clip does not show, so the negated fact is true of it.
  if (clip == nullptr) return false;
  if (!fact.label.empty()) return clip->label() == fact.label;
  return FrameSpan{fact.first, fact.last}.contains(clip->frame());
}

void Runner::await(const Condition& condition) {
  // The final page has forgotten every flag.
  player_.waitUntil([&] { return player_.onFinalPage() || holds(condition); }, condition.text);
}

void Runner::repeat(const Move& move) {
  // Hold and Wait deal with "until" inside make(), as the thing to wait for and not as a reason to
  // repeat.
  if (move.until.empty() || move.verb == Verb::Hold || move.verb == Verb::Wait) {
    make(move);
    return;
  }
  for (int made = 0; !player_.onFinalPage() && !holds(move.until); ++made) {
    // The condition is tested first, so the 30th try may still succeed; the throw comes in place
    // of a 31st. If it holds from the start, no move is made.
    if (made == kMostRepeats) throw Failure("repeating never led to " + move.until.text);
    make(move);
    player_.settle();
  }
}

void Runner::make(const Move& move) {
  switch (move.verb) {
    case Verb::Tap:
      for (const std::string& path : move.clips) tap(path);
      break;
    case Verb::Maybe:
      for (const std::string& path : move.clips) {
        // Something still moving may cover the clip for now, so it gets time to come free before
        // the tap is given up.
        player_.settle();
        if (player_.canTap(path)) tap(path);
      }
      break;
    case Verb::Select:
      player_.select(heldOf(player_, move.item));
      break;
    case Verb::Use:
      player_.select(heldOf(player_, move.item));
      tap(move.clips[0]);
      break;
    case Verb::Drop:
      // The picture is due before the finger goes down, and drop() presses at once, so the slot is
      // scrolled into view beforehand.
      player_.bringIntoView(heldOf(player_, move.item));
      aimAt(move.clips[0]);
      player_.drop(heldOf(player_, move.item), move.clips[0]);
      break;
    case Verb::Drag:
      // aimAt looks the clip up and throws if it is not there yet, so the wait comes first.
      player_.waitToTap(move.clips[0]);
      aimAt(move.clips[0]);
      player_.drag(move.clips[0], move.clips[1]);
      break;
    case Verb::Hold:
      // With the condition already met there is nothing to hold for, and no press is made.
      if (holds(move.until)) break;
      player_.waitToTap(move.clips[0]);
      aimAt(move.clips[0]);
      player_.press(move.clips[0]);
      await(move.until);
      player_.release();
      break;
    case Verb::Wait:
      await(move.until);
      break;
    case Verb::Show:
      show({Scene::Kind::Plain, move.sentence});
      break;
    case Verb::Clue:
      show({Scene::Kind::Clue, move.sentence});
      break;
    case Verb::Lock:
      show({Scene::Kind::UntouchedLock, move.sentence});
      break;
  }
}

void Runner::tap(const std::string& path) {
  player_.waitToTap(path);
  aimAt(path);
  player_.tap(path);
}

/// A step that has asked for no picture gets one of the first thing that it touches.
void Runner::aimAt(const std::string& path) {
  if (!pictured_) show({.target = player_.clip(path).stageBounds()});
}

void Runner::show(const Scene& scene) {
  // Time passes alike whether or not anyone takes the picture.
  if (!timed_ && !scene.target) player_.settle();
  pictured_ = true;
  if (hooks.scene) hooks.scene(scene);
}

}  // namespace nightlatch::playtest
