// The head-to-head game as this machine plays it: which side of the connection it is on. The exchange's
// connection code sets them when a game is hosted or a call accepted, and clears them when it ends.
#pragma once

struct ExchangeState {
  bool NetHostSide = false;    // this machine hosts a head-to-head game
  bool NetClientSide = false;  // this machine has joined one

  // Neither side: the game has ended with its connection.
  void ClearNetSides() { NetHostSide = NetClientSide = false; }
};
