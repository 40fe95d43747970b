#pragma once

namespace nightlatch {

/// The flags that the launcher and its dialogs share. No game sees them.
struct MyVar {
  int ntmc = 0;                ///< the number of the game that is loading or running
  bool monopen = false;        ///< a game is in play
  bool monVal = false;         ///< the clocks and the music wait for the network
  bool Hint_clicked = false;   ///< the walkthrough offer is open
  bool yes_Clicked = false;    ///< the offer's yes is being handled
  bool no_Clicked = false;     ///< the offer's no is being handled
  bool screenDismiss = false;  ///< a video advert has been watched for the game now loaded
};

}  // namespace nightlatch
