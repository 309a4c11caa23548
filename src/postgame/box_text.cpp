// The text box score of the game in sides 1 and 2, written to the report file "VLT.txt".
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "engine/setup/game_date.h"
#include "engine/setup/post_game.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "program/program.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"

namespace ZQBOXTOOLS {

using postgame::Ix;

namespace {

const TeamRecord& TeamOf(const Program& p, Side side) {
  return p.league.Teams.at(Ix(p.teamSlots.SlotTeam[side]));
}

// A side's game shot-type counts, summed over its own players: attempts and makes of each type.
struct ShotTypes {
  int insideA = 0, insideM = 0, outsideA = 0, outsideM = 0, threeA = 0, threeM = 0, driveA = 0, driveM = 0;
  int offReb2A = 0, offReb2M = 0, offReb3A = 0, offReb3M = 0, fast2A = 0, fast2M = 0, fast3A = 0, fast3M = 0;
};

ShotTypes SideShotTypes(const Program& p, Side side) {
  ShotTypes t;
  const int team = p.teamSlots.SlotTeam[side];
  for (int player = 1; player <= 30; ++player) {
    const PlayerRecord& r = p.teamSlots.Player(side, player);
    if (r.TeamNumber != team) continue;
    t.insideA += r.InsideAttempts[kGameSet];
    t.insideM += r.InsideMade[kGameSet];
    t.outsideA += r.OutsideAttempts[kGameSet];
    t.outsideM += r.OutsideMade[kGameSet];
    t.threeA += r.PlayThreeAttempts[kGameSet];
    t.threeM += r.PlayThreeMade[kGameSet];
    t.driveA += r.DriveAttempts[kGameSet];
    t.driveM += r.DriveMade[kGameSet];
    t.offReb2A += r.PutbackAttempts[kGameSet];
    t.offReb2M += r.PutbackMade[kGameSet];
    t.offReb3A += r.PutbackThreeAttempts[kGameSet];
    t.offReb3M += r.PutbackThreeMade[kGameSet];
    t.fast2A += r.FastbreakAttempts[kGameSet];
    t.fast2M += r.FastbreakMade[kGameSet];
    t.fast3A += r.FastbreakThreeAttempts[kGameSet];
    t.fast3M += r.FastbreakThreeMade[kGameSet];
  }
  return t;
}

bool IsStarter(const Program& p, Side side, int player) {
  for (int slot = 1; slot <= 5; ++slot) {
    if (p.session.flow.StartingLineup[side][Ix(slot)] == player) return true;
  }
  return false;
}

// The won-lost record of a side in the title rows: shown for a finished league game only. The first
// write after the final buzzer fixes it: the stored record plus this game unless the stored record holds
// it already (the box text was saved).
std::string RecordText(Program& p, Side side) {
  if (p.session.flags.GameType != GameType::League || !p.session.game.GameOver) return "";
  std::string& shown = p.session.box.RecordShown[side];
  // Kept (e): by the flags alone the write after the booking and before "TempBox" adds the game twice.
  if (!shown.empty()) return shown;
  const TeamRecord& team = TeamOf(p, side);
  int wins = team.Wins, losses = team.Losses;
  if (p.session.box.SeasonTotalsAdded && p.session.box.BoxTextSaved != 1) {
    const Side other = Opposite(side);
    if (p.session.game.Score[side] > p.session.game.Score[other]) {
      ++wins;
    } else {
      ++losses;
    }
  }
  shown = numtext::CStr(wins) + "-" + numtext::CStr(losses);
  return shown;
}

// A note string trimmed of blanks, and of its last comma when it is longer than 3 characters.
void TidyNote(std::string& note) {
  note = numtext::Trim(note);
  if (note.size() > 3 && note.back() == ',') note.pop_back();
}

double MvpScore(const StatLine& l) {
  return l.Points() + 0.4 * l.FieldGoalsMade - 0.4 * l.FieldGoalsAttempted -
         0.4 * (l.FreeThrowsAttempted - l.FreeThrowsMade) + 0.7 * l.OffensiveRebounds +
         0.3 * (l.Rebounds - l.OffensiveRebounds) + l.Steals + 0.7 * l.Assists + 0.7 * l.BlockedShots -
         0.4 * l.PersonalFouls - l.Turnovers;
}

}  // namespace

std::string WriteBoxScoreText(Program& p) {
  const GameState& g = p.session.game;
  if (!p.session.box.SeasonTotalsAdded) TallyTeamGameTotals(p);
  p.reports.ReportType = ReportKind::BoxScore;
  const bool three = p.league.LeagueRules.ThreePointShot == 1;
  postgame::ReportRows rows;

  // 1. Title row.
  if (g.CurrentMonthOrder > 12) setup::SetGameMonthOrder(p, 9);
  {
    const int order = std::clamp<int>(g.CurrentMonthOrder, 0, 12);
    numtext::PrintLine line;
    line << " " << p.phrases.MonthNames[Ix(order)] << numtext::Str(static_cast<int>(g.CurrentDay)) << ", "
         << numtext::CStr(static_cast<int>(g.CurrentYear));
    if (p.session.flags.PlayoffMode) line << " <Playoff Game> ";
    line.tab(35);
    bool neutral = p.session.possession.NeutralCourt;
    if (g.CurrentGame > 0 && g.CurrentGame <= p.league.ScheduleCount &&
        p.league.Schedule.at(Ix(g.CurrentGame)).Neutral == 1) {
      neutral = true;
    }
    line << (neutral ? std::string("Neutral Court") : TeamOf(p, Side::Home).ArenaName.str());
    line.tab(75);
    line << postgame::ComputerDateText();
    rows.row(line);
  }
  rows.blank();
  // 3. Period header and the line score.
  const int periods = std::clamp<int>(g.Period, 0, 10);
  {
    numtext::PrintLine line;
    line.tab(30);
    for (int period = 1; period <= periods; ++period) {
      line << postgame::CountField(period, 4);
      line.tab(30 + 4 * period);
    }
    line << numtext::RightField("T", 4);
    rows.row(line);
  }
  for (Side side : kSides) {
    numtext::PrintLine line;
    line << " " << numtext::Left(TeamOf(p, side).City.trimmed(), 15);
    line.tab(17);
    line << RecordText(p, side);
    line.tab(30);
    for (int period = 1; period <= periods; ++period) {
      line << postgame::CountField(static_cast<int>(g.PeriodScores[side][Ix(period)]), 4);
    }
    line << postgame::CountField(static_cast<int>(g.Score[side]), 4);
    rows.row(line);
  }

  // Bench, paint and second-chance points.
  std::array<ShotTypes, 3> types{};
  for (Side side : kSides) {
    types[Ix(SideNumber(side))] = SideShotTypes(p, side);
    if (!three) {
      types[Ix(SideNumber(side))].threeA = types[Ix(SideNumber(side))].threeM = 0;
    }
    int bench = 0;
    for (int player = 1; player <= 30; ++player) {
      if (!IsStarter(p, side, player)) bench += p.teamSlots.Player(side, player).Stats[kGameSet].Points();
    }
    const ShotTypes& t = types[Ix(SideNumber(side))];
    p.session.box.BenchPoints[side] = numtext::ToInt16(bench);
    p.session.box.PaintPoints[side] = numtext::ToInt16(2 * (t.insideM + t.driveM + t.offReb2M));
    p.session.box.SecondChancePoints[side] = numtext::ToInt16(2 * t.offReb2M + 3 * t.offReb3M);
  }

  // 5. Each side's block: the header row, the starters, the bench by time on court, the totals.
  for (Side side : kSides) {
    rows.blank();
    {
      numtext::PrintLine line;
      line << " " << numtext::Left(TeamOf(p, side).City.str(), 13);
      WriteBoxColumnHeader(p, line);
      rows.row(line);
    }
    for (int slot = 1; slot <= 5; ++slot) {
      const int player = p.session.flow.StartingLineup[side][Ix(slot)];
      // Kept (e): an empty starting slot (place 0, which no team fills) would get a starter's row of
      // zeros for a player who does not exist.
      if (player < 1 || player > 30) continue;
      numtext::PrintLine line;
      line << " " << numtext::Left(p.teamSlots.Player(side, player).ShortName.str(), 13);
      line.tab(15);
      WriteBoxPlayerLine(p, side, player, line);
      rows.row(line);
    }
    std::vector<std::pair<int, int>> bench;  // (key, roster place)
    for (int player = 1; player <= 30; ++player) {
      if (IsStarter(p, side, player)) continue;
      const int key =
          static_cast<int>(numtext::Int(p.session.game.PlayingTime[side][Ix(player)] / 60.0 + 0.5));
      // Under 3 seconds on court (key 0): no row.
      if (key >= 1 && key <= 999) bench.emplace_back(key, player);
    }
    std::stable_sort(bench.begin(), bench.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [key, player] : bench) {
      numtext::PrintLine line;
      line << "  " << numtext::Left(p.teamSlots.Player(side, player).ShortName.str(), 12);
      line.tab(15);
      WriteBoxPlayerLine(p, side, player, line);
      rows.row(line);
    }
    numtext::PrintLine totals;
    WriteBoxTotalsLine(p, side, totals);
    rows.row(totals);
  }
  rows.blank();

  // 7. Shooting by shot type.
  const std::string abbrev1 = TeamOf(p, Side::Visitor).Abbreviation.trimmed();
  const std::string abbrev2 = TeamOf(p, Side::Home).Abbreviation.trimmed();
  {
    numtext::PrintLine line;
    line << " Shooting";
    line.tab(17);
    line << numtext::RightField(abbrev1, 3);
    line.tab(24);
    line << numtext::RightField(abbrev2, 3);
    rows.row(line);
  }
  auto shotRow = [&](const char* label, int ShotTypes::*made, int ShotTypes::*attempts) {
    numtext::PrintLine line;
    line << label;
    line.tab(15);
    line << postgame::CountField(types[1].*made, 3) << "-" << numtext::CStr(types[1].*attempts);
    line.tab(22);
    line << postgame::CountField(types[2].*made, 3) << "-" << numtext::CStr(types[2].*attempts);
    rows.row(line);
  };
  shotRow(" Inside", &ShotTypes::insideM, &ShotTypes::insideA);
  shotRow(" Outside", &ShotTypes::outsideM, &ShotTypes::outsideA);
  shotRow(" Three", &ShotTypes::threeM, &ShotTypes::threeA);
  shotRow(" Drive", &ShotTypes::driveM, &ShotTypes::driveA);
  if (three) {
    shotRow(" Off-Reb(2)", &ShotTypes::offReb2M, &ShotTypes::offReb2A);
    shotRow(" Off-Reb(3)", &ShotTypes::offReb3M, &ShotTypes::offReb3A);
    shotRow(" Fastbreak(2)", &ShotTypes::fast2M, &ShotTypes::fast2A);
    shotRow(" Fastbreak(3)", &ShotTypes::fast3M, &ShotTypes::fast3A);
  } else {
    shotRow(" Off-Reb", &ShotTypes::offReb2M, &ShotTypes::offReb2A);
    shotRow(" Fastbreak", &ShotTypes::fast2M, &ShotTypes::fast2A);
  }

  // 8. Team figures.
  auto figureRow = [&](const char* label, int visitor, int home) {
    numtext::PrintLine line;
    line << label;
    line.tab(16);
    line << postgame::CountField(visitor, 3);
    line.tab(23);
    line << postgame::CountField(home, 3);
    rows.row(line);
  };
  const BookingState& b = p.session.booking;
  figureRow(" Fastbreak Pts", b.FastbreakPoints[Side::Visitor], b.FastbreakPoints[Side::Home]);
  figureRow(" Bench", p.session.box.BenchPoints[Side::Visitor], p.session.box.BenchPoints[Side::Home]);
  figureRow(" Second Chance", p.session.box.SecondChancePoints[Side::Visitor],
            p.session.box.SecondChancePoints[Side::Home]);
  figureRow(" Paint", p.session.box.PaintPoints[Side::Visitor], p.session.box.PaintPoints[Side::Home]);
  figureRow(" Biggest Lead", p.session.possession.LargestLead[Side::Visitor],
            p.session.possession.LargestLead[Side::Home]);
  figureRow(" Team Rebounds", b.TeamRebounds[Side::Visitor], b.TeamRebounds[Side::Home]);
  figureRow(" Team Turnovers", b.TeamTurnovers[Side::Visitor], b.TeamTurnovers[Side::Home]);
  rows.blank();
  rows.blank();
  rows.row(" Lead Changes:" + numtext::Str(static_cast<int>(b.LeadChanges)) +
           " Ties:" + numtext::Str(static_cast<int>(b.TimesTied)));

  // 11. Notes.
  std::string technicals = p.session.possession.TechnicalNotes;
  std::string& ejections = p.session.narration.EjectionNotes;
  std::string& flagrants = p.session.narration.FlagrantNotes;
  std::string& injuries = p.session.notes.InjuryNotes;
  for (std::string* note : {&technicals, &ejections, &flagrants, &injuries}) TidyNote(*note);
  setup::SetTechnicalNotes(p, technicals);
  if (technicals.size() > 3) rows.row(" Technicals: " + technicals);
  if (ejections.size() > 3) rows.row(" Ejections: " + ejections);
  if (flagrants.size() > 3) rows.row(" Flagrant Fouls: " + flagrants);
  if (injuries.size() > 3 && (!p.session.flags.GameInProgress || g.GameOver))
    rows.row(" Injuries: " + injuries);
  if (technicals.size() < 3 && ejections.size() < 3 && flagrants.size() < 3 && injuries.size() < 3) {
    rows.blank();
    rows.blank();
  }

  // 12. Did not play.
  if (g.GameOver) {
    for (Side side : kSides) {
      const int team = p.teamSlots.SlotTeam[side];
      std::string list;
      for (int player = 1; player <= 30; ++player) {
        const PlayerRecord& r = p.teamSlots.Player(side, player);
        if (r.TeamNumber != team || p.teamSlots.PlayerInactive[side][Ix(player)] != 0 ||
            g.PlayingTime[side][Ix(player)] != 0) {
          continue;
        }
        if (!list.empty()) list += ", ";
        list += r.ShortName.trimmed();
      }
      rows.row(" DNP   " + numtext::RightField(side == Side::Visitor ? abbrev1 : abbrev2, 3) + ": " + list);
    }
  }

  // 13. A side that the user let play over the roster limit.
  for (Side side : kSides) {
    if (p.session.playCall.RosterLimitAllowed[side] != 1) continue;
    const int active = p.session.lineups.ActivePlayerCount[side];
    rows.row(" *" + TeamOf(p, side).City.trimmed() + " allowed to play with " + std::to_string(active) +
             " active players.");
  }

  // 14. The game MVP: the best score on the winning side (side 1 when tied), the lower place on a tie.
  const Side winner = g.Score[Side::Home] > g.Score[Side::Visitor] ? Side::Home : Side::Visitor;
  double best = 0;
  int mvp = 0;
  for (int player = 1; player <= 30; ++player) {
    const double score = MvpScore(p.teamSlots.Player(winner, player).Stats[kGameSet]);
    if (score > best) {
      best = score;
      mvp = player;
    }
  }
  p.session.box.GameMvp = mvp;
  if (mvp > 0) {
    PlayerRecord& r = p.teamSlots.Player(winner, mvp);
    if (g.GameOver && !p.session.box.GameMvpCounted) {
      p.session.box.GameMvpCounted = true;
      r.Stats[kReplaySet].GameMvps = numtext::ToByte(r.Stats[kReplaySet].GameMvps + 1);
      r.Stats[kGameSet].GameMvps = numtext::ToByte(r.Stats[kGameSet].GameMvps + 1);
    }
    rows.blank();
    rows.row(" Game MVP: " + r.FirstName.trimmed() + " " + r.LastName.trimmed());
  }
  rows.blank();
  // The report file's bytes are made once: written as the report file (as saveReport writes them) and
  // handed to the caller.
  std::string bytes = rows.fileBytes();
  base::RewriteWholeFileKeepingImage(reports::ReportFilePath(p), bytes, p.journal.OpenJournal);
  return bytes;
}

}  // namespace ZQBOXTOOLS
