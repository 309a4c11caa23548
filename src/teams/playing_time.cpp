// Playing-time targets of the players of a team slot, in tenths of a second of game clock: how long a
// player stays on court in one stint and how long he must rest, once for the energy model
// (MinutesTarget, RestTarget) and once for the lineup chooser (LineupPlayTarget, LineupRestTarget),
// and each player's value 0..10 (PlayerValue).
//
// A target is a 16-bit entry: every step that changes one stores it back at once, rounded to the
// nearest whole number (halves to even), so each step works on the rounded result of the one before.
#include "teams/playing_time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/numtext.h"
#include "program/program.h"
#include "program/side.h"
#include "storage/random_number.h"
#include "storage/records/player_record.h"
#include "storage/records/schedule_record.h"
#include "teams/default_salary.h"
#include "teams/team_loader.h"

namespace ZQLOADTEAM {

namespace {

constexpr double kFullGame = 28800;  // 48 minutes
constexpr double kMinute = 600;

// A 16-bit target as a working value: assignments store the rounded result.
class Target {
 public:
  explicit Target(std::int16_t& entry) : entry_(entry) {}
  Target& operator=(double value) {
    entry_ = numtext::ToInt16(value);
    return *this;
  }
  operator double() const { return entry_; }

 private:
  std::int16_t& entry_;
};

struct GameDate {
  int monthOrder = 0;
  int day = 0;
};

// Season month order of a calendar month: September..December are 1..4, January..August 5..12.
int MonthOrder(int month) { return month >= 9 ? month - 8 : month + 4; }

// The date of the team's next unplayed game in the schedule; none when it has no game left.
bool NextUnplayedGame(const Program& p, int team, GameDate& date) {
  const LeagueState& league = p.league;
  const int count = std::min(league.ScheduleCount, static_cast<int>(league.Schedule.size()) - 1);
  bool found = false;
  for (int g = 1; g <= count; ++g) {
    const ScheduleGameRecord& game = league.Schedule[static_cast<std::size_t>(g)];
    if (game.Status.str() != "U") continue;
    if (game.Teams[1] != team && game.Teams[2] != team) continue;
    if (game.Month < 1 || game.Month > 12) continue;  // a damaged date is no game day
    const GameDate d{MonthOrder(game.Month), game.Day};
    if (!found || d.monthOrder * 100 + d.day <= date.monthOrder * 100 + date.day) date = d;
    found = true;
  }
  return found;
}

// Days of a season month: 31 for October, December, January, March, May, July and August, 30 for the
// others (February included).
int MonthLength(int monthOrder) {
  switch (monthOrder) {
    case 2:
    case 4:
    case 5:
    case 7:
    case 9:
    case 11:
    case 12:
      return 31;
    default:
      return 30;
  }
}

// Whether a player whose last game was on lastMonth/lastDay played on the day before `date`.
bool PlayedDayBefore(int lastMonth, int lastDay, const GameDate& date) {
  if (date.day >= 2) return lastMonth == date.monthOrder && lastDay + 1 == date.day;
  if (date.day == 1) {
    const int previous = date.monthOrder == 1 ? 12 : date.monthOrder - 1;
    return lastMonth == previous && lastDay == MonthLength(previous);
  }
  return false;
}

}  // namespace

void CalculatePlayingTimeTargets(Program& p, LoadedSlot at, const PlayerValueSource& playerValue) {
  TeamSlots& ts = p.teamSlots;
  const TeamSlot slot = at.slot;
  const int team = at.team;
  const std::string teamType = p.league.Teams.at(static_cast<std::size_t>(team)).TeamType.str();
  const bool proRest = teamType == "P" || teamType == "A";
  const bool collegeOrOlympic = teamType == "C" || teamType == "O";
  const GameFlags& flags = p.session.flags;
  const bool playoffs = flags.PlayoffMode;
  const bool exhibition = flags.GameType == GameType::Exhibition;
  const bool inProgress = flags.GameInProgress;
  const bool extraMinute = playoffs || exhibition || p.league.LeagueRules.PlayoffModule == 1;

  // The day the players' last games are compared with: the game being played, or else the team's
  // next unplayed game. Without one nobody played the day before.
  GameDate reference;
  bool haveReference = true;
  if (!inProgress || playoffs) {
    haveReference = NextUnplayedGame(p, team, reference);
  } else {
    reference = {p.session.game.CurrentMonthOrder, p.session.game.CurrentDay};
  }

  for (int i = 1; i <= 30; ++i) {
    PlayerRecord& pl = ts.Player(slot, i);
    if (pl.TeamNumber != ts.SlotTeam.at(slot)) continue;
    StatLine& real = pl.Stats[kRealSet];
    const StatLine& replay = pl.Stats[kReplaySet];
    Target play(ts.MinutesTarget[slot][i]);
    Target rest(ts.RestTarget[slot][i]);
    Target lineupPlay(ts.LineupPlayTarget[slot][i]);
    Target lineupRest(ts.LineupRestTarget[slot][i]);

    // Energy-model targets from the real minutes per game.
    if (real.Games < 0) real.Games = 0;
    double m = (real.Minutes + 0.001) / (real.Games + 0.001);
    const double r = (replay.Minutes + 0.001) / (replay.Games + 0.001);
    double t = static_cast<double>(real.Minutes) / (real.Games + 1) * kMinute;
    if (t > kFullGame) t = kFullGame;

    play = t / 5.5 + 1800;
    // A damaged negative minute count would make the power undefined; the bounds raise it later.
    if (play > 0) play = std::pow(static_cast<double>(play), 1.02);
    if (t / kMinute > 39) play = play + (t / kMinute - 39) * 300;
    play = 82.0 / 85.0 * play;

    ts.PlayerValue[slot][i] = playerValue(p, pl);

    if (collegeOrOlympic) play = play * 1.5;
    const double playFloor = play * 0.9;
    if (extraMinute) play = play + 600;
    if (std::floor(t / kMinute) < 42) {
      if (slot == Side::Visitor) play = play * 0.97;
      if (slot == Side::Home) play = play * 1.03;
    }

    if (proRest) {
      rest = (kFullGame - t) / 4.5;
    } else if (collegeOrOlympic) {
      rest = (24000 - t) / 4;
    }
    if (m > 50) m = 50;
    if (m > 40 && rest > 600 - (m - 40) * 60) rest = 600 - (m - 40) * 60;
    if (rest < 0) rest = 0;
    if (playoffs || exhibition) rest = rest * 0.85;

    // A player whose replay minutes run ahead of his real minutes plays shorter stints and rests
    // longer, and the other way round.
    if (!playoffs && !exhibition && play <= 19999 && m > 0 && replay.Minutes >= 201) {
      const double u = r / m;
      if (u > 1.1) {
        play = play - 900;
        rest = rest * 1.2;
      } else if (u > 1.05) {
        play = play - 600;
        rest = rest * 1.1;
      } else if (u > 1) {
        play = play - 300;
      } else if (u == 1) {
      } else if (u >= 0.95) {
        play = play + 300;
      } else if (u >= 0.9) {
        play = play + 600;
        rest = rest * 0.9;
      } else {
        play = play + 900;
        rest = rest * 0.8;
      }
    }

    if (play < playFloor) play = playFloor;
    if (play < 3000) play = 3000;
    if (rest < 0) rest = 0;
    if (rest > 3600) rest = 3600;
    if (play > 14000) play = 14000;

    // Lineup targets from the preferred minutes when set, else the real minutes.
    if (real.Games < 0) real.Games = 0;
    t = static_cast<double>(real.Minutes) / (real.Games + 1) * kMinute;
    if (pl.UsageMinutes > 50) pl.UsageMinutes = 50;
    if (pl.UsageMinutes != 0) t = pl.UsageMinutes * kMinute;
    if (t > kFullGame) t = kFullGame;

    lineupPlay = t / 5.5 + 1800;
    if (t / kMinute > 39) lineupPlay = lineupPlay + (t / kMinute - 39) * 300;
    if (teamType == "C") lineupPlay = lineupPlay * 1.5;
    const double lineupFloor = lineupPlay * 0.9;
    if (extraMinute) lineupPlay = lineupPlay + 600;
    const double up = ZQLOAD::RandomNumber(p, 600);
    const double down = ZQLOAD::RandomNumber(p, 400);
    lineupPlay = lineupPlay + up - down;
    if (inProgress && std::floor(t / kMinute) < 44) {
      if (slot == Side::Visitor) lineupPlay = lineupPlay * 0.97;
      if (slot == Side::Home) lineupPlay = lineupPlay * 1.03;
    }

    lineupRest = proRest ? (kFullGame - t) / 4.5 : (24000 - t) / 4;
    if (lineupRest < 0) lineupRest = 0;
    m = pl.UsageMinutes != 0 ? static_cast<double>(pl.UsageMinutes)
                             : (real.Minutes + 0.001) / (real.Games + 0.001);

    if (!playoffs && !exhibition && lineupPlay <= 19999 && m > 0 && replay.Minutes >= 301) {
      const double u = r / m;
      if (u > 1.06) {
        lineupPlay = lineupPlay - 900;
        lineupRest = lineupRest + 300;
      } else if (u > 1.01) {
        lineupPlay = lineupPlay - 600;
        lineupRest = lineupRest + 200;
      } else if (u >= 0.99) {
      } else if (u >= 0.94) {
        lineupPlay = lineupPlay + 600;
        lineupRest = lineupRest - 200;
      } else {
        lineupPlay = lineupPlay + 900;
        lineupRest = lineupRest - 300;
      }
    }

    if (lineupPlay < lineupFloor) lineupPlay = lineupFloor;
    if (lineupPlay < 3000) lineupPlay = 3000;
    if (lineupPlay > 14000) lineupPlay = 14000;
    if (lineupRest > 6000) lineupRest = 6000;

    // Both play targets, past their bounds: a valuable player plays longer stints, one who fouls
    // often shorter ones, and one who played yesterday shorter ones with longer rests.
    const double value = ts.PlayerValue[slot][i];
    if (value >= 6) {
      lineupPlay = lineupPlay + (value - 5.5) * 300;
      play = play + (value - 5.5) * 300;
    }
    const double minutesPlusOne = real.Minutes + 1.0;
    // (a) real minutes of -1 (a damaged record) would divide by zero: the foul rate is 0 then.
    const double foulRate = minutesPlusOne == 0 ? 0 : real.PersonalFouls / minutesPlusOne / 0.1;
    double foulAdjust = (foulRate - 1) * 300;
    if (foulAdjust > 600) foulAdjust = 600;
    if (foulAdjust < -300) foulAdjust = -300;
    play = play + foulAdjust;
    lineupPlay = lineupPlay + foulAdjust;

    if (haveReference && PlayedDayBefore(pl.LastGameMonth, pl.LastGameDay, reference)) {
      play = play * 0.95;
      lineupPlay = lineupPlay * 0.95;
      rest = rest * 1.1;
    }
  }
}

void CalculatePlayingTimeTargets(Program& p, LoadedSlot at) {
  CalculatePlayingTimeTargets(p, at, [](Program& q, PlayerRecord& player) {
    return zqratings::DefaultSALARY(q, player, zqratings::RatingSource::Player, false);
  });
}

}  // namespace ZQLOADTEAM
