#include "gamescreen/display/game_reports.h"

#include <array>
#include <optional>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/control/setup_calls.h"
#include "engine/flow/clock.h"
#include "postgame/box_tools.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/report_output/report_router.h"

namespace ZQGAMESCREEN {

namespace {

using base::Ix;

const TeamRecord& TeamOf(const Program& p, Side side) {
  return p.league.Teams.at(Ix(p.teamSlots.SlotTeam[side]));
}

bool OtherComputerDecides(const Program& p) {
  const std::optional<Side> local = p.session.flow.NetHostTeam;
  return local && *local != p.session.game.DecidingSide;
}

void WriteAndShow(Program& p, const std::vector<std::string>& lines, ReportKind type) {
  reports::WriteReportFile(p, lines);
  p.reports.ReportType = type;
  ZQMAINMENU::StatReportXXX(p);
}

// A scoring-play list: the header and one line per play, with the abbreviations, the scorer's name and
// the clock style given.
template <class NameOf>
std::vector<std::string> ScoringPlayList(const Program& p, const std::array<std::string, 3>& abbrev,
                                         NameOf nameOf, bool tenths) {
  std::vector<std::string> lines;
  lines.push_back(" Q   Time " + numtext::RightField(abbrev[1], 3) + "-" + numtext::LeftField(abbrev[2], 3) +
                  " Scoring");
  const int count = std::min(p.session.log.ScoringPlayCount, GameLog::kScoringPlays);
  for (int i = 1; i <= count; ++i) {
    const ScoringPlayEntry play = p.session.log.ScoringPlays[Ix(i)];
    const std::optional<Side> side = SideFromNumber(play.ScoringSide);
    const std::string name = side && play.Scorer >= 1 && play.Scorer <= 30 ? nameOf(*side, play.Scorer) : "";
    lines.push_back(numtext::RightField(std::to_string(play.Quarter), 2) +
                    numtext::RightField(ZQclock::ClockText(play.ClockTenths, tenths), 7) + " " +
                    numtext::RightField(std::to_string(play.VisitorScore), 3) + "-" +
                    numtext::LeftField(std::to_string(play.HomeScore), 3) + " " +
                    numtext::RightField(abbrev[side ? Ix(SideNumber(*side)) : 0], 3) + " " +
                    numtext::LeftField(name + " " + std::to_string(play.ScorerPoints), 18) + " " +
                    ZQclock::ScoreKindText(play.ShotCode.bytes[0]));
  }
  return lines;
}

std::string Num3(int n) { return numtext::RightField(std::to_string(n), 3); }

}  // namespace

CommandGate BoxGate(const Program& p) {
  if (p.session.flow.StartingLineup[Side::Visitor][1] == 0) return CommandGate::Beep;
  if (OtherComputerDecides(p)) return CommandGate::Nothing;
  return CommandGate::Run;
}

CommandGate ShotChartGate(const Program& p) {
  if (p.session.flow.StartingLineup[Side::Visitor][1] == 0) return CommandGate::Beep;
  if (!p.session.flow.GameUnderway) return CommandGate::Nothing;
  if (OtherComputerDecides(p)) return CommandGate::Nothing;
  return CommandGate::Run;
}

CommandGate SetupMenuGate(const Program& p) {
  if (OtherComputerDecides(p)) return CommandGate::Nothing;
  if (p.session.flow.NetHostTeam && !p.session.flow.GameUnderway) return CommandGate::Beep;
  return CommandGate::Run;
}

std::vector<std::string> BoxScoringPlayLines(const Program& p) {
  const BoxScoreRecord& box = p.session.box.BoxScores;
  const std::array<std::string, 3> abbrev = {"", box.TeamAbbreviations[1].trimmed(),
                                             box.TeamAbbreviations[2].trimmed()};
  return ScoringPlayList(
      p, abbrev, [&](Side side, int scorer) { return box.PlayerNames(scorer, SideNumber(side)).trimmed(); },
      p.league.LeagueRules.DisplayTenths != 0);
}

std::vector<std::string> ScoringPlaysReportLines(const Program& p) {
  const std::array<std::string, 3> abbrev = {"", TeamOf(p, Side::Visitor).Abbreviation.trimmed(),
                                             TeamOf(p, Side::Home).Abbreviation.trimmed()};
  return ScoringPlayList(
      p, abbrev, [&](Side side, int scorer) { return p.teamSlots.Player(side, scorer).LastName.trimmed(); },
      true);
}

void BoxScoreView(Program& p) {
  p.settings.QXsetup.BoxViewTab = 1;  // the graphical box score opens on "Complete"
  ZQGAMECALLS::SetBoxFileName(p, "TempBox");
  p.reports.ReportLines.clear();
  p.reports.ReportLineCount = 0;
  std::string bytes = ZQBOXTOOLS::WriteBoxScoreText(p);
  // The box so far leaves the totals to be summed afresh by the next write. (b) Once the game is over the
  // write has booked it into the clubs' season lines: clearing the flag then would book it twice.
  if (!p.session.game.GameOver) p.session.box.SeasonTotalsAdded = false;
  if (p.exchange.NetClientSide) {
    // The client's bookkeeping does not keep the box record: it takes the figures the box lists.
    BoxScoreRecord& box = p.session.box.BoxScores;
    const GameState& g = p.session.game;
    for (Side side : kSides) {
      box.TeamAbbreviations[SideNumber(side)].set(TeamOf(p, side).Abbreviation.str());
      box.TeamNumbers[SideNumber(side)] = p.teamSlots.SlotTeam[side];
      box.FinalScore[SideNumber(side)] = numtext::ToByte(g.Score[side]);
      for (int period = 1; period <= 10; ++period)
        box.PeriodScoreTable(period, SideNumber(side)) = numtext::ToByte(g.PeriodScores[side][Ix(period)]);
      for (int player = 1; player <= 30; ++player)
        box.PlayerNames(player, SideNumber(side)).set(p.teamSlots.Player(side, player).ShortName.str());
    }
    box.Period = numtext::ToByte(g.Period);
  }
  if (p.settings.QXsetup.BoxScoringPlays == 1 && p.session.log.ScoringPlayCount > 0)
    bytes += reports::TextFileBytes(BoxScoringPlayLines(p));
  reports::WriteFileBytes(reports::ReportFilePath(p), bytes);
  p.reports.ReportType = ReportKind::Box;
  ZQMAINMENU::StatReportXXX(p);
}

void ScoringPlaysMenu_Click(Program& p) {
  std::vector<std::string> lines;
  if (p.session.log.ScoringPlayCount > 0) lines = ScoringPlaysReportLines(p);
  WriteAndShow(p, lines, ReportKind::BoxOld);
}

std::vector<std::string> ScoringByQuarterLines(const Program& p) {
  const GameState& g = p.session.game;
  const int periods = p.league.LeagueRules.PeriodsPerGame == 2 ? 2 : 4;
  const bool overtime = p.league.LeagueRules.PeriodsPerGame < g.Period;
  std::vector<std::string> lines;
  lines.push_back(TeamOf(p, Side::Visitor).City.trimmed() + " @ " + TeamOf(p, Side::Home).City.trimmed() +
                  " Scoring By Quarter");
  for (Side side : kSides) {
    lines.emplace_back();
    if (side == Side::Home) lines.emplace_back();
    numtext::PrintLine heading;
    heading << numtext::Left(TeamOf(p, side).City.str(), 15);
    heading.tab(17) << (periods == 2 ? "  1   2" : "  1   2   3   4") << (overtime ? "  OT" : "") << "  Tot";
    lines.push_back(heading.str());
    for (int points = 199; points >= 1; --points) {
      for (int player = 1; player <= 30; ++player) {
        const PlayerRecord& r = p.teamSlots.Player(side, player);
        const int scored = r.Stats[kGameSet].Points();
        if (scored != points) continue;
        std::string line = numtext::LeftField(r.ShortName.str(), 15);
        for (int period = 1; period <= periods; ++period)
          line += " " + Num3(r.PeriodPoints(period, kGameSet));
        if (overtime) line += " " + Num3(r.PeriodPoints(5, kGameSet));
        lines.push_back(line + "  " + Num3(scored));
      }
    }
    numtext::PrintLine total;
    total << "Total"
          << " ";
    total.tab(17);
    std::string figures;
    for (int period = 1; period <= periods; ++period)
      figures += (period > 1 ? " " : "") + Num3(g.PeriodScores[side][Ix(period)]);
    if (overtime) {
      int extra = 0;
      for (int period = p.league.LeagueRules.PeriodsPerGame + 1; period < GameState::kPeriods; ++period)
        extra += g.PeriodScores[side][Ix(period)];
      figures += " " + Num3(extra);
    }
    total << figures << "  " << Num3(g.Score[side]);
    lines.push_back(total.str());
  }
  return lines;
}

void ScoringByQuarterMenu_Click(Program& p) {
  WriteAndShow(p, ScoringByQuarterLines(p), ReportKind::ScoringByQuarter);
}

namespace {

// Made and attempted counts of the six kinds, in the chart's column order: inside, outside, three, drive,
// off-reb put-back, fastbreak. The put-back and fastbreak columns are the two-point counters of their kind.
struct ShotKinds {
  std::array<int, 6> made{}, tried{};
  void add(const PlayerRecord& r) {
    const int k = kGameSet;
    const std::array<int, 6> m = {r.InsideMade[k], r.OutsideMade[k], r.PlayThreeMade[k],
                                  r.DriveMade[k],  r.PutbackMade[k], r.FastbreakMade[k]};
    const std::array<int, 6> a = {r.InsideAttempts[k], r.OutsideAttempts[k], r.PlayThreeAttempts[k],
                                  r.DriveAttempts[k],  r.PutbackAttempts[k], r.FastbreakAttempts[k]};
    for (std::size_t i = 0; i < 6; ++i) made[i] += m[i], tried[i] += a[i];
  }
};

void WriteShotKinds(const ShotKinds& kinds, std::string& line) {
  static constexpr std::array<int, 6> kColumns = {16, 24, 32, 40, 49, 59};
  numtext::PrintLine out;
  out << line;
  for (std::size_t i = 0; i < 6; ++i)
    out.tab(kColumns[i]) << Num3(kinds.made[i]) << "-" << std::to_string(kinds.tried[i]);
  line = out.str();
}

bool Starter(const Program& p, Side side, int player) {
  for (int slot = 1; slot <= 5; ++slot)
    if (p.session.flow.StartingLineup[side][slot] == player) return true;
  return false;
}

}  // namespace

void PlayerShotChartLine(const Program& p, Side side, int player, std::string& line) {
  ShotKinds kinds;
  kinds.add(p.teamSlots.Player(side, player));
  WriteShotKinds(kinds, line);
}

void TeamShotChartLine(const Program& p, Side side, std::string& line) {
  ShotKinds kinds;
  for (int player = 1; player <= 30; ++player) {
    const PlayerRecord& r = p.teamSlots.Player(side, player);
    if (r.TeamNumber == p.teamSlots.SlotTeam[side]) kinds.add(r);
  }
  WriteShotKinds(kinds, line);
}

std::vector<std::string> ShotChartLines(const Program& p) {
  std::vector<std::string> lines;
  lines.push_back(TeamOf(p, Side::Visitor).City.trimmed() + " @ " + TeamOf(p, Side::Home).City.trimmed() +
                  " Shot Chart");
  lines.emplace_back();
  auto playerLine = [&](Side side, int player, const std::string& name) {
    numtext::PrintLine start;
    start << name;
    start.tab(15);
    std::string line = start.str();
    PlayerShotChartLine(p, side, player, line);
    lines.push_back(line);
  };
  for (Side side : kSides) {
    lines.emplace_back();
    lines.push_back(" " + numtext::Left(TeamOf(p, side).City.str(), 13) +
                    " Inside  Outside  Three   Drive   Off-Reb  Fastbreak");
    for (int slot = 1; slot <= 5; ++slot) {
      const int player = p.session.flow.StartingLineup[side][slot];
      if (player < 1 || player > 30) continue;
      playerLine(side, player, " " + numtext::Left(p.teamSlots.Player(side, player).ShortName.str(), 13));
    }
    for (int minutes = 999; minutes >= 1; --minutes) {
      for (int player = 1; player <= 30; ++player) {
        if (Starter(p, side, player)) continue;
        const int key = static_cast<int>(numtext::Int(p.session.game.PlayingTime[side][player] / 60.0 + 0.5));
        if (key != minutes) continue;
        playerLine(side, player, "  " + numtext::Left(p.teamSlots.Player(side, player).ShortName.str(), 12));
      }
    }
    std::string totals;
    TeamShotChartLine(p, side, totals);
    lines.push_back(totals);
  }
  return lines;
}

CommandGate ShotChartMenu_Click(Program& p) {
  const CommandGate gate = ShotChartGate(p);
  if (gate == CommandGate::Run) WriteAndShow(p, ShotChartLines(p), ReportKind::ShotChart);
  return gate;
}

}  // namespace ZQGAMESCREEN
