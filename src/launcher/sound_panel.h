#pragma once

#include "platform/display/geometry.h"

namespace nightlatch {

class Ads;

/// The panel `mute_bg`, with its switches for music and effects. The clocks wait while it is open.
class SoundPanel {
 public:
  explicit SoundPanel(Ads& ads) : ads_(ads) {}

  void setUp();
  /// Opens the panel.
  void muteFun();
  /// Puts the game's sound button on the frame that says which sounds are off.
  void showButton();

 private:
  /// Closes the panel.
  void cls_fun();
  /// The music switch.
  void bg_fun();
  /// The effects switch.
  void e_fun();
  void showSwitches();
  void slideTo(Point position);
  /// A slide has ended.
  void mutTween();

  Ads& ads_;
};

}  // namespace nightlatch
