// Game preparation, the start of the game and the jump ball.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/numtext.h"
#include "engine/coach/general_manager.h"
#include "engine/flow/clock.h"
#include "engine/flow/game_loop.h"
#include "engine/flow/game_tools.h"
#include "engine/lineups/lineups.h"
#include "narration/pbp_lines.h"
#include "narration/starting_lineups.h"
#include "postgame/box_tools.h"
#include "postgame/results_update.h"
#include "program/coach_draws.h"
#include "program/game_log.h"
#include "program/game_session.h"
#include "storage/random_number.h"
#include "storage/records/phrase_record.h"
#include "storage/records/schedule_record.h"

namespace ZQGAMETOOLS {

using coach::Ix;
using coach::Roll;

namespace {

// Room for a narration line: the longest lines the narrators join fit it.
constexpr std::size_t kPbpLineRoom = 128;

bool GamePlayer(const Program& p, Side side, int player) {
  return p.teamSlots.Player(side, player).TeamNumber == p.teamSlots.SlotTeam[side];
}

// The series being played, from the playoff record: its two teams and their wins, and the length of
// its round. Unknown when the bracket, series or round lies outside the record's tables.
struct PlayoffSeriesState {
  bool known = false;
  int length = 0;
  std::array<int, 3> team{}, wins{};
};

PlayoffSeriesState CurrentSeries(const Program& p) {
  PlayoffSeriesState s;
  const int bracket = p.sideFiles.PlayoffGame, series = p.session.game.PlayoffSeries;
  const int round = p.sideFiles.PlayoffRounds;
  if (bracket < 1 || bracket > 5 || series < 0 || series > 15 || round < 0 || round > 5) return s;
  const PlayoffRecord& r = p.sideFiles.Playoffs.at(1);
  s.known = true;
  s.length = r.SeriesLength[round];
  s.team[1] = r.HomeTeams(bracket, series);
  s.team[2] = r.AwayTeams(bracket, series);
  s.wins[1] = r.HomeWins(bracket, series);
  s.wins[2] = r.AwayWins(bracket, series);
  return s;
}

// "the series is tied at .." or "<team> leads the series a to b".
std::string SeriesLine(const Program& p, const PlayoffSeriesState& s) {
  if (s.wins[1] == s.wins[2]) {
    if (s.wins[1] == 1) return "the series is tied at one game apiece";
    return "the series is tied at " + std::to_string(s.wins[1]);
  }
  const int leader = s.wins[1] > s.wins[2] ? 1 : 2, other = 3 - leader;
  const int team = s.team[Ix(leader)];
  const std::string name = team >= 1 && team <= 720 ? p.league.Teams.at(Ix(team)).City.trimmed() : "";
  return name + " leads the series " + std::to_string(s.wins[Ix(leader)]) + " to " +
         std::to_string(s.wins[Ix(other)]);
}

}  // namespace

namespace {

// A fresh session with its event log and scoring plays held apart, so that copying the session copies
// neither: the log's 140 KB are put back only where the last game wrote them.
struct FreshSession {
  GameSession session;
  std::vector<EventLogEntry> eventLog = std::move(session.log.EventLog);
  std::vector<ScoringPlayEntry> scoringPlays = std::move(session.log.ScoringPlays);
};

// Makes `table` hold the entries of `fresh`, block by block: a block that already holds the fresh bytes
// is left as it is. A game writes the log's first entries only, so most of it stays as fresh.
template <class Entry>
void ResetTable(std::vector<Entry>& table, const std::vector<Entry>& fresh) {
  static_assert(std::is_trivially_copyable_v<Entry>);
  if (table.size() != fresh.size()) {
    table = fresh;
    return;
  }
  constexpr std::size_t kBlock = 2048;
  auto* to = reinterpret_cast<unsigned char*>(table.data());
  const auto* from = reinterpret_cast<const unsigned char*>(fresh.data());
  const std::size_t size = fresh.size() * sizeof(Entry);
  for (std::size_t at = 0; at < size; at += kBlock) {
    const std::size_t n = std::min(kBlock, size - at);
    if (std::memcmp(to + at, from + at, n) != 0) std::memcpy(to + at, from + at, n);
  }
}

}  // namespace

// A fresh session's values are copied over the last session rather than a session built in its place:
// the copy keeps the storage of the last game's texts and tables, so that the steps of the next game do
// not allocate them again, and no whole session (some 95 KB) is built and moved each game. The fresh
// values are made once, by the session's own defaults.
void NewGameSession(Program& p) {
  static const FreshSession kFresh;
  GameSession& s = p.session;
  // What outlives the game is taken out before the copy and put back after it.
  const bool playoffMode = s.flags.PlayoffMode;
  const bool endShown = s.flow.EndShown;
  // A flagrant review once told keeps the booking's own flagrant line away for the rest of the run.
  const int flagrantAnnounced = s.narration.FlagrantAnnounced;
  std::function<void(Program&)> runPlayStep = std::move(s.flow.RunPlayStep);
  std::function<bool(Program&)> finishGame = std::move(s.flow.FinishGame);
  // The calibration totals and the maker's test panel.
  const PossessionState& was = s.possession;
  const std::int32_t shotCount = was.CalibrationShotCount;
  const auto shareSums = was.CalibrationShareSums;
  const auto fastbreakCount = was.CalibrationFastbreakCount;
  const auto fastbreakShare = was.CalibrationFastbreakShare;
  const bool testTools = was.TestToolsFrameVisible;
  const int ratingsCheck = was.DefenseRatingsCheck;
  const auto reboundTally = s.coach.ReboundStateTally;
  // The log's tables are taken out over the copy (which leaves them empty) and reset where they differ.
  std::vector<EventLogEntry> eventLog = std::move(s.log.EventLog);
  std::vector<ScoringPlayEntry> scoringPlays = std::move(s.log.ScoringPlays);
  s = kFresh.session;
  ResetTable(eventLog, kFresh.eventLog);
  ResetTable(scoringPlays, kFresh.scoringPlays);
  s.log.EventLog = std::move(eventLog);
  s.log.ScoringPlays = std::move(scoringPlays);
  s.flags.PlayoffMode = playoffMode;
  s.flow.EndShown = endShown;
  s.narration.FlagrantAnnounced = flagrantAnnounced;
  s.flow.RunPlayStep = std::move(runPlayStep);
  s.flow.FinishGame = std::move(finishGame);
  PossessionState& now = s.possession;
  now.CalibrationShotCount = shotCount;
  now.CalibrationShareSums = shareSums;
  now.CalibrationFastbreakCount = fastbreakCount;
  now.CalibrationFastbreakShare = fastbreakShare;
  now.TestToolsFrameVisible = testTools;
  now.DefenseRatingsCheck = ratingsCheck;
  s.coach.ReboundStateTally = reboundTally;
  // A new game is no resumed game until the resume marks it so.
  p.gameStart.ResumedGame = false;
}

void ClearDefenseSettings(Program& p) {
  PossessionState& ps = p.session.possession;
  ps.StealFoul = {};
  ps.QuickFoul = {};
  p.session.game.DefensePressure = {};
  ps.CoverageInside = {};
  ps.CoverageOutside = {};
  ps.CoverageThree = {};
  ps.DoubleTeamInside = {};
  ps.DoubleTeamOutside = {};
  ps.DoubleTeamThree = {};
}

void KeepCoverageSettings(Program& p, Side side) {
  const PossessionState& ps = p.session.possession;
  FlowState& f = p.session.flow;
  for (int player = 1; player <= 30; ++player) {
    const std::size_t P = Ix(player);
    f.CoverageInsideCopy[side][P] = ps.CoverageInside[side][P];
    f.CoverageOutsideCopy[side][P] = ps.CoverageOutside[side][P];
    f.CoverageThreeCopy[side][P] = ps.CoverageThree[side][P];
    f.DoubleTeamInsideCopy[side][P] = ps.DoubleTeamInside[side][P];
    f.DoubleTeamOutsideCopy[side][P] = ps.DoubleTeamOutside[side][P];
    f.DoubleTeamThreeCopy[side][P] = ps.DoubleTeamThree[side][P];
  }
}

void KeepDefenseSettings(Program& p) {
  for (Side side : kSides) {
    KeepCoverageSettings(p, side);
    p.session.flow.DefenseHelpCopy[side] = p.session.game.DefenseHelp[side];
  }
}

void ClearGameTallies(Program& p) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  PossessionState& ps = p.session.possession;
  BookingState& b = p.session.booking;
  CoachState& c = p.session.coach;
  // The per-game plus-minus, never the record's running total.
  b.GamePlusMinus = {};
  // Each entry is cleared as it is opened and only the opened ones are ever listed: of the last game's
  // log only entry 0, which the clock writes into before the first entry is opened, is cleared here.
  p.session.log.EventLogCount = 0;
  p.session.log.CurrentEvent() = EventLogEntry{};
  g.PeriodScores = {};
  f.StintCourtTime = {};
  g.Score = {};
  for (auto& side : ps.PersonalFouls) side.fill(0);
  g.PlayingTime = {};
  ps.EjectedInGame = {};
  c.CrashBoardsDefense = {};
  c.CrashBoardsOffense = {};
  p.session.narration.PbpLineCode = {};
  f.PeriodTimeouts = {};
  b.FastbreakPoints = {};
  for (auto* table : {&b.PeriodPoints, &b.PeriodRebounds, &b.PeriodAssists, &b.PeriodSteals, &b.PeriodBlocks,
                      &b.PeriodTurnovers}) {
    *table = {};
  }
  f.HalfStats = {};
  f.BestQuarterStats = {};
  f.BestHalfStats = {};
  b.LeadingSide = std::nullopt;
  b.LeadChanges = b.TimesTied = 0;
  ps.LargestLead = {};
}

void SetupGame(Program& p) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  PossessionState& ps = p.session.possession;
  BookingState& b = p.session.booking;
  CoachState& c = p.session.coach;
  const RulesRecord& rules = p.league.LeagueRules;
  // 1. Opening, incident and flow state.
  f.JumpBallPlayer = {};
  p.pbp.PbpLineMorph.fill(0);
  b.SideTurnovers = {};  // each game counts its own turnovers, which the turnover commentary reads
  b.TeamTurnovers = {};
  f.LastLineupClock = 0;
  f.OvertimeRestPending = false;
  f.AutoPlayExit = 0;
  ps.MixedSeasonGame = 0;
  b.PointsByCourtSlot = {};
  f.PeriodPlayingTime = {};
  f.ActivePlaces = {};  // the sides' rosters are read afresh at the first run-down of the clock
  b.DroughtTime = {};
  // 2. Season mix: several season years in the league, or among the two sides' players.
  {
    // Years from 1850 on are counted as they are first seen: at the second one the game is mixed, and
    // nothing further can change that.
    std::array<bool, 2101> years{};
    int counted = 0;
    auto see = [&](int year) {
      if (year < 0 || year > 2100 || years[Ix(year)]) return;
      years[Ix(year)] = true;
      if (year >= 1850) ++counted;
    };
    for (int team = 1; team <= 720 && counted < 2; ++team) {
      const TeamRecord& t = p.league.Teams.at(Ix(team));
      if (t.InUse == 1) see(t.SeasonYear);
    }
    for (Side side : kSides) {
      if (counted >= 2) break;
      for (int player = 1; player <= 30; ++player) {
        if (GamePlayer(p, side, player)) see(coach::Player(p, side, player).BaseYear);
      }
    }
    if (counted >= 2) ps.MixedSeasonGame = 1;
  }
  // 3, 4. Point spread and winning percentages.
  CalculatePointSpread(p);
  for (Side side : kSides) {
    const TeamRecord& t = coach::TeamOf(p, side);
    const int games = t.Wins + t.Losses;
    ps.SideWinFraction[side] = games > 0 ? static_cast<double>(t.Wins) / games : 0;
  }
  // 5. Per-game constants.
  {
    const int a = Roll(p, 4), d = Roll(p, 4);
    f.RunTimeoutOffset = a - d;
  }
  p.sideFiles.TickerCounter = 12 * coach::TeamOf(p, Side::Home).TimeZone + 1;
  g.TimeoutClockBuckets = {};
  ps.TwoPointCorrection = ps.ThreePointCorrection = 0;
  ps.EraTurnoverFactor = ps.EraFoulFactor = ps.EraStealFactor = ps.BlockCorrection = 1;
  for (Side side : kSides) {
    std::int32_t M = 0, W = 0;
    for (int player = 1; player <= 30; ++player) {
      if (!GamePlayer(p, side, player)) continue;
      const PlayerRecord& r = coach::Player(p, side, player);
      const int minutes = r.Stats[kRealSet].Minutes;
      M += minutes;
      W += minutes * r.PassingRating;
    }
    ps.ExpectedPassingTotal[side] = static_cast<double>(W) / (M + 1) * 5;
  }
  f.HalftimeScore = {};
  // 6. Era calibration.
  CalibrateEra(p);
  // 7. Play and incident state.
  b.ShootingStreak = {};
  b.GameDecidedSaid = 0;  // each game may have its own saying that it is decided
  // ... and its own can't-foul line in its last period.
  p.session.narration.CannotFoulSaid = 0;
  p.session.log.ScoringPlayCount = 0;
  std::fill(p.session.log.ScoringPlays.begin(), p.session.log.ScoringPlays.end(), ScoringPlayEntry{});
  b.FreeThrowsAwarded = 0;
  b.FreeThrowsTaken = 0;
  f.BurnCalled = 0;
  p.session.playCall.PassCalled = 0;  // a Pass pressed in an earlier game silences nothing in this one
  ps.IllegalDefenseCount = {};
  ps.WordsExchangedCount = 0;
  ps.CoachTechnicals = {};
  // The game's notes, which play steps add to, get their room here.
  for (std::string* notes :
       {&ps.TechnicalNotes, &p.session.narration.EjectionNotes, &p.session.narration.FlagrantNotes}) {
    notes->clear();
    notes->reserve(kPbpLineRoom);
  }
  p.session.postgame.PlayHighlightText.clear();
  // A buzzer beater names its shooter in the highlight during a step: the room is made here.
  p.session.postgame.HighlightSubject.reserve(kPbpLineRoom);
  g.NextPeriodDefenseSide = std::nullopt;
  ps.InboundSpot = 0;
  b.BackcourtStart = 0;
  c.WorstFreeThrowShooter = 0;
  ps.InjuredInGame = {};
  f.PbpDisplayLine = 0;
  b.RunSide = std::nullopt;
  b.RunPoints = 0;
  b.TeamRebounds = {};
  c.OutletPasserName.clear();
  c.OutletPasser = 0;
  ps.PossessionEndClock = {999, 999};
  // The narration lines get their room once a game, so that writing a line in a play step reuses it.
  for (std::string& line : p.session.narration.PbpLines) line.reserve(kPbpLineRoom);
  // So do the players' shot locations and the pass receiver's, each a phrase of the phrase file or a
  // built-in place, and the milestone line.
  for (auto& side : p.session.narration.ShotLocationPhrase) {
    for (std::string& place : side) place.reserve(sizeof(PhraseRecord::Phrase));
  }
  p.session.narration.ReceiverLocationPhrase.reserve(sizeof(PhraseRecord::Phrase));
  p.session.booking.MilestoneLine.reserve(kPbpLineRoom);
  // 9. The general manager counts both rosters and, under a roster limit, picks a computer side's
  // active players.
  for (Side side : kSides) ZqGeneralManager::CountRosterAndPayroll(p, side);
  Side lastWorkedOn = Side::Home;  // the count ends on the home side
  for (Side side : kSides) {
    if (g.Controllers[side] != Controller::Computer || rules.RosterLimit == 0) continue;
    ZqGeneralManager::ChooseInactivePlayersAndLeaveTeam(p, side);
    lastWorkedOn = side;
  }
  // The set-up leaves SlotIndex at the side it worked on last: what runs between the set-up and the
  // game's start (the game preferences, the peer's or the saved game's values) finds it there.
  LeaveSlotForGameScreen(p, lastWorkedOn);
  // 10. A user-coached side substitutes by the user's preferences.
  for (Side side : kSides) {
    if (g.Controllers[side] != Controller::Human) continue;
    const SetupRecord& setup = p.settings.QXsetup;
    p.session.lineups.AutoSubTired[side] = setup.SubWhenTired;
    p.session.lineups.AutoSubFoulTrouble[side] = setup.SubWhenInFoulTrouble;
    p.session.lineups.UseRotationGrid[side] = setup.UseRotationGrid;
  }
  // 11. This game's possession counts of both clubs, full energy, this game's shot-chart counts and
  // period points, and the copies of the defence's settings as they stand before the defaults below
  // replace them.
  for (Side side : kSides) {
    TeamRecord& club = p.league.Teams.at(Ix(p.teamSlots.SlotTeam[side]));
    club.Possessions[kGameSet] = 0;
    club.OpponentPossessions[kGameSet] = 0;
    for (int player = 1; player <= 30; ++player) {
      const std::size_t P = Ix(player);
      g.Energy[side][P] = 100;
      PlayerRecord& r = coach::Player(p, side, player);
      for (auto* counts :
           {&r.InsideAttempts, &r.OutsideAttempts, &r.PlayThreeAttempts, &r.DriveAttempts,
            &r.FastbreakAttempts, &r.PutbackAttempts, &r.FastbreakThreeAttempts, &r.PutbackThreeAttempts,
            &r.InsideMade, &r.OutsideMade, &r.PlayThreeMade, &r.DriveMade, &r.FastbreakMade, &r.PutbackMade,
            &r.FastbreakThreeMade, &r.PutbackThreeMade}) {
        (*counts)[kGameSet] = 0;
      }
      for (int period = 1; period <= 5; ++period) r.PeriodPoints(period, kGameSet) = 0;
    }
  }
  KeepDefenseSettings(p);
  // 12. Game flags; the box of the last game is cleared (its totals, booking and text flags).
  ZQBOXTOOLS::ClearForNewGame(p);
  // Each game films and stores its own plays: the film, the replay store and the box start empty (the
  // tables keep their size, so capturing the next game allocates nothing).
  p.session.postgame.FilmPlayCount = 0;
  // The game finished window offers each of its two mails once per game.
  p.session.postgame.BoxScoreMailed = false;
  p.session.postgame.GameDataMailed = false;
  p.pbp.ReplayPlayCount = 0;
  p.pbp.ReplayLines.clear();
  p.session.playCall.PbpLinesShown = 0;
  g.GameOver = false;
  f.TimeoutTaken = 0;
  ps.NeutralCourt = false;
  b.LastOffenseCall = OffenseCall::None;
  if (rules.NeutralCourts == 1) ps.NeutralCourt = true;
  // A scheduled game on a neutral court is played as one.
  const std::vector<ScheduleGameRecord>& schedule = p.league.Schedule;
  if (g.CurrentGame > 0 && static_cast<std::size_t>(g.CurrentGame) < schedule.size() &&
      schedule[static_cast<std::size_t>(g.CurrentGame)].Neutral == 1)
    ps.NeutralCourt = true;
  // Not underway until its opening tip, which books the starters of every game.
  f.GameUnderway = false;
  g.OnCourt = {};
  // The side coached on this computer: its own on the host, the host's opponent on the client.
  f.NetHostTeam = std::nullopt;
  if (p.exchange.NetHostSide) {
    f.NetHostTeam = f.NetLocalSide;
  } else if (p.exchange.NetClientSide) {
    f.NetHostTeam = f.NetOpponentSide;
  }
  // 13. Shot clock.
  g.ShotClock = rules.ShotClockSeconds * 10;
  // 14. Injured players sit; the rotations as they stand now, which the post-game booking puts back
  // (edits made during the game end with it); heights.
  ZQGAMEDONEMODULE::CaptureRotationAtStart(p);
  for (Side side : kSides) {
    for (int player = 1; player <= 30; ++player) {
      const PlayerRecord& r = coach::Player(p, side, player);
      const int month = r.InjuryReturnMonth, day = r.InjuryReturnDay;
      if (month != 0 &&
          (month > g.CurrentMonthOrder || (month == g.CurrentMonthOrder && day > g.CurrentDay))) {
        p.teamSlots.PlayerInactive[side][Ix(player)] = 1;
      }
      ps.PlayerHeights[side][Ix(player)] = r.HeightFeet * 12 + r.HeightInches;
    }
  }
  // 15. Strategy switches.
  for (Side side : kSides) {
    ps.LastShot[side] = ps.QuickShot[side] = ps.QuickFoul[side] = ps.StealFoul[side] = 0;
    f.TimeoutAfterScore[side] = f.TimeoutAfterOppPossession[side] = 0;
  }
  // 16. Clock.
  g.Period = 1;
  g.GameClock = rules.MinutesPerPeriod * 600;
  // 17. Game statistics and logs.
  ClearGameTallies(p);
  // 18. Side strategy: normal pace and one or two inside players ("1-2 Players").
  for (Side side : kSides) {
    g.Pace[side] = 2;
    p.session.offenseSet.InsideOffense[side] = 3;
    g.TimeoutsLeft[side] = rules.TimeoutsRegulation;
  }
  g.DefensePressure = {};
  g.DefenseType = {};
  g.DefenseHelp = {};
  // 19. Matchups straight up.
  for (Side side : kSides) {
    for (int j = 1; j <= 5; ++j) {
      g.DefenseMatchups[side][Ix(j)] = j;
      c.ActiveMatchups[side][Ix(j)] = j;
    }
  }
  // 20. This game's statistics line of every player.
  for (Side side : kSides) {
    for (int player = 1; player <= 30; ++player) coach::Player(p, side, player).Stats[kGameSet] = StatLine{};
  }
  // 21. Per-player strategy defaults.
  for (Side side : kSides) {
    for (int player = 1; player <= 30; ++player) {
      const std::size_t P = Ix(player);
      f.OffenseUsage[side][P] = 0;
      ps.CoverageInside[side][P] = ps.CoverageOutside[side][P] = ps.CoverageThree[side][P] = 3;
      ps.DoubleTeamInside[side][P] = ps.DoubleTeamOutside[side][P] = ps.DoubleTeamThree[side][P] = 0;
      f.StintBenchTime[side][P] = 200;
    }
  }
  // 22. Spoken texts.
  p.pbp.ScoreCallText.clear();
  p.pbp.FoulCallText.clear();
  p.pbp.PeriodEndCallText.clear();
  p.session.lineups.SubstitutionCallText.clear();
  f.PlayTrailText.clear();
  // The first lineup change of the new game is narrated.
  ZQLOADLINEUPS::ClearNarrationStamp(p.session.lineups);
  g.PostGameDone = false;
  g.Situation = Situation::None;
}

void StartGame(Program& p) {
  GameState& g = p.session.game;
  if (g.GameOver) return;
  p.session.flags.GameInProgress = true;
  // The game's notes start empty.
  p.session.notes.InjuryNotes.clear();
  p.session.possession.TechnicalNotes.clear();
  p.session.narration.EjectionNotes.clear();
  g.PostGameDone = false;
  GameScreenModel& m = p.session.screen;
  if (g.FastMode == 0) m.PlayLabel.Caption = "Click 'Continue' To Begin Game.";
  g.OffenseSide = Roll(p, 2) == 1 ? Side::Visitor : Side::Home;
  g.DefenseSide = Opposite(g.OffenseSide);
  g.DecidingSide = Side::Visitor;
  if (p.session.flow.NetHostTeam) g.DecidingSide = p.session.flow.NetOpponentSide;
  if (g.FastMode == 0) {
    m.DefenseCommand.Enabled = true;
    if (p.session.flow.NetHostTeam) m.ContinueCommand.Enabled = false;
  }
  p.session.flow.LineupUpdateSide = std::nullopt;
  ZQLOADLINEUPS::SetCourtLineups(p);
  if (g.FastMode == 0) p.presentation->RefreshGameScreen(p);
  g.Situation = Situation::JumpBall1;
  if (g.FastMode == 0) m.PauseCommand.Visible = false;
  if (g.Controllers[Side::Visitor] == Controller::Computer &&
      g.Controllers[Side::Home] == Controller::Computer && p.settings.QXsetup.WatchComputerGames == 1) {
    // A watched computer game waits for the Start button: the screen's click enters the loop.
    g.OffenseSide = Side::Visitor;
    g.DefenseSide = Side::Home;
    LeaveSlotForGameScreen(p, Side::Visitor);
    g.GameOver = false;
    g.FastMode = 0;
    g.ComputerPlaysUntil = StopPoint::None;
    p.session.flow.GameUnderway = false;
    p.presentation->RefreshGameScreen(p);
    g.DecidingSide = Side::Visitor;
    p.presentation->RefreshGameScreen(p);
    m.DefenseFrameVisible = m.OffenseFrameVisible = false;
    m.PauseCommand = {"Start", true, true, GameScreenModel::kGreen};
    return;
  }
  ZQSETPLAYBOX::RunGameLoop(p);
}

void RunJumpBall(Program& p) {
  GameState& g = p.session.game;
  FlowState& f = p.session.flow;
  const RulesRecord& rules = p.league.LeagueRules;
  p.session.booking.PlaySituation = g.Situation;
  p.session.narration.PbpLineBallSlot.fill(0);
  ZQSETPLAYBOX::BuildSideNames(p);
  if (g.GameClock == rules.MinutesPerPeriod * 600) g.FirstPlayOfPeriod = 1;
  const bool first = g.FirstPlayOfPeriod == 1;
  BySide<std::string> name;
  BySide<int> h{};
  for (Side side : kSides) {
    int& jumper = f.JumpBallPlayer[side];
    if (jumper == 0 || first) jumper = coach::OnCourt(p, side, 5);
    const PlayerRecord& r = coach::Player(p, side, jumper);
    name[side] = r.LastName.trimmed();
    h[side] = r.HeightFeet * 12 + r.HeightInches;
  }
  g.OffenseSide = Roll(p, 2) == 1 ? Side::Visitor : Side::Home;
  {
    const int r1 = Roll(p, 2), r2 = Roll(p, 2), r3 = Roll(p, 10);
    const int d = h[Side::Visitor] - h[Side::Home];
    if (r1 == 1 || (r2 == 1 && std::abs(d) > r3 + 3)) {
      if (d >= Roll(p, 9)) {
        g.OffenseSide = Side::Visitor;
      } else if (d <= -Roll(p, 9)) {
        g.OffenseSide = Side::Home;
      }
    }
  }
  if (!first) g.ShotClock = rules.ShotClockSeconds * 10;
  pbp::ClearBuffer(p);
  if (g.Period > rules.PeriodsPerGame && first) pbp::NewLine(p, "we're ready for overtime");
  const Side win = g.OffenseSide, lose = Opposite(win);
  g.DefenseSide = lose;
  f.TipWinnerSide = win;
  g.NextPeriodDefenseSide = lose;
  const TeamRecord& home = coach::TeamOf(p, Side::Home);
  if (!p.session.possession.NeutralCourt && first && g.Period == 1 && home.ArenaName.trimmed().size() > 7) {
    pbp::NewLine(p, "Welcome to " + home.ArenaName.trimmed());
    pbp::SetNoSide(p);
    const PlayoffSeriesState series = CurrentSeries(p);
    if (!p.session.flags.PlayoffMode || !series.known) {
      pbp::NewLine(p, "for today's game between..");
    } else if (series.length == 1) {
      pbp::NewLine(p, "for today's tournament game between..");
    } else {
      pbp::NewLine(p, "For game " + std::to_string(series.wins[1] + series.wins[2] + 1) + " between..");
    }
    std::string teams;
    const bool fullNarrator = p.settings.QXsetup.NarratorFullPbp == 1 && g.FastMode != 0;
    for (Side side : kSides) {
      const TeamRecord& t = coach::TeamOf(p, side);
      std::string part = p.session.narration.SideName[side];
      const bool record = t.Wins + t.Losses >= 1 && !fullNarrator && !p.session.flags.PlayoffMode &&
                          p.session.flags.GameType != GameType::Exhibition;
      if (record) part += " (" + std::to_string(t.Wins) + " - " + std::to_string(t.Losses) + ")";
      teams += side == Side::Visitor ? part + " and " : part;
    }
    pbp::NewLine(p, teams);
    pbp::SetNoSide(p);
    if (p.session.flags.PlayoffMode && series.known && series.length != 1 &&
        series.wins[1] + series.wins[2] > 0) {
      pbp::NewLine(p, SeriesLine(p, series));
    }
    for (Side side : kSides) {
      const int streak = coach::TeamOf(p, side).Streak;
      const int n = std::abs(streak);
      std::string line;
      if (streak >= 3) {
        const int r = Roll(p, 10);
        line = r <= 3   ? " has won " + std::to_string(n) + " in a row"
               : r <= 6 ? " has won " + std::to_string(n) + " straight"
               : r == 7 ? " is riding a " + std::to_string(n) + " game winning streak"
                        : " is on a " + std::to_string(n) + " game winning streak";
        if (streak >= 10) line += "!";
      } else if (streak <= -3) {
        const int r = Roll(p, 10);
        line = r <= 3   ? " has lost " + std::to_string(n) + " in a row"
               : r <= 6 ? " has lost " + std::to_string(n) + " straight"
                        : " is on a " + std::to_string(n) + " game losing streak";
        if (streak <= -10) line += "!";
      }
      if (!line.empty()) {
        pbp::NewLine(p, p.session.narration.SideName[side] + line);
        pbp::SetNoSide(p);
      }
    }
  }
  if (p.settings.QXsetup.PbpStartingLineups >= 1 && first) NarrateStartingLineups(p);
  // Every draw of a condition is made, whatever its other terms say.
  const int jumpersDraw = Roll(p, 2);
  if (!first || jumpersDraw == 1) {
    const int r = Roll(p, 10);
    pbp::NewLine(p, r <= 3 ? name[Side::Home] + " and " + name[Side::Visitor] + " will jump"
                           : name[Side::Visitor] + " and " + name[Side::Home] + " will jump");
    pbp::SetNoSide(p);
    const int a = Roll(p, 2), b = Roll(p, 4);
    if (a == 1 && std::abs(h[Side::Visitor] - h[Side::Home]) >= b + 4) {
      pbp::NewLine(p, Roll(p, 10) <= 3 ? "quite a mismatch here" : "quite a mismatch");
      pbp::SetNoSide(p);
    }
  }
  pbp::NewLine(p, pbp::Phrase(p, 95));
  pbp::SetNoSide(p);
  // The toss line: the presentation runs the tip's animation there.
  if (const int toss = p.session.narration.PbpLineCount; toss >= 0 && toss <= PbpState::kBoxLabels)
    p.pbp.PbpLineMorph[Ix(toss)] = 1;
  if (Roll(p, 200) == 1) {
    for (const char* text : {"bad toss", "he'll try that again", ".."}) {
      pbp::NewLine(p, text);
      pbp::SetNoSide(p);
    }
  }
  {
    const std::string phrase = pbp::Phrase(p, 94);
    const int r = Roll(p, 2);
    if (!first || r == 1) {
      std::string line = name[win] + " " + numtext::Trim(phrase);
      const int forDraw = Roll(p, 2);
      if (first || forDraw == 1) line = numtext::Trim(line) + " for " + p.session.narration.SideName[win];
      pbp::NewLine(p, line);
    } else {
      pbp::NewLine(p, p.session.narration.SideName[win] + " " + phrase);
    }
    pbp::SetSide(p, win);
  }
  {
    int slot = 1;
    // Kept (a): with nobody on court each slot holds the "jumper", and the draw would repeat for good.
    for (int attempt = 0; attempt < 1000; ++attempt) {
      slot = 1;
      if (Roll(p, 3) == 1) slot = Roll(p, 5);
      if (coach::OnCourt(p, win, slot) != f.JumpBallPlayer[win]) break;
    }
    f.TipReceiverSlot = slot;
  }
  {
    f.EasyTip = 0;
    const int a = Roll(p, 3), b = Roll(p, 5);
    if (a == 1 && h[lose] + 3 + b <= h[win]) {
      f.EasyTip = 1;
      const int r = Roll(p, 10);
      const std::string& jumper = name[win];
      pbp::SetLine(p, jumper + (r <= 2   ? " has no problem with the tip"
                                : r == 3 ? " has no problem with that one"
                                         : " easily controls the tip"));
      pbp::SetSide(p, win);
    }
  }
  {
    f.TipDeflectSide = std::nullopt;
    f.TipDeflectSlot = 0;
    const int receiver = f.TipReceiverSlot;
    const int deflectDraw = Roll(p, 3);
    if (f.EasyTip != 1 && deflectDraw == 1) {
      f.TipDeflectSide = Roll(p, 2) == 1 ? Side::Visitor : Side::Home;
      if (f.TipDeflectSide == win) {
        if (receiver == 1 || receiver == 4) f.TipDeflectSlot = Roll(p, 2) + 1;
        if (receiver == 2 || receiver == 3) f.TipDeflectSlot = Roll(p, 2) == 1 ? 4 : 1;
        if (receiver == 5) f.TipDeflectSlot = 0;
      } else {
        f.TipDeflectSlot = receiver == 1 ? 4 : receiver == 4 ? 1 : receiver == 5 ? 0 : receiver;
      }
    }
    if (f.TipDeflectSide == win && f.TipDeflectSlot != 0) {
      const int player = coach::OnCourt(p, win, f.TipDeflectSlot);
      if (player == f.JumpBallPlayer[win] || f.TipDeflectSlot == receiver) f.TipDeflectSlot = 0;
    }
    const int r = Roll(p, 10);
    if (g.OffenseSide != f.TipDeflectSide && r <= 7 && f.TipDeflectSlot != receiver) f.TipDeflectSlot = 0;
  }
  const int startedDraw = Roll(p, 5);
  if (first && g.Period == 1 && startedDraw == 1) {
    pbp::NewLine(p, "and will get things started");
    pbp::SetSide(p, win);
  }
  f.JumpBallPlayer = {};
  if (g.ComputerPlaysUntil == StopPoint::None) {
    g.PlayResult = PlayResult::None;
    p.presentation->ShowPlayByPlay(p);
  }
  if (!f.GameUnderway) {
    for (Side side : kSides) {
      for (int j = 1; j <= 5; ++j) {
        f.StartingLineup[side][Ix(j)] = coach::OnCourt(p, side, j);
        PlayerRecord& r = coach::Player(p, side, coach::OnCourt(p, side, j));
        StatLine line = r.Stats[kGameSet];
        line.GamesStarted = 1;
        r.Stats[kGameSet] = line;
      }
    }
  }
  f.GameUnderway = true;
  {
    // Kept (e): a tip longer than the time left would book the ten on court past the period's end.
    const int a = Roll(p, 20), b = Roll(p, 20);
    g.PlayTimeUsed = std::min(a + b, std::max(g.GameClock, 0));
  }
  ZQclock::AdvanceClock(p);
  if (g.FastMode != 1) p.presentation->RefreshGameScreen(p);
  if (rules.ShotClockSeconds > 0 && !first) g.ShotClock = rules.ShotClockSeconds * 10;
  g.Situation = Situation::Offense;
}

}  // namespace ZQGAMETOOLS
