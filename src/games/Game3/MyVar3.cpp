/*
 * Declares what the game records: its flags, its values and, for each item, which flags mean that
 * it was found and which that it was used up. The constructor ties names and items to the members,
 * and the rest of the game changes those members directly. Two values are worked out from the
 * flags when they are asked for, one of them with the help of `feedingList`.
 */
#include "games/Game3/MyVar3.h"

namespace nightlatch::game3 {

MyVar3::MyVar3() : GameRecord(Item::Count) {
  declareCloseUpState(5);
  declareCluePages(kCatsPage);
  declareFlags("clue_opened", {clue_opened});
  declare("bgf", bgf, {1, 3});
  // Adds up three flags, so it runs from 0 to 3: with the bat and the rat thrown in, it is 2.
  declareDerived("tcount", [this] { return bat_hitted + insect_hitted + rat_hitted; });
  // The empty string in front moves the list up by one, so "Throw" stands at index 1 and there are
  // six entries in all.
  declareDerived("arr1", [this] {
    std::vector<std::string> lines = feedingList();
    lines.insert(lines.begin(), "");
    return lines;
  });
  declareTapFormPlaceholders();
  declareHandlePlaceholders();
  declarePlaceholders({{"sizingMc", "null"},
                       {"DragClip", "false"},
                       {"panelFrame", "1"},
                       {"cframe", "1"},
                       {"tex1", "false"},
                       {"IconCount1", "0"},
                       {"IconCount2", "0"},
                       {"IconCount3", "0"}});

  // An item that opens a close-up is spent once what it makes there has been taken.
  declareItem(Item::Rod, rod_taken, {rod_hitted});
  declareItem(Item::Fish, fish_taken, {fish_hitted});
  // Spent by `hammer_taken`, not by `rod_hitted`: between the two the hammer still lies in the
  // bone's close-up, and the bone is needed to reach it.
  declareItem(Item::Bone, bone_taken, {hammer_taken});
  declareItem(Item::Spider, spider_taken, {spider_hitted});
  // Three tokens share one item. The first list holds the flags for finding them, the second those
  // for using them.
  declareCounted(Item::Token, IconCount, {round_taken1, round_taken2, round_taken3},
                 {round_hitted1, round_hitted2, round_hitted3});
  declareItem(Item::Pumpkin, pumpkin_taken, {pumpkin_hitted});
  declareItem(Item::Cotton, cotton_taken, {cotton_hitted});
  declareItem(Item::Hand, hand_taken, {hand_hitted});
  declareItem(Item::Skull, skull_taken, {paper_taken2});
  declareItem(Item::Bottle, bottle_taken, {solution_taken});
  declareItem(Item::Solution, solution_taken, {bottle_hitted});
  // Used up after both blows, so one flag alone leaves the hammer in play.
  declareItem(Item::Hammer, hammer_taken, {hammer_hitted1, hammer_hitted2});
  declareItem(Item::Hook, hook_taken, {hook_hitted});
  declareItem(Item::Stick, stick_taken, {stick_hitted});
  declareItem(Item::Coal, coal_taken, {coal_hitted});
  declareItem(Item::Bowl, bowl_taken, {fired_bowl_taken});
  declareItem(Item::FiredBowl, fired_bowl_taken, {fired_bowl_hitted});
  declareItem(Item::Sword, sword_taken, {sword_hitted});
  // The two pieces end differently. This one is used on the other and is gone at once, while the
  // first opens the close-up and lasts until the whole paper is taken.
  declareItem(Item::PaperPiece2, paper_taken2, {paper_hitted2});
  declareItem(Item::PaperPiece1, paper_taken1, {paper_taken});
  declareItem(Item::Paper, paper_taken, {paper_hitted});
  declareItem(Item::Key, key_taken, {key_hitted});
}

// Names what is still to be thrown in, under a heading. With the bat and the rat done it gives
// "Throw", "Insect", "Spider" and two empty lines.
std::vector<std::string> MyVar3::feedingList() const {
  std::vector<std::string> lines{"Throw"};
  if (!bat_hitted) lines.emplace_back("Bat");
  if (!insect_hitted) lines.emplace_back("Insect");
  if (!spider_hitted) lines.emplace_back("Spider");
  if (!rat_hitted) lines.emplace_back("Rat");
  // Heading and four names make five lines at most, so this pads and never cuts. A fifth name
  // would need a larger number here.
  lines.resize(5);
  return lines;
}

}  // namespace nightlatch::game3
