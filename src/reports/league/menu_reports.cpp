#include "reports/league/menu_reports.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "base/cp1252.h"
#include "base/delimited_text.h"
#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "league/transactions/player_records.h"
#include "postgame/game_records.h"
#include "program/program.h"
#include "reports/league/allstar_teams.h"
#include "reports/league/injury_reports.h"
#include "reports/league/power_rankings.h"
#include "reports/league/report_output.h"
#include "reports/league/standings.h"
#include "storage/league_file_path.h"
#include "storage/record_book_file.h"
#include "storage/records/leaders_record.h"
#include "storage/records/top40_record.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQMAINMENU {

namespace {

using base::Ix;
using numtext::RightField;

// --- record books ---

const RecordBookRow& BookRow(const Program& p, int category, int column) {
  return p.sideFiles.RecordBookAt(category, column);
}

bool BookCategoryShown(const Program& p, int row, const std::string& name) {
  if (name.empty()) return false;
  return BookRow(p, row, kRecordBookGameColumn).Values[1] > 0 ||
         BookRow(p, row, kRecordBookSeasonColumn).Values[1] > 0;
}

std::vector<std::string> RecordsLines(Program& p, bool team) {
  ZQLOAD::LoadRecordBook(p);
  p.reports.ReportType = ReportKind::Records;
  std::vector<std::string> lines{"Veltro! Ruduvadodu Records", ""};
  const int first = team ? 201 : 1;
  for (int c = first; c < first + 200; ++c) {
    const std::string name = p.sideFiles.RecordCategories[Ix(team ? c - 200 : c)];
    if (!BookCategoryShown(p, c, name)) continue;
    const RecordBookRow& game = BookRow(p, c, kRecordBookGameColumn);
    const RecordBookRow& season = BookRow(p, c, kRecordBookSeasonColumn);
    numtext::PrintLine header;
    if (team) {
      header << "    " << name << " (Game)";
      header.tab(51);
      if (season.Values[1] >= 1) header << "     " << name << " (Season)";
    } else {
      header << "    " << name;
      if (c <= 179) {
        header << " (Game)";
        header.tab(45) << "     ";
        if (season.Values[1] >= 1) header << name << " (Season)";
      }
    }
    lines.push_back(header.str());
    for (int k = 1; k <= 5; ++k) {
      numtext::PrintLine line;
      if (game.Values[k] < 1) {
        lines.push_back(line.str());
        line = numtext::PrintLine();
      } else if (team) {
        line << RightField(std::to_string(game.Values[k]), 3) << " " << game.Names[k].rtrimmed() << " vs "
             << game.Opponents[k].rtrimmed();
        line.tab(35) << game.Dates[k].str();
      } else {
        line << RightField(std::to_string(game.Values[k]), 3) << " " << game.Names[k].rtrimmed() << "("
             << game.Teams[k].rtrimmed() << " vs " << game.Opponents[k].rtrimmed() << ")";
        line.tab(30) << game.Dates[k].str();
      }
      line.tab(team ? 50 : 45);
      if (season.Values[k] >= 1) {
        line << RightField(std::to_string(season.Values[k]), team ? 5 : 4) << " "
             << season.Names[k].rtrimmed();
        if (team) {
          line.tab(83) << season.Dates[k].str();
        } else {
          line << "(" << season.Teams[k].rtrimmed() << ")";
          line.tab(70) << season.Dates[k].str();
        }
      }
      lines.push_back(line.str());
    }
    lines.emplace_back();
  }
  return lines;
}

// --- top performances ---

bool LeagueTeamNumber(int t) { return t >= 1 && t <= kLeagueTeams; }

// A side's value of team category c (1..9) in a result, or -1 when the result does not hold it.
// Kept (e): a line-score byte of 255 means not recorded, and would be listed as a game of 255.
int TeamCategoryValue(const ScheduleGameRecord& r, int c, Side side) {
  static constexpr int kStat[] = {0, 0, 7, 8, 10, 11, 12, 2, 4, 6};
  if (c == 1) return r.Scores[SideNumber(side)];
  const int v = r.GameStats(SideNumber(side), kStat[c]);
  return v == 255 ? -1 : v;
}

void TopListLine(numtext::PrintLine& line, const Top40Record& lists, int list, int rank, int column,
                 bool scoreAligned) {
  line.tab(column);
  const bool three = list == 13;
  const float value = three ? lists.ThreeAttemptValues[rank] : lists.Values(list, rank);
  if (value == 0) return;
  std::string text;
  if (list == 6) {
    text = numtext::Format(value, "##0.0");
    if (scoreAligned) text = RightField(text, 5);
  } else {
    text = RightField(std::to_string(numtext::CInt(value)), 3);
  }
  const std::string name = three ? lists.ThreeAttemptPlayers[rank].str() : lists.Players(list, rank).str();
  const std::string game =
      three ? lists.ThreeAttemptGameTexts[rank].str() : lists.GameTexts(list, rank).str();
  line << text << " " << name << "  " << game;
}

struct TopBlock {
  std::array<int, 3> lists;
  std::array<const char*, 3> titles;
};

void TopBlocks(std::vector<std::string>& lines, const Top40Record& lists, const TopBlock* blocks, int count,
               int ranks, bool scoreAligned) {
  for (int b = 0; b < count; ++b) {
    if (b > 0) lines.emplace_back();
    numtext::PrintLine title;
    title << blocks[b].titles[0];
    title.tab(45) << blocks[b].titles[1];
    title.tab(90) << blocks[b].titles[2];
    lines.push_back(title.str());
    for (int r = 1; r <= ranks; ++r) {
      numtext::PrintLine line;
      for (int k = 0; k < 3; ++k)
        TopListLine(line, lists, blocks[b].lists[Ix(k)], r, k == 0 ? 1 : k == 1 ? 45 : 90, scoreAligned);
      lines.push_back(line.str());
    }
  }
}

// A lists file of the league folder, opened as the reports open it: a missing one is made empty.
void OpenListsFile(const Program& p, const char* name) {
  base::CreateIfMissing(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, name));
}

Top40Record ReadTop40Lists(Program& p) {
  OpenListsFile(p, kTop40FileName);
  return ZQGAMEDONEMODULE::ReadTop40(p);
}

// --- files of the league folder ---

std::string LeagueFile(const Program& p, const std::string& name) {
  return base::ResolveCase(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, name));
}

}  // namespace

std::vector<std::string> IndividualRecordsLines(Program& p) { return RecordsLines(p, false); }
std::vector<std::string> TeamRecordsLines(Program& p) { return RecordsLines(p, true); }

void LeagueRecordsReport(Program& p, bool team) {
  p.sideFiles.RecordsFolder = p.folders.LeagueFolder;
  const auto lines = RecordsLines(p, team);
  ZQLEAGUEREPORTS::WriteLeagueReport(p, lines, ReportKind::Records, true);
}

void AllTimeRecordsReport(Program& p, bool team) {
  p.sideFiles.RecordsFolder = p.folders.DataRoot;
  const auto lines = RecordsLines(p, team);
  ZQLEAGUEREPORTS::WriteLeagueReport(p, lines, ReportKind::Records, true);
}

std::vector<std::string> TopPerformancesTeamLines(Program& p) {
  ZQLOAD::LoadScores(p);
  const LeagueState& L = p.league;
  std::array<std::array<std::string, 41>, 10> entry{};
  for (int c = 1; c <= 9; ++c) {
    int count = 0;
    for (int v = 299; v >= 1 && count < 40; --v) {
      for (int g = 1; g <= L.ResultCount && count < 40; ++g) {
        const ScheduleGameRecord& r = L.Results[Ix(g)];
        const int visitor = r.Teams[1];
        const int home = r.Teams[2];
        // Kept (d): a result naming no league team would index the team table out of its range.
        if (!LeagueTeamNumber(visitor) || !LeagueTeamNumber(home)) continue;
        const bool byVisitor = TeamCategoryValue(r, c, Side::Visitor) == v;
        if (!byVisitor && TeamCategoryValue(r, c, Side::Home) != v) continue;
        const TeamRecord& named = L.Teams[Ix(byVisitor ? visitor : home)];
        entry[Ix(c)][Ix(++count)] =
            RightField(std::to_string(v), 3) + " " + numtext::Left(named.City.str(), 18) + " " +
            L.Teams[Ix(visitor)].Abbreviation.trimmed() + " vs " + L.Teams[Ix(home)].Abbreviation.trimmed() +
            numtext::Str(r.Month) + "/" + std::to_string(r.Day);
      }
    }
  }
  std::vector<std::string> lines{"Top 40 Performances", ""};
  const char* titles[3][3] = {{"Points", "Rebounds", "Assists"},
                              {" Steals", "Blocks", "Fouls"},
                              {" Field Goals", "Three Pointers", "Free Throws"}};
  for (int b = 0; b < 3; ++b) {
    if (b > 0) lines.emplace_back();
    numtext::PrintLine title;
    title << titles[b][0];
    title.tab(46) << titles[b][1];
    title.tab(91) << titles[b][2];
    lines.push_back(title.str());
    const int c = 3 * b + 1;
    for (int r = 1; r <= 40; ++r) {
      const auto& a = entry[Ix(c)][Ix(r)];
      const auto& m = entry[Ix(c + 1)][Ix(r)];
      const auto& z = entry[Ix(c + 2)][Ix(r)];
      if (b < 2 && (numtext::Trim(a).empty() || numtext::Trim(m).empty() || numtext::Trim(z).empty()))
        continue;
      numtext::PrintLine line;
      line << a;
      line.tab(45) << m;
      line.tab(90) << z;
      lines.push_back(line.str());
    }
  }
  return lines;
}

std::vector<std::string> TopPerformancesPlayerLines(const Top40Record& lists) {
  static constexpr TopBlock kBlocks[] = {
      {{1, 2, 3}, {"    Scoring", "    Rebounds", "    Assists"}},
      {{4, 5, 6}, {"    Steals", "    Blocks", "     Game Score"}},
      {{7, 8, 9}, {"    Field Goals-Made", "    Three Pointers-Made", "     Free Throws-Made"}},
      {{11, 13, 12}, {"    Field Goals-Att", "    Three Pointers-Att", "     Free Throws-Att"}},
  };
  std::vector<std::string> lines{"Top 40 Performances"};
  TopBlocks(lines, lists, kBlocks, 4, 40, true);
  return lines;
}

void TopPerformancesTeam(Program& p) {
  const Top40Record lists = ReadTop40Lists(p);  // read as the menu's reports read it; not printed here
  (void)lists;
  const auto lines = TopPerformancesTeamLines(p);
  ZQLEAGUEREPORTS::WriteLeagueReport(p, lines, ReportKind::TopPerformances, true);
}

void TopPerformancesPlayer(Program& p) {
  const auto lines = TopPerformancesPlayerLines(ReadTop40Lists(p));
  ZQLEAGUEREPORTS::WriteLeagueReport(p, lines, ReportKind::TopPerformances, true);
}

std::vector<std::string> QuickLeagueReportLines(Program& p, const LeadersRecord& leaders,
                                                const Top40Record& top) {
  std::vector<std::string> lines;
  ZQLEAGUEREPORTS::LeagueStandings(p, false, &lines);
  const ZQLEAGUEREPORTS::PowerRankTables& power = ZQLEAGUEREPORTS::DisplayPowerRankings(p, true);
  const auto spacesFor = [](std::size_t w, const std::string& text) {
    return std::string(text.size() < w ? w - text.size() : 0, ' ');
  };

  lines.emplace_back();
  lines.emplace_back("  Power Rankings");
  for (int r = 1; r <= 10; ++r) {
    const std::string rank = numtext::Format(r, "#0");
    const int t = power.PowerRankTeam[Ix(r)];
    numtext::PrintLine line;
    line << spacesFor(2, rank) << rank << " " << p.league.Teams[Ix(t)].City.rtrimmed() << " ";
    line.tab(30) << power.PowerRankRecord[Ix(r)];
    const std::string value = numtext::Format(power.PowerRankValue[Ix(r)], "##0.0");
    line.tab(37) << spacesFor(6, value) << value << " ";
    lines.push_back(line.str());
  }

  lines.emplace_back();
  lines.emplace_back("  League Leaders");
  const char* leaderTitles[2][4] = {{"  Scoring", "Rebounds", "Assists", "Steals"},
                                    {"  Blocks", "Field Goal%", "Free Throw%", "Three Point%"}};
  for (int half = 0; half < 2; ++half) {
    if (half > 0) lines.emplace_back();
    numtext::PrintLine title;
    title << leaderTitles[half][0];
    title.tab(30) << leaderTitles[half][1];
    title.tab(58) << leaderTitles[half][2];
    title.tab(86) << leaderTitles[half][3];
    lines.push_back(title.str());
    for (int r = 1; r <= 5; ++r) {
      numtext::PrintLine line;
      for (int k = 1; k <= 4; ++k) {
        const int c = 4 * half + k;
        line.tab(28 * (k - 1));
        const double value = leaders.LeaderValue(c, r);
        line << std::to_string(r) << " "
             << numtext::Left(leaders.LeaderName(c, r).str() + std::string(20, ' '), 14) << " "
             << leaders.LeaderTeam(c, r).str() << " "
             << (c <= 5 ? numtext::Format(value / 100, "##0.0") : numtext::Format(value / 1000, "#.000"));
      }
      lines.push_back(line.str());
    }
  }

  lines.emplace_back();
  lines.emplace_back("    Top 5 Performances");
  static constexpr TopBlock kTopFive[] = {
      {{1, 2, 3}, {"    Scoring", "    Rebounds", "    Assists"}},
      {{4, 5, 6}, {"    Steals", "    Blocks", "     Game Score"}},
      {{7, 8, 9}, {"    Field Goals", "    Three Pointers", "     Free Throws"}},
  };
  TopBlocks(lines, top, kTopFive, 3, 5, false);

  lines.emplace_back();
  const ZQLEAGUEREPORTS::AllStarTables allStars = ZQLEAGUEREPORTS::AllStarTeams(p);
  for (const std::string& l : ZQLEAGUEREPORTS::AllStarTeamsLines(p, allStars, true, false))
    lines.push_back(l);
  numtext::PrintLine teams;
  teams << "   First Team";
  teams.tab(30) << "   Second Team";
  teams.tab(60) << "   Third Team";
  lines.push_back(teams.str());
  for (std::size_t position = 1; position <= 5; ++position) {
    numtext::PrintLine line;
    for (std::size_t t = 1; t <= 3; ++t) {
      line << RightField(p.settings.PositionAbbrev[position], 2) << " " << allStars.AllStarText[position][t];
      line.tab(static_cast<int>(30 * t));
    }
    lines.push_back(line.str());
  }

  lines.emplace_back();
  const ZQLEAGUEREPORTS::MvpTables mvp = ZQLEAGUEREPORTS::LeagueMVP(p);
  for (const std::string& l : ZQLEAGUEREPORTS::LeagueMVPLines(mvp, true, false)) lines.push_back(l);
  for (std::size_t k = 1; k <= 10; ++k)
    lines.push_back(RightField(std::to_string(k), 3) + " " + mvp.MvpLines[k]);
  return lines;
}

void QuickLeagueReport(Program& p) {
  OpenListsFile(p, kLeadersFileName);
  const LeadersRecord leaders = ZQGAMEDONEMODULE::ReadLeaders(p);
  const Top40Record top = ReadTop40Lists(p);
  const auto lines = QuickLeagueReportLines(p, leaders, top);
  ZQLEAGUEREPORTS::WriteLeagueReport(p, lines, ReportKind::QuickLeagueReport, true);
}

void InjuryReport(Program& p) {
  const auto lines = InjuryReportLines(p);
  ZQLEAGUEREPORTS::WriteLeagueReport(p, lines, ReportKind::Injuries, true);
}

long long SalaryAmount(const Program& p, const PlayerRecord& player) {
  return p.league.LeagueRules.SalaryValue == 1 ? player.RealSalary : player.Salary;
}

std::vector<std::string> TeamSalariesLines(Program& p) {
  std::array<int, kLeagueTeams + 1> payrollTeam{};
  std::array<long long, kLeagueTeams + 1> payroll{};
  for (int t = 1; t <= kLeagueTeams; ++t) {
    if (p.league.Teams[Ix(t)].InUse != 1) continue;
    ZQLOADTEAM::LeaveSlotCurrent(p, ZQLEAGUEREPORTS::kEachTeamSlot);
    ZQLOADTEAM::LoadTeam(p, ZQLEAGUEREPORTS::kEachTeamSlot, t);
    payrollTeam[Ix(t)] = t;
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& player = p.teamSlots.Player(ZQLEAGUEREPORTS::kEachTeamSlot, place);
      if (player.TeamNumber == t) payroll[Ix(t)] += SalaryAmount(p, player);
    }
  }
  // The loop over the team numbers leaves CurrentTeam at 721.
  ZQLOADTEAM::LeaveCurrentTeam(p, kLeagueTeams + 1);
  for (std::size_t i = 1; i <= kLeagueTeams; ++i) {
    for (std::size_t j = i; j <= kLeagueTeams; ++j) {
      if (payroll[i] < payroll[j]) {
        std::swap(payroll[i], payroll[j]);
        std::swap(payrollTeam[i], payrollTeam[j]);
      }
    }
  }
  std::vector<std::string> lines{"League Salary Cap Report", ""};
  for (std::size_t i = 1; i <= kLeagueTeams; ++i) {
    if (payrollTeam[i] <= 0) continue;
    const std::string amount = numtext::Format(static_cast<double>(payroll[i]), "#,###,##0");
    numtext::PrintLine line;
    line << p.league.Teams[Ix(payrollTeam[i])].City.rtrimmed();
    line.tab(22) << std::string(amount.size() < 6 ? 6 - amount.size() : 0, ' ') << amount << ",000";
    lines.push_back(line.str());
  }
  lines.emplace_back();
  return lines;
}

std::vector<std::string> TopPlayerSalariesLines(Program& p) {
  base::RecordFile file(LeagueFile(p, kPlayerFileName), kPlayerRecordLength);
  constexpr int kMostPlayers = 50000;
  const int count = std::min(
      kMostPlayers,
      static_cast<int>(
          numtext::Int(static_cast<double>(file.length()) / static_cast<double>(kPlayerRecordLength) + 0.5)));
  std::vector<PlayerRecord> players(Ix(count + 1));
  std::vector<long long> pay(Ix(count + 1), 0);
  std::vector<int> order(Ix(count + 1), 0);
  for (int i = 1; i <= count; ++i) {
    PlayerRecord& r = players[Ix(i)];
    file.readRecord(i, r);
    if (r.PrimaryPosition > 5) r.PrimaryPosition = 0;
    pay[Ix(i)] = r.TeamNumber >= 1 && r.TeamNumber <= kLeagueTeams ? SalaryAmount(p, r) : 0;
    order[Ix(i)] = i;
  }
  for (int i = 1; i <= count; ++i) {
    for (int j = i + 1; j <= count; ++j) {
      if (pay[Ix(order[Ix(j)])] > pay[Ix(order[Ix(i)])]) std::swap(order[Ix(i)], order[Ix(j)]);
    }
  }
  // The league-wide table becomes every record of the player file.
  ZqTransactions::TakeAllPlayers(p, std::move(players));
  const LeagueState& league = p.league;
  numtext::PrintLine title;
  title.tab(41) << " Player Salaries";
  std::vector<std::string> lines{title.str(), ""};
  for (int k = 1; k <= std::min(50, count); ++k) {
    const int i = order[Ix(k)];
    if (pay[Ix(i)] < 1) continue;
    const PlayerRecord& r = league.AllPlayers[Ix(i)];
    const std::string who = r.FirstName.trimmed() + " " + r.LastName.trimmed() + " - " +
                            p.settings.PositionAbbrev[Ix(r.PrimaryPosition)];
    lines.push_back(RightField(std::to_string(k), 3) + " " + numtext::LeftField(who, 27) + " " +
                    RightField(numtext::Trim(p.league.Teams[Ix(r.TeamNumber)].Abbreviation.str()), 3) + "  " +
                    RightField(numtext::Format(static_cast<double>(pay[Ix(i)] * 1000), "###,###,###"), 12));
  }
  return lines;
}

void TeamSalaries(Program& p) {
  const auto lines = TeamSalariesLines(p);
  ZQLEAGUEREPORTS::WriteLeagueReport(p, lines, ReportKind::Salary, true);
}

void TopPlayerSalaries(Program& p) {
  const auto lines = TopPlayerSalariesLines(p);
  ZQLEAGUEREPORTS::WriteLeagueReport(p, lines, ReportKind::League, true);
}

std::vector<std::string> TeamVsTeamLines(Program& p) {
  ZQLOAD::LoadAllTeams(p);
  std::vector<int> listed;
  for (int t = 1; t <= kLeagueTeams; ++t)
    if (p.league.Teams[Ix(t)].InUse == 1) listed.push_back(t);
  ZQLOAD::LoadScores(p);
  std::vector<int> wins(Ix((kLeagueTeams + 1) * (kLeagueTeams + 1)), 0);
  std::vector<int> losses(wins.size(), 0);
  const auto at = [](int t, int u) { return Ix(t * (kLeagueTeams + 1) + u); };
  for (int g = 1; g <= p.league.ResultCount; ++g) {
    const ScheduleGameRecord& r = p.league.Results[Ix(g)];
    const int v = r.Teams[1];
    const int h = r.Teams[2];
    // Kept (d): a result naming no league team would index the tables out of their range.
    if (!LeagueTeamNumber(v) || !LeagueTeamNumber(h)) continue;
    const int winner = r.Scores[1] > r.Scores[2] ? v : h;
    const int loser = winner == v ? h : v;
    wins[at(winner, loser)] += 1;
    losses[at(loser, winner)] += 1;
  }
  std::vector<std::string> lines{numtext::Trim(p.league.LeagueRules.LeagueName.str()) +
                                 " Team Versus Team Report"};
  if (listed.size() > 30) return lines;
  numtext::PrintLine heads;
  heads.tab(21);
  for (int u : listed) heads << RightField(p.league.Teams[Ix(u)].Abbreviation.trimmed(), 6);
  lines.push_back(heads.str());
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const int t = listed[i];
    if (i > 0 && p.league.TeamDivision[Ix(t)] != p.league.TeamDivision[Ix(listed[i - 1])])
      lines.emplace_back();
    std::string row = p.league.Teams[Ix(t)].City.str();
    for (int u : listed)
      row += u == t ? std::string("     -")
                    : RightField(std::to_string(wins[at(t, u)]) + "-" + std::to_string(losses[at(t, u)]), 6);
    lines.push_back(row);
  }
  return lines;
}

void TeamVsTeam(Program& p) {
  const auto lines = TeamVsTeamLines(p);
  ZQLEAGUEREPORTS::WriteLeagueReport(p, lines, ReportKind::TeamVsTeam, true);
}

std::vector<std::string> HighlightsLines(Program& p) {
  std::vector<std::string> texts;
  const std::string path = LeagueFile(p, ZQGAMEDONEMODULE::kHighlightsFileName);
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    base::DelimitedReader reader(std::move(bytes));
    std::string field;
    while (reader.next(field)) texts.push_back(field);
  }
  std::vector<std::string> lines{numtext::Trim(p.league.LeagueRules.LeagueName.str()) + " Highlights"};
  const std::size_t kept = std::min<std::size_t>(texts.size(), reports::kReportLineCap);
  for (std::size_t k = 0; k < kept; ++k) lines.push_back(texts[texts.size() - 1 - k]);
  return lines;
}

void Highlights(Program& p) {
  const auto lines = HighlightsLines(p);
  ZQLEAGUEREPORTS::WriteLeagueReport(p, lines, ReportKind::Highlights, true);
}

void AllStarTeamsReport(Program& p) {
  const auto tables = ZQLEAGUEREPORTS::AllStarTeams(p);
  ZQLEAGUEREPORTS::WriteLeagueReport(p, ZQLEAGUEREPORTS::AllStarTeamsLines(p, tables, false, false),
                                     ReportKind::AllStar, true);
}

void MvpAwardReport(Program& p) {
  const auto tables = ZQLEAGUEREPORTS::LeagueMVP(p);
  ZQLEAGUEREPORTS::WriteLeagueReport(p, ZQLEAGUEREPORTS::LeagueMVPLines(tables, false, false),
                                     ReportKind::Database, true);
}

}  // namespace ZQMAINMENU
