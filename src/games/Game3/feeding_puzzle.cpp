/*
 * Runs the cauldron puzzle, from the first creature offered to the animation that follows the
 * fourth. Drags and taps with the spider both end in one step, which sets the creature's flag,
 * redraws the chalk marks and checks whether all four are in. The flags belong to the game's
 * record, so a puzzle that is built again picks up where the player left it.
 */
#include "games/Game3/feeding_puzzle.h"

#include "escape_frame/game_base.h"
#include "escape_frame/kinds.h"

namespace nightlatch::game3 {
namespace {

constexpr Duration kDigestion = 1000ms;

class Cauldron {
 public:
  Cauldron(Clip& puzzle, const FeedingPuzzle& rules)
      : puzzle_(puzzle), game_(GameBase::of(puzzle)), vars_(rules.vars), plays_(rules.plays) {
    list().hide();
    tickOff();
    offer("c1", vars_.bat_hitted);
    offer("c2", vars_.insect_hitted);
    // The rat stays out of sight until the hole's animation reaches frame 24, and it can be
    // dragged only from frame 25.
    puzzle_["c3"].hide();
    puzzle_["cc"].arm(Gesture::Click, [this] { tap(); });

    // The hole's last frame is also where it is shown once the fish has been used.
    furnish(puzzle_["hole"],
            ItemTarget{.area = "w2",
                       .takes = Item::Fish,
                       .used = vars_.fish_hitted,
                       .plays = {2, 24, 25},
                       .hint = "tft"},
            OnFrame{24, [this] { puzzle_["c3"].show(); }}, SetsFlag{25, vars_.rat_calls},
            OnFrame{25, [this] { offer("c3", vars_.rat_hitted); }});
  }

 private:
  Clip& list() const { return puzzle_["tft"]; }

  // A creature that has been given leaves an empty string in the list, so its old line is
  // overwritten, not left standing.
  void showList() const {
    for (int line = 1; const std::string& text : vars_.feedingList()) {
      list()[numbered("tt", line++)].setText(text);
    }
    list().show();
  }

  /// The creatures chalked on its belly are coloured in as it gets them.
  void tickOff() const {
    Clip& chalk = puzzle_["chalk"];
    chalk["bat"].setVisible(vars_.bat_hitted);
    chalk["insect"].setVisible(vars_.insect_hitted);
    chalk["spider"].setVisible(vars_.spider_hitted);
    chalk["rat"].setVisible(vars_.rat_hitted);
  }

  // `given` refers to a field of the record, so the drag handler may keep it after this call. A
  // creature already given is hidden and gets no handler.
  void offer(const char* creature, bool& given) {
    puzzle_[creature].setVisible(!given);
    if (given) return;
    const Dragging dragging{.piece = creature,
                            .place = "cc",
                            .fit = Dragging::Fit::Pixels,
                            .fenced = true,
                            .lifted = [this] { showList(); },
                            .missed = [this] { list().hide(); }};
    dragging.arm(puzzle_, [this, &given] { feed(given); });
  }

  // Without the spider selected, a tap only shows the list. Once the spider is given, the cauldron
  // takes no more taps until the puzzle is built again, but lifting a creature still brings up the
  // list.
  void tap() {
    if (!game_.bar().selected(Item::Spider)) {
      showList();
      return;
    }
    puzzle_["cc"].disarm();
    game_.spend(Item::Spider);
    feed(vars_.spider_hitted);
  }

  // The flag must be set first, because both the chalk marks and the test for all four read it.
  // With bat, insect and rat given, the spider's call is the one that gets past the test.
  void feed(bool& given) {
    given = true;
    tickOff();
    list().hide();
    playHint(puzzle_["sms"]);
    if (!allSet({vars_.bat_hitted, vars_.insect_hitted, vars_.rat_hitted, vars_.spider_hitted})) {
      return;
    }
    // Set before the delay, so the puzzle already counts as done while the animation is still to
    // come.
    vars_.all_insect_hitted = true;
    puzzle_["cc"].disarm();  // the cauldron stays, but its list does not
    playHint(puzzle_["sp"]);
    game_.afterLockedDelay(kDigestion, [this] { perform(puzzle_, plays_); });
  }

  Clip& puzzle_;
  GameBase& game_;
  MyVar3& vars_;
  Plays plays_;
};

}  // namespace

// The rules are copied into the callback, since the object that `furnish` was given may be gone
// when it runs. The copy still refers to the same record.
void FeedingPuzzle::install(ViewObject& object) const {
  object.await(vars.all_insect_hitted, plays,
               [*this, &puzzle = object.clip()] { puzzle.attach<Cauldron>(puzzle, *this); });
}

}  // namespace nightlatch::game3
