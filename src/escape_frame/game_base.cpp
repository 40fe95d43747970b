/*
 * Runs a game as frames of one clip, with handlers here for the start, instructions and final
 * pages, and showView for the views. The first view after a start or a resume also wires the bar,
 * the close-ups and the panel. once marks a game in play: without it nothing is saved and a
 * delayed step is dropped, and the resets and loadFun clear it. A new item passes from subtakeInv
 * through flyIn, zoom and landAfterZoom to endFlight, with input locked on the way.
 */
#include "escape_frame/game_base.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "escape_frame/view_foresight.h"

namespace nightlatch {
namespace {

constexpr const char* kInstructionsPage = "instrcutionpage";
constexpr int kResumeOn = 1;
constexpr int kResumeOff = 2;
constexpr double kParkedX = -500;
/// Years of play, and still far from overflowing.
constexpr int kHighestScore = 2'000'000'000;

}  // namespace

// The base reads host and design before the member initialisers move them, and library_ and store_
// read the moved-in members. host_ and design_ must therefore stay declared ahead of those two.
GameBase::GameBase(GameHost host, GameDesign design, std::unique_ptr<GameRecord> record)
    : GameContract(host.platform.stage,
                   host.platform.assets.library(design.library).symbol("game")),
      host_(std::move(host)),
      design_(std::move(design)),
      library_(host_.platform.assets.library(design_.library)),
      store_(host_.platform.stores.open(design_.store)),
      record_(std::move(record)) {
  record_->declareClock("timeCnt", timeCnt, {0, static_cast<int>(kCountdownStart)});
  record_->declareClock("score", score, {0, kHighestScore});
  record_->declareFlags("gameStatus", {gameStatus});
  overlays_.keepsSaved({record_->HitClip, record_->clue_opened});

  stage().afterEveryEvent(*this, [this] { keepProgress(); });

  stop();
  onFrame(kStartPage, [this] { showStartPage(); });
  onFrame(kInstructionsPage, [this] { EnabledFunc(); });
  onFrame(kFinalPage, [this] { showFinalPage(); });
}

GameBase& GameBase::of(const Clip& object) {
  // The search starts at the parent, so a game passed in itself is not its own answer.
  for (Clip* clip = object.parent(); clip != nullptr; clip = clip->parent()) {
    if (auto* game = dynamic_cast<GameBase*>(clip)) return *game;
  }
  throw std::logic_error(object.path() + " stands in no game");
}

std::string GameBase::pathOf(const Clip& clip) const {
  std::string path = clip.name();
  // Names are put in front while climbing, so a clip socket inside door inside view gives
  // "view.door.socket". Reaching the top without meeting this game throws.
  for (const Clip* parent = clip.parent(); parent != this; parent = parent->parent()) {
    if (parent == nullptr) throw std::logic_error(clip.path() + " stands outside " + name());
    path = parent->name() + "." + path;
  }
  return path;
}

// Pages.

void GameBase::showStartPage() {
  gametimeStart = gametimePause = timedeactive = gameStatus = false;
  mutStart = false;
  if (!design_.startPageKeepsSound) bg_mut = ef_mut = false;
  resetvaribl();
  (*this)["play_btn"].arm(Gesture::Press, [this] { playNow1(); });
  (*this)["loadbtn"].gotoAndStop(holdsSavedGame() ? kResumeOn : kResumeOff);
}

void GameBase::playNow1() {
  playSound("Button");
  // The question is put only if the store holds something to lose and the host supplies a way to
  // ask; otherwise the game begins at once.
  if (store_.size() > 0 && host_.confirmNewGame) {
    host_.confirmNewGame([this] { beginNewGame(); });
    return;
  }
  beginNewGame();
}

void GameBase::beginNewGame() {
  if (design_.newGameUnmutes) bg_mut = ef_mut = false;
  // This also turns once off, so keepProgress cannot refill the store between its clearing and the
  // first view.
  resetvaribl();
  store_.clear();
  gotoAndStop(kInstructionsPage);
}

void GameBase::showView(const View& view) {
  // GoFun returns to this frame when the game is resumed.
  record_->lastFrame = frame();
  // A close-up that was open in a saved game says so again when it reopens.
  overlays_.forget(Overlay::Kind::CloseUp);
  overlays_.forget(Overlay::Kind::ItemWindow);
  // loadFun leaves once unset, so a resumed game takes the same first-view path as a new one.
  const bool first = !std::exchange(once, true);
  if (first) coomonfunscalls();

  Clip& contents = (*this)["view"];
  navigation_.showControls();
  navigation_.armHotspots();
  // Emptied before furnish, which may call expectTheEnd for this very view.
  wayToTheEnd_.clear();
  if (view.furnish) view.furnish(contents);
  refreshForm(contents);
  if (first) onFirstView();
  foreseeAround(*this, view);
}

void GameBase::coomonfunscalls() {
  if (!bg_mut) BgonFun();
  navigation_.arm();
  bar_.open();
  itemCloseUps_.arm();
  wireForm();
}

void GameBase::expectTheEnd(const Clip& clip, int from, int to) {
  wayToTheEnd_.clear();  // a view has one exit, however often it is furnished
  // Both ends count: from 5 to 8 gives four entries.
  for (int frame = from; frame <= to; ++frame) wayToTheEnd_.push_back({&clip.symbol(), frame, 1});
}

void GameBase::finish() {
  DisabledFunc();  // until the final page, which no move may replace
  // The store is emptied here, and once must go down within the same event, or keepProgress could
  // write the record back at its end.
  FinResetFun();
  stage().scheduler().cancel(gid);
  once = false;  // nothing is left to save
  const auto showScore = [this] { gotoAndStop(kFinalPage); };
  if (design_.finalPageDelay == 0ms) {
    showScore();
  } else {
    after(design_.finalPageDelay, showScore);
  }
}

// The score is put into the text before resetvaribl resets the record that it is declared in.
void GameBase::showFinalPage() {
  (*this)["total_txt"].setText(std::to_string(score));
  resetvaribl();
  FinResetFun();
  EnabledFunc();
  // Ours first, so that the launcher's handler finds the start page to wire.
  (*this)["again_btn"].arm(Gesture::Press, [this] { gotoAndStop(kStartPage); });
  host_.ListenerFun();
}

void GameBase::resetvaribl() {
  once = false;
  record_->reset_fun();
  bar_.setMoving(false);
}

void GameBase::FinResetFun() {
  gametimeStart = false;
  store_.clear();
  stopCountdown();
  host_.platform.device.stopAllSounds();
}

void GameBase::stopCountdown() {
  stage().scheduler().cancel(tInt);
  gameStatus = true;
}

// The store.

bool GameBase::holdsSavedGame() {
  if (store_.size() == 0) return false;
  // The first fault ends the checks, so mend only sees a store that passed the others and whose
  // lastFrame is a view. A faulty store is set aside, and the start page then offers no resuming.
  std::optional<std::string> fault = record_->faultIn(store_);
  const Json* lastFrame = store_.read("lastFrame");
  if (!fault && (lastFrame == nullptr || !navigation_.isView(lastFrame->get<int>()))) {
    fault = "lastFrame names no view";
  }
  GameRecord::Mends mends;
  if (!fault) fault = record_->mend(store_, mends);
  for (const std::string& mend : mends) host_.platform.log("Game " + design_.store + ": " + mend);
  if (fault) store_.setAside(*fault);
  return !fault;
}

void GameBase::saveFun() {
  if (!once) return;
  record_->writeTo(store_);
  store_.flush();
}

void GameBase::keepProgress() {
  if (!once || !record_->changedSinceWritten()) return;
  record_->writeTo(store_);
  store_.flushSoon();
}

void GameBase::loadFun() {
  record_->readFrom(store_);
  once = false;
}

void GameBase::GoFun() { gotoAndStop(record_->lastFrame); }

// Input and sound.

void GameBase::EnabledFunc() {
  if (!bar_.moving()) setInputLocked(false);
}

void GameBase::afterLockedDelay(Duration delay, Action step) {
  DisabledFunc();
  after(delay, [this, step = std::move(step)] {
    if (!once) return;  // the game has ended meanwhile
    // Input comes on before step runs, so that a lock taken by step itself holds. If the game has
    // ended, the lock is left for showFinalPage to lift.
    EnabledFunc();
    step();
  });
}

void GameBase::playSound(const std::string& linkageName) {
  if (linkageName.empty() || ef_mut) return;
  host_.platform.device.playEffect(library_.sound(linkageName));
}

void GameBase::BgonFun() {
  Device& device = host_.platform.device;
  if (!device.musicPlaying()) device.playMusic(library_.sound("bgSound"));
}

// Items.

void GameBase::subtakeInv(int item) {
  if (!bar_.add(item)) {
    flyInFurtherPiece(item);
    return;
  }
  playSound(design_.sounds.pickUp);
  beginFlight(item);
  flyIn(item);
}

void GameBase::spend(int item) { bar_.spend(item); }

void GameBase::beginFlight(int item) {
  Clip& called = (*this)["called"];
  called.gotoAndStop(item);
  called.setScale(1);
  bar_.setMoving(true);
  DisabledFunc();
}

void GameBase::flyIn(int item) {
  const PickUpFlight& flight = design_.flight;
  if (flight.seating) setAlong(bar_.slot(item), flight.seating->axis, flight.seating->entry);
  if (flight.barMove && !flight.barMove->afterZoom) {
    const PickUpFlight::BarMove& move = *flight.barMove;
    bar_.content().tween(400ms, tweenAlong(move.axis, move.to, Easing::SineIn));
  }
  // A bar move along the bar's own axis already drives content, so bringIntoView must not move it
  // the other way at the same time.
  const bool rewinds = flight.barMove && flight.barMove->axis == design_.bar.axis;
  // While the picture grows, so that the slot lands where the player sees it.
  if (design_.bar.keepsItemsInView && !rewinds) bar_.bringIntoView(item, 400ms);
  const Point from = flight.zoom.fromZoomPoint ? flight.zoom.zoomPoint : pointerPosition();
  zoom(flight.zoom, from, [this] { landAfterZoom(); });
}

void GameBase::flyInFurtherPiece(int item) {
  const std::optional<PickUpFlight::Zoom>& path = design_.flight.furtherPiece;
  if (!path) {
    bar_.showCount(item);
    return;
  }
  beginFlight(item);
  zoom(*path, pointerPosition(), [this, item] {
    bar_.showCount(item);
    endFlight();
  });
}

void GameBase::zoom(const PickUpFlight::Zoom& path, Point from, Action shrunk) {
  Clip& called = (*this)["called"];
  // The time and the callback are copied, because the growing tween ends long after this call has
  // returned. At scale 3 with the default times, the picture grows for 500 ms, shrinks back to 1
  // in 300 ms, and then shrunk runs.
  const auto shrink = [&called, time = path.shrinking, shrunk = std::move(shrunk)] {
    called.tween(time, {.scale = 1}, shrunk);
  };
  called.setPosition(from);
  called.tween(path.growing, {.x = path.zoomPoint.x, .y = path.zoomPoint.y, .scale = path.scale},
               shrink);
}

void GameBase::landAfterZoom() {
  const PickUpFlight& flight = design_.flight;
  const Action landed = [this] { endFlight(); };
  // An end point takes precedence over a bar move. Without either, or with a move that ran
  // alongside the zoom, the flight ends at once.
  if (flight.endPoint) {
    const Point end = *flight.endPoint;
    (*this)["called"].tween(flight.toEndPoint, {.x = end.x, .y = end.y, .easing = Easing::SineIn},
                            landed);
  } else if (flight.barMove && flight.barMove->afterZoom) {
    const PickUpFlight::BarMove& move = *flight.barMove;
    parkCalled();
    Clip& content = bar_.content();
    content.tween(400ms, tweenAlong(move.axis, move.to, Easing::SineIn),
                  [&content, pause = move.pause, landed] { content.after(pause, landed); });
  } else {
    landed();
  }
}

void GameBase::seatSlot(Clip& slot, Point marker) {
  const std::optional<PickUpFlight::Seating>& seating = design_.flight.seating;
  if (!seating) {
    slot.setPosition(marker);
    return;
  }
  const Axis glide = seating->axis;
  // The slot jumps to its marker on the axis it does not glide along. With a glide down, x is set
  // at once and y takes the seating time.
  const Axis across = glide == Axis::Across ? Axis::Down : Axis::Across;
  setAlong(slot, across, along(marker, across));
  slot.tween(seating->time, tweenAlong(glide, along(marker, glide)));
}

void GameBase::parkCalled() { (*this)["called"].setX(kParkedX); }

void GameBase::endFlight() {
  bar_.funloop();
  parkCalled();
  // Must come before EnabledFunc, which leaves input locked while the bar counts as moving.
  bar_.setMoving(false);
  EnabledFunc();
}

}  // namespace nightlatch
