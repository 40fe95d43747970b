#pragma once

namespace nightlatch {

class Ads;

/// Tells the player, in a corner of the stage, for as long as play is not being saved: because the
/// last save failed, or because another copy of the app owns the saves.
class SaveNotice {
 public:
  explicit SaveNotice(Ads& ads) : ads_(ads) {}
  SaveNotice(const SaveNotice&) = delete;
  SaveNotice& operator=(const SaveNotice&) = delete;
  ~SaveNotice();

  void setUp();

 private:
  void show();

  Ads& ads_;
};

}  // namespace nightlatch
