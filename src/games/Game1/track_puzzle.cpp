#include "games/Game1/track_puzzle.h"

#include <array>
#include <string_view>
#include <vector>

#include "platform/display/stage.h"

namespace nightlatch::game1 {
namespace {

constexpr int kStones = 6;
constexpr int kFilled = 2;

// Frames of a button.
constexpr int kRaised = 1;
constexpr int kHeld = 2;
/// Dull, because it takes no touch: until its piece or ball is home again, or for good.
constexpr int kWaiting = 3;
constexpr int kSpent = 4;

struct PieceLeg {
  std::string_view to;
  Duration time;
  /// The piece that lands at its end, if any.
  int lands = 0;
};

constexpr auto kPieceRoute = std::to_array<PieceLeg>({
    {"f2", 600ms},
    {"f1", 600ms},
    {"d1", 800ms, 1},
    {"d2", 800ms, 2},
    {"d3", 800ms, 3},
    {"d3", 300ms},  // a pause
    {"r2", 800ms},
    {"r3", 800ms},
    {"d4", 800ms, 4},
    {"r4", 800ms},
    {"r12", 800ms, 5},
    {"d5", 800ms},
    {"r5", 800ms},
    {"d6", 800ms, 6},
});
constexpr Duration kPieceReturnLeg = 1600ms;

struct BallLeg {
  std::string_view to;
  Duration time;
  /// The stone that must be filled, or the ball waits where it is.
  int needs = 0;
  /// Whether the way back touches `to`, rather than cutting past it.
  bool onWayBack = true;
};

constexpr auto kTrack = std::to_array<BallLeg>({
    {"r1", 1600ms},   {"r7", 1600ms, 0, false},  {"d1", 1600ms, 1}, {"r9", 1600ms, 0, false},
    {"d2", 500ms, 2}, {"r10", 1600ms, 0, false}, {"d3", 500ms, 3},  {"r2", 1600ms},
    {"r3", 1600ms},   {"r11", 1600ms},           {"d4", 500ms, 4},  {"r4", 1600ms},
    {"r12", 1600ms},  {"d5", 500ms, 5},          {"r5", 1600ms},    {"r13", 1600ms, 0, false},
    {"d6", 500ms, 6}, {"r14", 1600ms},           {"r15", 1600ms},
});
constexpr std::string_view kBallStart = "r8";
/// The ball's first leg back, by the number of stones filled.
constexpr std::array<Duration, kStones + 1> kFirstLegBack{8s, 8s, 6s, 8s, 7s, 5s, 700ms};

class Track {
 public:
  Track(Clip& puzzle, Opening opening)
      : puzzle_(puzzle),
        ball_(puzzle["ball"]),
        ballButton_(puzzle["n1"]),
        pieceButton_(puzzle["n2"]),
        opening_(std::move(opening)) {
    ball_.after(10ms, [this] {
      ballButton_.arm(Gesture::Press, [this] { pressBall(); });
      pieceButton_.arm(Gesture::Press, [this] { pressPiece(); });
    });
  }

 private:
  Point at(std::string_view wayPoint) const { return puzzle_[wayPoint].position(); }

  /// A release that never comes counts as letting go.
  void hold(Clip& button, Action letGo) {
    button.setInputEnabled(false);
    button.gotoAndStop(kHeld);
    puzzle_.stage().pointer().beginDrag(
        button, {.ended = [letGo = std::move(letGo)](DragEnd) { letGo(); }});
  }

  static void raise(Clip& button) {
    button.gotoAndStop(kRaised);
    button.setInputEnabled(true);
  }

  // The pieces.

  void pressPiece() {
    piece_ = &puzzle_[numbered("m", filled_ + 1)];
    pieceHome_ = piece_->position();
    pieceTrail_ = {kPieceRoute.front().to};
    runPiece(0);
    hold(pieceButton_, [this] {
      if (piece_ == nullptr) {
        pieceButton_.gotoAndStop(filled_ == kStones ? kSpent : kRaised);
        return;
      }
      pieceButton_.gotoAndStop(kWaiting);
      returnPiece();
    });
  }

  void runPiece(std::size_t leg) {
    const PieceLeg& next = kPieceRoute.at(leg);
    // The way back starts where this leg does; a pause leaves it as it was.
    if (leg > 1 && kPieceRoute[leg - 1].to != next.to)
      pieceTrail_.push_back(kPieceRoute[leg - 1].to);
    piece_->glideTo(at(next.to), next.time, [this, leg, lands = next.lands] {
      lands == filled_ + 1 ? land() : runPiece(leg + 1);
    });
  }

  void land() {
    Clip& stone = puzzle_[numbered("d", ++filled_)];
    stone.gotoAndStop(kFilled);
    piece_->hide();
    piece_ = nullptr;
    pieceButton_.setInputEnabled(true);
    if (filled_ == kStones) pieceButton_.disarm();

    Clip& landing = puzzle_["anim"];
    landing.setPosition(stone.position());
    landing.gotoAndPlay(2);
    landing.after(200ms, [&landing] { landing.setX(1500); });
  }

  void returnPiece() {
    piece_->glideTo(at(pieceTrail_.back()), kPieceReturnLeg, [this] {
      pieceTrail_.pop_back();
      if (!pieceTrail_.empty()) {
        returnPiece();
        return;
      }
      piece_->setPosition(pieceHome_);
      piece_ = nullptr;
      raise(pieceButton_);
    });
  }

  // The ball.

  void pressBall() {
    ballTrail_ = {kBallStart};
    rollBall(0);
    hold(ballButton_, [this] {
      if (opening_.solved) return;
      ballButton_.gotoAndStop(kWaiting);
      returnBall(kFirstLegBack[filled_]);
    });
  }

  void rollBall(std::size_t leg) {
    if (leg == kTrack.size()) {
      arrive();
      return;
    }
    if (kTrack[leg].needs > filled_) return;
    if (leg > 0 && kTrack[leg - 1].onWayBack) ballTrail_.push_back(kTrack[leg - 1].to);
    ball_.glideTo(at(kTrack[leg].to), kTrack[leg].time, [this, leg] { rollBall(leg + 1); });
  }

  void returnBall(Duration time) {
    ball_.glideTo(at(ballTrail_.back()), time, [this] {
      ballTrail_.pop_back();
      if (ballTrail_.size() > 1) {
        returnBall(filled_ == kStones ? 3000ms : 800ms);
        return;
      }
      ball_.setPosition(at(kBallStart));
      raise(ballButton_);
    });
  }

  void arrive() {
    ball_.hide();
    ballButton_.disarm();
    opening_.attempt(puzzle_);
  }

  Clip& puzzle_;
  Clip& ball_;
  Clip& ballButton_;
  Clip& pieceButton_;
  Opening opening_;

  int filled_ = 0;
  /// The piece that is running or returning, if any.
  Clip* piece_ = nullptr;
  Point pieceHome_;
  /// The way-points that the way back will touch, the nearest last.
  std::vector<std::string_view> pieceTrail_;
  std::vector<std::string_view> ballTrail_;
};

}  // namespace

void TrackPuzzle::install(ViewObject& object) const {
  opening.install<Track>(object, "ball", opening);
}

}  // namespace nightlatch::game1
