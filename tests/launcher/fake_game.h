/*
 * Plays a hosted game with a timeline of five frames, so that the launcher can be tested without a
 * real one. The art lays out the buttons, and the game arms some of them and sets its flags as
 * each page's frame is reached. The view raises the flag that lets saving through; the final page
 * lowers it and empties the store. Placements point at the art's own button, so the art must stay
 * where it is and outlive its games.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "launcher/game_contract.h"

namespace nightlatch {

/// A start page, an instructions page, one view and a final page: a row of buttons and nothing
/// else, so that every other tap falls through to whatever lies under the game.
class FakeArt {
 public:
  FakeArt() {
    button_.picture = Picture{.bounds = {0, 0, 40, 20}, .solidBounds = {0, 0, 40, 20}};
    game.frameCount = 5;
    game.labels = {{"playpage", 2}, {"instrcutionpage", 3}, {"main", 4}, {"finalpages", 5}};
    for (const char* name : {"more_btn", "mute_btn", "rateBtn", "hm_btn"}) place(name, {2, 5});
    for (const char* name : {"play_btn", "loadbtn"}) place(name, {2, 2});
    place("next_btns", {2, 3});
    for (const char* name : {"walk_btn", "piece", "exit"}) place(name, {4, 4});
    for (const char* name : {"again_btn", "nxtset"}) place(name, {5, 5});
  }

  Symbol game;

 private:
  // The number of earlier placements gives the position: the first button lies at x 0, the second
  // at 50, the third at 100. Being 40 wide, they never overlap.
  void place(std::string name, FrameSpan span) {
    const Pose pose{.x = 50.0 * static_cast<double>(game.placements.size())};
    game.placements.push_back({&button_, std::move(name), {span}, {pose}});
  }

  Symbol button_{.frameCount = 4};
};

/// The least that keeps the game's side of the contract.
class FakeGame : public GameContract {
 public:
  // The base reads the stage before the host is moved from, and host_ is declared ahead of store_,
  // so the store is opened through the member.
  FakeGame(GameHost host, const FakeArt& art, int number)
      : GameContract(host.platform.stage, art.game),
        host_(std::move(host)),
        store_(host_.platform.stores.open(numbered("game", number))) {
    stop();
    onFrame(kStartPage, [this] { showStartPage(); });
    onFrame(kFirstView, [this] { showView(); });
    onFrame(kFinalPage, [this] { showFinalPage(); });
  }

  void saveFun() override {
    // Raised by showView and lowered on the start and final pages, so a save there writes nothing.
    if (!once) return;
    store_.write("score", score);
    store_.write("timeCnt", timeCnt);
    store_.flush();
  }
  void loadFun() override {
    score = store_.read("score")->get<int>();
    timeCnt = store_.read("timeCnt")->get<double>();
  }
  void GoFun() override { gotoAndStop(kFirstView); }
  void BgonFun() override {
    if (!host_.platform.device.musicPlaying()) host_.platform.device.playMusic("bgSound");
  }

 private:
  void showStartPage() {
    gametimeStart = gameStatus = once = bg_mut = ef_mut = false;
    score = 0;
    (*this)["loadbtn"].gotoAndStop(store_.size() > 0 ? 1 : 2);
    (*this)["play_btn"].arm(Gesture::Click, [this] { nextFrame(); });
  }

  void showView() {
    once = true;
    if (!bg_mut) BgonFun();
    (*this)["piece"].arm(Gesture::Press, [this] { stage().pointer().beginDrag(*this, {}); });
    (*this)["exit"].arm(Gesture::Click, [this] { gotoAndStop(kFinalPage); });
  }

  void showFinalPage() {
    gameStatus = true;
    // Lowered before the store is emptied, so that no later saveFun brings the finished game back.
    gametimeStart = once = false;
    store_.clear();
    host_.platform.device.stopAllSounds();
    (*this)["again_btn"].arm(Gesture::Press, [this] { gotoAndStop(kStartPage); });
    host_.ListenerFun();
  }

  GameHost host_;
  Store& store_;
};

}  // namespace nightlatch
