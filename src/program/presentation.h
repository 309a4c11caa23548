// The presentation of a game: everything the engine asks of the game screen, its displays, the court
// markers, the animation, sound and speech, the play-by-play display and the internet peer. The engine
// never calls a window; it calls this interface, held by Program. Fast mode uses NullPresentation; the
// game screen implements it; tests record the calls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Program;

class GamePresentation {
 public:
  virtual ~GamePresentation() = default;

  // Redraws the game screen from the game state (captions, scoreboard, court, box grid, markers).
  virtual void RefreshGameScreen(Program& p) = 0;
  // Presents the current play: its narration lines, the film capture, sounds, speech, the animation
  // and the send to the internet peer. Returns when the play has been presented.
  virtual void ShowPlayByPlay(Program& p) = 0;
  // Places the ten player markers and the ball for the current situation and ball handler.
  virtual void PlaceCourtMarkers(Program& p) = 0;
  // Plays the crowd sound of a narration line by its code.
  virtual void PlayCrowdSound(Program& p, int code) = 0;
  // Speaks a text through the narrator.
  virtual void SpeakText(Program& p, std::string_view text) = 0;
  // Sends the game state after a play to the internet guest.
  virtual void SendUpdate(Program& p) = 0;
  // Hides the game screen's replay frame.
  virtual void HideReplayFrame(Program& p) = 0;

  // --- box score: the lines of the game screen's play-by-play list shown so far, first to last (the
  // save of an unfinished game keeps them). No screen, no lines.
  virtual std::vector<std::string> PlayByPlayListLines(const Program&) const { return {}; }
  // Puts the lines of a resumed game's play-by-play list, first to last, into the list.
  virtual void SetPlayByPlayListLines(Program&, const std::vector<std::string>& /*lines*/) {}
  // Empties the play-by-play box and its list before a new game is shown.
  virtual void ClearPlayByPlay(Program&) {}

  // Game flow: the user's offense has the call. Its play grid, worked out from the open status of each
  // court slot: the game screen fills it and its play controls.
  virtual void ShowOffensePlayGrid(Program&) {}

  // Game flow: the play box's closing steps.
  // Redraws the five offensive player markers after the play box has been filled.
  virtual void RedrawOffenseMarkers(Program&) {}
  // Places the ball marker with the ball handler again, on top of the offense markers, once the markers
  // of the computer's call stand.
  virtual void PlaceBallMarker(Program&) {}
  // Sends the filled play box to the internet client (on the host).
  virtual void SendPlayBox(Program&) {}
  // Puts the keyboard focus on a play list: the offense's player list when it is visible and holds an
  // entry, otherwise the play-call list when it holds one; a list that cannot take the focus is
  // skipped.
  virtual void FocusPlayList(Program&) {}

  // Game flow: the end of a game shown to the user.
  // Tells the internet client that the game is over ("GAMEDONE"), on the host.
  virtual void SendGameDone(Program&) {}
  // Draws the scoreboard with the side panels from the game state; unlike the refresh, also once the
  // game is over, so that the final clock and score are shown.
  virtual void UpdateScoreboard(Program&) {}
  // Rebuilds the game screen's box grids from the game statistics, at the game's end.
  virtual void FillGameGrid(Program&) {}
  // Shows the game-finished window modally; returns when it is closed.
  virtual void ShowGameDoneWindow(Program&) {}
  // Hides the game screen once the end of its game has been shown.
  virtual void HideGameScreen(Program&) {}
  // Loads the court picture of the home team's record again (the team editor may have changed it).
  virtual void LoadCourtImage(Program&) {}
  // Whether the game screen is on show. No screen, none on show.
  virtual bool GameScreenVisible(const Program&) const { return false; }
  // Whether a picture file (a photo or a uniform) reads as a picture on the screen; without a screen
  // every file counts as one.
  virtual bool PictureLoads(const Program&, const std::string&) const { return true; }

  // Game screen: play calling.
  // Repaints the play buttons and play boxes at once, before a long-running play starts.
  virtual void RepaintPlayButtons(Program&) {}
  // The internet peer: the play call in NetPlayCode with the current call settings ("PLAYCALL", from
  // the guest), the sending side's strategy ("STRATEGY"), the lineups ("LINEUP" from the host,
  // "CLIENT-LINEUP" from the guest) and a chat message ("CHAT").
  virtual void SendPlayCall(Program&) {}
  virtual void SendStrategy(Program&) {}
  virtual void SendLineup(Program&) {}
  virtual void SendClientLineup(Program&) {}
  virtual void SendChat(Program&, const std::string& /*message*/) {}
  // The game screen takes input again: the internet guest's, disabled since its last play was shown,
  // when the host's next prompt arrives; any game screen when the computer's play-ahead reaches its point.
  virtual void EnableGameScreen(Program&) {}
  // The dead-ball bench panel opens for the deciding side at a stoppage, unasked.
  virtual void ShowBenchScreen(Program&) {}
  // The opening ceremony: a sound event (an anthem), silencing the media players, and the narrator's
  // introduction of the starting lineups (empty when there is none).
  virtual void PlayEffectSound(Program&, int /*event*/) {}
  virtual void StopMediaPlayers(Program&) {}
  virtual std::string ComposeLineupIntro(Program&) { return {}; }
};

// Fast mode and games without a screen: presents nothing.
class NullPresentation : public GamePresentation {
 public:
  void RefreshGameScreen(Program&) override {}
  void ShowPlayByPlay(Program&) override {}
  void PlaceCourtMarkers(Program&) override {}
  void PlayCrowdSound(Program&, int) override {}
  void SpeakText(Program&, std::string_view) override {}
  void SendUpdate(Program&) override {}
  void HideReplayFrame(Program&) override {}
};
