#include "league/playoffs/playoff_game.h"

#include <cstdint>
#include <functional>

#include "engine/flow/game_tools.h"
#include "engine/setup/game_choice.h"
#include "engine/setup/game_date.h"
#include "engine/setup/game_kind.h"
#include "league/playoffs/bracket.h"
#include "league/playoffs/playoff_dates.h"
#include "program/program.h"
#include "program/team_slot.h"
#include "storage/playoff_file.h"
#include "storage/records/playoff_record.h"
#include "teams/team_loader.h"

namespace ZqPlayoffs2011 {
namespace {

int Bracket(const Program& p) {
  const int b = p.sideFiles.PlayoffGame;
  return b >= 1 && b <= kFinalsBracket ? b : 1;
}

bool Decided(const PlayoffRecord& r, int b, int s) {
  const int wins = WinsNeeded(r, RoundOfSeries(s));
  return r.AwayWins(b, s) >= wins || r.HomeWins(b, s) >= wins;
}

// Leaves SlotIndex at the home side and CurrentTeam at its team, as loading the two sides left them: the
// game's set-up goes on from them, and the game screen's bench grid shows that team's logo for a player
// without a photo.
void LeaveHomeSide(Program& p) {
  p.teamSlots.SlotIndex = Side::Home;
  p.teamSlots.CurrentTeam = p.teamSlots.SlotTeam[Side::Home];
}

// Checks, dating and the game's values, up to both teams loaded and the game set up. Gives false when
// refused or declined.
SeriesGameOutcome PrepareSeriesGame(Program& p, int s, bool autoPlay, const std::function<void()>& checked) {
  setup::SetPlayoffSeries(p, s);
  // The reload drops dates picked in the series panel since the record was last saved.
  ZQLOAD::LoadPlayoffs(p);
  const int b = Bracket(p);
  const SeriesRange previous = PreviousRoundSeries(s);
  if (SeriesOpen(p, previous.first, previous.last)) {
    p.prompts->Message("The Previous Round Has Not Finished!");
    return SeriesGameOutcome::Refused;
  }
  ZQLOAD::SavePlayoffs(p);
  const int round = RoundOfSeries(s);
  setup::ChoosePlayoffSeries(p, s, round);
  PlayoffRecord& r = p.sideFiles.Playoffs.at(1);
  // Kept (a): a team number not in use or past 720 has no roster to load, and its game would be played empty.
  if (!IsLeagueTeam(p, r.HomeTeams(b, s)) || !IsLeagueTeam(p, r.AwayTeams(b, s))) {
    p.prompts->Message("Only one team is listed for this game!");
    return SeriesGameOutcome::Refused;
  }
  const int wins = WinsNeeded(r, round);
  if (r.AwayWins(b, s) >= wins || r.HomeWins(b, s) >= wins) {
    p.prompts->Message(wins == 1 ? "This game has been played!" : "This series has been played!");
    return SeriesGameOutcome::Refused;
  }
  bool undated = false;
  for (int k = 1; k <= DatedGames(r, round); ++k)
    undated = undated || r.GameMonths(b, s, k) == 0 || r.GameDays(b, s, k) == 0;
  if (undated) FindStartDate(p);
  if (!VerifyPlayoffDate(p) &&
      !p.prompts->AskYesNo("Invalid or incomplete game dates!\r\rContinue with this date?")) {
    return SeriesGameOutcome::DatesDeclined;
  }

  ZQGAMETOOLS::NewGameSession(p);
  const int game = r.AwayWins(b, s) + r.HomeWins(b, s) + 1;
  setup::BeginPlayoffGame(p, {.Series = s, .Round = round, .GameNumber = game});
  int visitor = r.AwayTeams(b, s), home = r.HomeTeams(b, s);
  if (RoadTeamHostsGame(wins, game)) std::swap(visitor, home);
  p.teamSlots.SlotTeam[Side::Visitor] = visitor;
  p.teamSlots.SlotTeam[Side::Home] = home;
  // Kept (a): a game past the seventh (a stored length above 4 wins) has no date in the record.
  const bool dated = game <= DatedGames(r, round);
  const int month = dated ? r.GameMonths(b, s, game) : 0;
  setup::SetPlayoffGameDate(p, p.league.Teams.at(static_cast<std::size_t>(visitor)).SeasonYear + 1, month,
                            CalendarMonth(month), dated ? r.GameDays(b, s, game) : 0);
  if (checked) checked();
  for (Side side : kSides) ZQLOADTEAM::LoadTeam(p, TeamSlot{side}, p.teamSlots.SlotTeam[side]);
  LeaveHomeSide(p);
  if (autoPlay) setup::PlayAsComputerGame(p);
  ZQGAMETOOLS::SetupGame(p);
  if (autoPlay) ZQGAMETOOLS::ClearDefenseSettings(p);
  return SeriesGameOutcome::Played;
}

}  // namespace

bool SeriesOpen(Program& p, int first, int last) {
  const PlayoffRecord& r = p.sideFiles.Playoffs.at(1);
  const int b = Bracket(p);
  for (int s = first; s <= last; ++s) {
    if (s < 1 || s > 15) continue;
    if (r.AwayTeams(b, s) == 0 && r.HomeTeams(b, s) == 0) continue;
    if (!Decided(r, b, s)) return true;
  }
  return false;
}

SeriesGameOutcome PlaySeriesGame(Program& p, int series, bool autoPlay,
                                 const std::function<void()>& checked) {
  if (series < 1 || series > 15) return SeriesGameOutcome::Refused;
  const SeriesGameOutcome prepared = PrepareSeriesGame(p, series, autoPlay, checked);
  if (prepared != SeriesGameOutcome::Played) return prepared;
  const GameState& g = p.session.game;
  GameStartState& start = p.gameStart;
  const bool watch = p.settings.QXsetup.WatchComputerGames == 1;
  if (autoPlay) {
    if (watch && !g.GameOver) {
      setup::SetFastMode(p, false);
      start.GameScreenShown = 1;
      if (start.ShowGameScreen) start.ShowGameScreen(p);
      setup::ClearGamesMarked(p);
    }
    // A watched game left on its screen, or not started there, is started again: it waits at the
    // opening tip for the screen's Start button and is booked only once played to its end.
    if (!g.GameOver) ZQGAMETOOLS::StartGame(p);
    return SeriesGameOutcome::Played;
  }
  if (start.ShowGamePreferences) start.ShowGamePreferences(p);
  const bool computers = g.Controllers[Side::Visitor] == Controller::Computer &&
                         g.Controllers[Side::Home] == Controller::Computer;
  if (watch && computers) {
    start.GameScreenShown = 1;
    if (start.ShowGameScreen) start.ShowGameScreen(p);
  }
  if (!g.GameOver) ZQGAMETOOLS::StartGame(p);
  // Kept (b): PostGameDone is not cleared after the start: a fast game booked there would be booked twice.
  if (!g.GameOver && g.FastMode != 1) {
    start.GameScreenShown = 1;
    if (start.ShowGameScreen) start.ShowGameScreen(p);
  }
  return SeriesGameOutcome::Played;
}

}  // namespace ZqPlayoffs2011
