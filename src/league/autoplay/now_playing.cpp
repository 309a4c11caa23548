#include "league/autoplay/now_playing.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"

namespace ZqNowPlayingFrame {

namespace {

using base::Ix;

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A player's totals in the game so far, or none for a place outside the roster.
const StatLine* GameLine(const Program& p, Side side, int place) {
  if ((side != Side::Visitor && side != Side::Home) || place < 1 || place > 30) return nullptr;
  return &p.teamSlots.Player(side, place).Stats[kGameSet];
}

// The five counting categories of a double-double: points, rebounds, assists, steals, blocks.
std::array<int, 5> Categories(const StatLine& s) {
  return {s.Points(), s.Rebounds, s.Assists, s.Steals, s.BlockedShots};
}

// The points the play scored.
int PlayPoints(std::string_view code) {
  if (code == "G3" || code == "G3F") return 3;
  if (code == "G" || code == "GF") return 2;
  if (code == "FTG") return 1;
  return 0;
}

// The tenths left on the clock after the presented lines. A lineup change between two steps uses no
// time: the clock has already run off the last step's time, which the step's time still holds until the
// next step begins, so it is not taken off again.
std::int32_t ClockAfterPlay(const Program& p) {
  const GameState& g = p.session.game;
  // Kept (e): taking the step's time off after a lineup change would show the clock short by that time.
  if (p.session.narration.PbpLines.at(1) == "Lineup Changes..") return g.GameClock;
  return g.GameClock - g.PlayTimeUsed;
}

}  // namespace

std::string ClockText(std::int32_t tenths, bool showTenths) {
  const std::int32_t x = tenths < 0 ? 0 : tenths;
  const int m = x / 600;
  int s = (x - 600 * m) / 10;
  const int t = x - 600 * m - 10 * s;
  if (!showTenths && s == 0 && t > 0) s = 1;
  const std::string seconds = TwoDigits(s);
  if (m >= 1) return std::to_string(m) + ":" + seconds;
  if (showTenths) return seconds + "." + std::to_string(t);
  return ":" + seconds;
}

std::optional<std::string> FrameLogo(const Program& p, int team) {
  if (team < 0 || team >= kTeamNumbers) return std::string();
  const std::string name = p.league.Teams.at(Ix(team)).LogoFile.trimmed();
  const std::string ending = numtext::UCase(numtext::Right(name, 4));
  if (ending != ".JPG" && ending != ".BMP" && ending != ".GIF" && ending != ".WMF" && ending != "JPEG") {
    return std::nullopt;
  }
  if (name.size() < 6 || !base::IsBareFileName(name)) return std::string();
  const std::string path = base::ExistingPath(p.folders.LogoFolder + name);
  if (path.empty() || base::FileLength(path) < 50) return std::string();
  return path;
}

NowPlayingView DisplayNowPlaying(Program& p) {
  NowPlayingView v;
  const GameState& g = p.session.game;
  DayDisplayState& d = p.dayDisplay;
  auto teamOf = [&p](Side side) -> const TeamRecord* {
    const int t = p.teamSlots.SlotTeam[side];
    return t >= 0 && t < kTeamNumbers ? &p.league.Teams.at(Ix(t)) : nullptr;
  };
  if (d.NowPlayingFrameReady == 0) {
    d.NowPlayingFrameReady = 1;
    d.LateGamePauseTaken = 0;
    v.FirstRefresh = true;
    for (Side side : kSides) {
      if (const TeamRecord* team = teamOf(side)) {
        v.TeamBackColor[Ix(SideNumber(side))] = team->HomeBackColor;
        v.TeamForeColor[Ix(SideNumber(side))] = team->HomeForeColor;
      }
      v.Logo[Ix(SideNumber(side))] = FrameLogo(p, p.teamSlots.SlotTeam[side]);
    }
  }
  for (Side side : kSides) {
    if (g.Period <= 3) {
      const TeamRecord* team = teamOf(side);
      v.TeamText[Ix(SideNumber(side))] = " " + (team ? team->City.trimmed() : std::string());
    }
    v.ScoreText[Ix(SideNumber(side))] = std::to_string(g.Score[side]) + " ";
  }
  v.QuarterText = g.Period == 5 ? "F" : " " + std::to_string(g.Period) + " ";
  v.ClockText = ClockText(ClockAfterPlay(p), p.league.LeagueRules.DisplayTenths != 0);
  v.MarkerSide = g.OffenseSide;
  return v;
}

KeyPlayCheck CheckKeyPlayPause(Program& p, bool gameScreenVisible) {
  AutoPlayState& flags = p.autoplay;
  KeyPlayCheck out;
  if (gameScreenVisible) return out;
  out.Checked = true;
  flags.NowPlayingWait = 0;
  flags.CountdownActive = 0;
  out.Frame = DisplayNowPlaying(p);
  const GameState& g = p.session.game;
  if (!g.GameOver && flags.AutoPlayFinish == 1) return out;

  const RulesRecord& rules = p.league.LeagueRules;
  const BookingState& b = p.session.booking;
  const PossessionState& pos = p.session.possession;
  const NarrationState& n = p.session.narration;
  const std::string_view code = PlayResultText(g);
  const bool madeShot = !code.empty() && code.front() == 'G';
  const int points = PlayPoints(code);
  bool hold = false;

  // The players the play credits, each with his totals in the game so far (this play included).
  const StatLine* scorer = points > 0 ? GameLine(p, b.PlayOffenseSide, g.BallHandler) : nullptr;
  const StatLine* rebounder =
      g.ReboundSide && g.Rebounder > 0 ? GameLine(p, *g.ReboundSide, g.Rebounder) : nullptr;
  const StatLine* assister =
      madeShot && g.ShotAssisted && g.Assister > 0 ? GameLine(p, b.PlayOffenseSide, g.Assister) : nullptr;
  const StatLine* stealer =
      code == "ST" && g.Stealer > 0 ? GameLine(p, b.PlayDefenseSide, g.Stealer) : nullptr;

  // A player reaching a threshold.
  const auto reaches = [&rules](int which) { return static_cast<int>(rules.PausePlayerReaches[which]); };
  if (const int threshold = reaches(0); threshold > 0 && scorer) {
    const int after = scorer->Points();
    if (after - points < threshold && after >= threshold) hold = true;
  }
  if (const int threshold = reaches(1); threshold > 0 && rebounder && rebounder->Rebounds == threshold)
    hold = true;
  if (const int threshold = reaches(2); threshold > 0 && assister && assister->Assists == threshold)
    hold = true;
  if (const int threshold = reaches(3); threshold > 0 && b.LastShotBlocked && b.LastShotBlocker > 0) {
    const StatLine* blocker = GameLine(p, b.PlayDefenseSide, b.LastShotBlocker);
    if (blocker && blocker->BlockedShots == threshold) hold = true;
  }
  if (const int threshold = reaches(4); threshold > 0 && stealer && stealer->Steals == threshold) hold = true;
  if (const int threshold = reaches(5); threshold > 0 && (code == "ST" || code == "TO" || code == "OF")) {
    const StatLine* loser = GameLine(p, b.PlayOffenseSide, b.PlayBallHandler);
    if (loser && loser->Turnovers == threshold) hold = true;
  }

  // A double-double or triple-double completed on the play.
  if (rules.PauseDoubleDouble == 1 || rules.PauseTripleDouble == 1) {
    const StatLine* blocker =
        pos.ShotBlocked && g.ShotBlocker > 0 ? GameLine(p, b.PlayDefenseSide, g.ShotBlocker) : nullptr;
    struct Event {
      const StatLine* line;
      int category;  // 0 points, 1 rebounds, 2 assists, 3 steals, 4 blocks
    };
    const Event events[] = {
        {scorer && scorer->Points() - points < 10 && scorer->Points() >= 10 ? scorer : nullptr, 0},
        {rebounder && rebounder->Rebounds == 10 ? rebounder : nullptr, 1},
        {assister && assister->Assists == 10 ? assister : nullptr, 2},
        {stealer && stealer->Steals == 10 ? stealer : nullptr, 3},
        {blocker && blocker->BlockedShots == 10 ? blocker : nullptr, 4},
    };
    for (const Event& e : events) {
      if (!e.line) continue;
      const std::array<int, 5> totals = Categories(*e.line);
      int count = 1;
      for (int c = 0; c < 5; ++c) {
        if (c != e.category && totals[Ix(c)] >= 10) count += 1;
      }
      if (count >= 2 && rules.PauseDoubleDouble == 1) hold = true;
      if (count >= 3 && rules.PauseTripleDouble == 1) hold = true;
    }
  }

  if (rules.PauseInjury == 1 && pos.InjuryOnPlay) hold = true;
  if (rules.PauseEjection == 1 && pos.FightOnPlay) hold = true;

  const int periods = rules.PeriodsPerGame;
  const bool scoresDiffer = g.Score[Side::Visitor] != g.Score[Side::Home];
  const bool periodEnded = n.PeriodEnded == 1;
  // A close game late in the last period or an overtime, once a game.
  if (const int minutes = rules.PauseLastPeriodTime; minutes > 0) {
    DayDisplayState& d = p.dayDisplay;
    if (g.Period >= periods && d.LateGamePauseTaken == 0 && g.GameClock > 0 && g.GameClock / 600 <= minutes &&
        std::abs(g.Score[Side::Visitor] - g.Score[Side::Home]) <= rules.PauseLastPeriodScore) {
      hold = true;
      d.LateGamePauseTaken = 1;
    }
  }
  if (rules.SkipPausesInBlowouts == 1 && p.session.lineups.Blowout == 1) hold = false;

  // The end of the game.
  if (rules.PauseEndOfGame == 1 && g.Period >= periods && g.GameClock < 300 && scoresDiffer) {
    const std::string& last = n.PbpLines.at(Ix(std::clamp<int>(n.PbpLineCount, 0, NarrationState::kLines)));
    bool endLine = numtext::Left(last, 9) == "Game Over";
    const std::string trimmed = numtext::Trim(last);
    const auto& endings = p.phrases.PhraseTable.at(98);
    for (int variant = 1; variant <= PhraseState::kVariants && !endLine; ++variant) {
      if (numtext::Trim(endings[Ix(variant)]) == trimmed) endLine = true;
    }
    if (g.GameOver || periodEnded || ClockAfterPlay(p) <= 0 || endLine) hold = true;
  }
  if (rules.PauseEndOfPeriod == 1 && g.Period <= periods && periodEnded) hold = true;

  if (flags.NextPlayRequested == 1) hold = true;
  flags.NextPlayRequested = 0;

  const auto chosen = [&p, &rules](Side side) {
    const int t = p.teamSlots.SlotTeam[side];
    return t >= 0 && t <= kLeagueTeams && rules.PauseTeams[t] == 255;
  };
  if (!chosen(Side::Visitor) && !chosen(Side::Home)) hold = false;
  if (flags.AutoPlayFinish == 1) hold = false;

  if (!hold) return out;
  flags.NowPlayingWait = 1;
  out.Hold = true;
  if (rules.KeyPlayPauseTime >= 1) {
    out.CountdownText = ":" + TwoDigits(rules.KeyPlayPauseTime);
    flags.CountdownActive = 1;
  }
  // The game has ended when the fourth period, or a later one, ended on the play with a winner.
  out.GameEnded = scoresDiffer && periodEnded && g.Period >= 4;
  // Guard (b): Exit as the play ends the game would mark it unplayed while the play still books it.
  out.ExitClosed = out.GameEnded || g.GameOver ||
                   (scoresDiffer && g.Period >= periods && (periodEnded || ClockAfterPlay(p) <= 0));
  return out;
}

}  // namespace ZqNowPlayingFrame
