#include "exchange/mail/import_games.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/index.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "engine/flow/game_tools.h"
#include "exchange/mail/exchange_file.h"
#include "postgame/box_tools.h"
#include "program/program.h"
#include "storage/builtin_phrases.h"
#include "storage/playoff_file.h"
#include "storage/record_book_file.h"
#include "storage/records/box_record.h"
#include "storage/records/leaders_record.h"
#include "storage/records/player_record.h"
#include "storage/records/playoff_record.h"
#include "storage/records/record_book_record.h"
#include "storage/records/schedule_record.h"
#include "storage/records/team_record.h"
#include "storage/records/top40_record.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "support/child_process.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"
#include "support/temp_folder.h"
#include "teams/team_loader.h"

namespace {

using record_bytes::Bytes;
using namespace ZQIMPORTGAMES;

// Copy A of the fixture league plays and books a game; copy B, the statistician's, starts the same.
class ImportGamesTest : public fixture_league::FixtureLeagueTest {
 protected:
  ImportGamesTest() {
    const std::string league = base::JoinPath(root.path(), "Copy B");
    std::filesystem::create_directories(league);
    fixture_league::OpenFixtureLeague(q, testsupport::DataDir(), league, 1, 2);
    ZQLOAD::FillMonthNames(q.phrases);
  }
  void PlayAndBook(unsigned seed) {
    p.rng.seed(seed);
    p.session.flags.GameType = GameType::League;
    p.session.game.FastMode = 1;
    p.session.game.CurrentMonthOrder = 5;  // January
    p.session.game.CurrentDay = 12;
    p.session.game.CurrentYear = 2017;
    ZQGAMETOOLS::SetupGame(p);
    ZQBOXTOOLS::ClearForNewGame(p);
    for (Side side : kSides) {
      for (int slot = 1; slot <= 5; ++slot) p.session.game.OnCourt[side][slot] = slot;
    }
    ZQLOAD::FillMonthNames(p.phrases);
    ZQGAMETOOLS::StartGame(p);
    // The game's end books it.
    ASSERT_TRUE(p.session.game.GameOver);
  }
  std::string exchange() const { return base::JoinPath(root.path(), "games.ZQX"); }
  base::ScriptedPrompts& promptsOf(Program& x) { return static_cast<base::ScriptedPrompts&>(*x.prompts); }
  static Bytes File(const Program& x, const char* name) {
    return record_bytes::ReadFileBytes(base::JoinPath(x.folders.LeagueFolder, name));
  }
  // Teams 1 and 2 of copy B saved as the team loader leaves them, so that a test sets what they hold
  // before a game on top of the loader's own changes.
  void SaveAsLoaded() {
    for (Side side : kSides) {
      ZQLOADTEAM::LoadTeam(q, side, SideNumber(side));
      ZQLOADTEAM::SaveTeam(q, side, SideNumber(side));
    }
  }
  static TeamRecord FiledTeam(const Program& x, int team) {
    TeamRecord t{};
    base::RecordFile(base::JoinPath(x.folders.LeagueFolder, kTeamFileName), kTeamRecordLength)
        .readRecord(team, t);
    return t;
  }
  static PlayerRecord FiledPlayer(const Program& x, int id) {
    PlayerRecord r{};
    base::RecordFile(base::JoinPath(x.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength)
        .readRecord(id, r);
    return r;
  }
  Program q;
};

// Every file of a folder with its bytes.
std::map<std::string, std::string> FolderBytes(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    out[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return out;
}

TEST_F(ImportGamesTest, AGameExportedFromOneCopyIsImportedIntoTheOtherFromItsBoxRecord) {
  PlayAndBook(20161);
  ZQLOAD::LoadScores(p);
  const int row = p.league.ResultCount;
  ASSERT_EQ(ZQEXPORTGAMES::WriteExchangeFile(p, {row}, exchange()).ExportedCount, 1);
  const BoxScoreRecord box = DecodeBoxRecord(record_bytes::ReadFileBytes(exchange()));
  ZQLOAD::LoadScores(q);
  ASSERT_EQ(q.league.ResultCount, row - 1);

  std::vector<std::string> captions;
  BeginImport(q, root.path(), {"games.ZQX"}, [&captions](const std::string& c) { captions.push_back(c); });
  EXPECT_EQ(captions, std::vector<std::string>{"Importing game:1"});
  ASSERT_FALSE(promptsOf(q).shown.empty());
  EXPECT_EQ(promptsOf(q).shown.back().text, "Import Complete!");
  EXPECT_FALSE(std::filesystem::exists(exchange()));  // all its games are in
  EXPECT_EQ(q.league.ResultCount, row);

  // The results row holds what the box record gives: the date, the played-on text, the teams, scores,
  // records and the side totals of the players' lines.
  ScheduleGameRecord r{};
  base::RecordFile(base::JoinPath(q.folders.LeagueFolder, kResultsFileName), kScheduleRecordLength)
      .readRecord(row, r);
  EXPECT_EQ(+r.Day, +box.GameDay);
  EXPECT_EQ(+r.Month, +box.GameMonth);
  EXPECT_EQ(r.PlayedOn.str(), box.SaveDate.str().substr(0, 12));
  const std::string boxFile = "BOX" + std::to_string(row) + ".BOX";
  EXPECT_EQ(r.BoxFile.trimmed(), boxFile);
  for (int s = 1; s <= 2; ++s) {
    EXPECT_EQ(+r.Teams[s], s);
    EXPECT_EQ(+r.Scores[s], +box.FinalScore[s]);
    EXPECT_EQ(r.Records[s].str(), box.RecordText[s].str().substr(0, 7));
  }
  // The twelve side totals in the box's order, field-goal attempts first: total k + 1 of side s at
  // 163 + 2k + (s - 1) of the row.
  const record_bytes::Bytes scores =
      record_bytes::ReadFileBytes(base::JoinPath(q.folders.LeagueFolder, kResultsFileName));
  ASSERT_GE(scores.size(), static_cast<std::size_t>(row) * 200 - 2);
  const std::size_t at = static_cast<std::size_t>(row - 1) * 200;
  for (int k = 0; k <= 11; ++k)
    for (int s = 1; s <= 2; ++s)
      EXPECT_EQ(+scores[at + 163 + 2 * k + (s - 1)], +box.SideTotals[k][s])
          << "total " << k << ", side " << s;
  EXPECT_EQ(File(p, boxFile.c_str()), File(q, boxFile.c_str()));

  // Both copies hold the same result, and the same team totals of the game: its minutes too, which come
  // from the players' times on court (240 and more, not the last game's).
  for (int team = 1; team <= 2; ++team) {
    const TeamRecord a = FiledTeam(p, team), b = FiledTeam(q, team);
    EXPECT_EQ(a.Wins, b.Wins) << team;
    EXPECT_EQ(a.Losses, b.Losses) << team;
    EXPECT_EQ(std::memcmp(&a.SeasonTotals, &b.SeasonTotals, sizeof a.SeasonTotals), 0) << team;
  }
  for (Side side : kSides) {
    EXPECT_GE(q.session.box.TeamGameTotals[side].Minutes, 240);
    EXPECT_EQ(q.session.box.TeamGameTotals[side].Minutes, p.session.box.TeamGameTotals[side].Minutes);
  }
}

// The game of one file for the statistician's copy, made here: team `visitor` at team `home`, with each
// line's player the one at that place of its team's roster.
BoxScoreRecord MadeGame(const Program& x, int visitor, int home, int visitorScore, int homeScore) {
  BoxScoreRecord box{};
  box.clear();
  box.GameType = "L";
  box.ScheduledFlag = "N";
  box.PlayoffFlag = "N";
  box.TeamNumbers[1] = static_cast<std::int16_t>(visitor);
  box.TeamNumbers[2] = static_cast<std::int16_t>(home);
  box.FinalScore[1] = static_cast<std::uint8_t>(visitorScore);
  box.FinalScore[2] = static_cast<std::uint8_t>(homeScore);
  box.GameDay = 12;
  box.GameMonth = 1;
  box.GameMonthOrder = 5;
  box.GameYear = 2017;
  box.SaveDate = "01-12-2017";
  for (int s = 1; s <= 2; ++s) {
    const TeamRecord& team = x.league.Teams.at(static_cast<std::size_t>(box.TeamNumbers[s]));
    for (int place = 1; place <= 30; ++place) box.PlayerIds(place, s) = team.Roster[place];
  }
  return box;
}

void WriteGames(const std::string& path, const std::vector<BoxScoreRecord>& games) {
  Bytes file;
  for (const BoxScoreRecord& box : games) {
    Bytes slot = EncodeBoxRecord(box);
    slot.resize(ZQEXPORTGAMES::kExchangeSlotLength);
    file.insert(file.end(), slot.begin(), slot.end());
  }
  record_bytes::WriteFileBytes(path, file);
}

// Each box line goes into the player at its roster place, the line's own figures added to his season,
// and the box's team counters into both teams, as the records show once both teams are saved.
TEST_F(ImportGamesTest, EachLineIsBookedIntoThePlayerAtItsRosterPlace) {
  q.league.LeagueRules.DisqualificationLevel = 6;
  // A scheduled game, its entry marked overtime already.
  ScheduleGameRecord entry{};
  entry.Teams[1] = 1;
  entry.Teams[2] = 2;
  entry.Month = 1;
  entry.Day = 12;
  entry.Status = "U";
  entry.Overtime = 1;
  q.league.Schedule[1] = entry;
  q.league.ScheduleCount = 1;
  ZQLOAD::SaveSchedule(q);
  BoxScoreRecord box = MadeGame(q, 1, 2, 101, 99);
  box.ScheduledFlag = "Y";
  box.GameNumber = 1;
  box.PositionDataMarker = box.LineExtraMarker = box.GamesOutMarker = kBoxMarker;
  box.TeamTurnoverCounts[1] = 2;
  box.TeamTurnoverCounts[2] = 3;
  box.TeamReboundCounts[1] = 4;
  box.TeamReboundCounts[2] = 5;
  box.PressCounterA[1] = 98;
  box.PressCounterB[1] = 97;
  box.PlayTypeTable(1, 3) = 11;
  // Visitors' place 1: 21 points from 8 field goals with 2 threes and 3 free throws, 10 rebounds, and
  // the fouls of the disqualification level.
  StatLine v1{};
  v1.Games = v1.GamesStarted = 1;
  v1.Minutes = 30;
  v1.FieldGoalsAttempted = 15;
  v1.FieldGoalsMade = 8;
  v1.ThreesAttempted = 5;
  v1.ThreesMade = 2;
  v1.FreeThrowsAttempted = 4;
  v1.FreeThrowsMade = 3;
  v1.Rebounds = 10;
  v1.PersonalFouls = 6;
  v1.Dunks = 2;
  v1.Technicals = 1;
  v1.GameMvps = 1;
  v1.Flagrant2Fouls = 1;
  box.GameLines(1, 1) = v1;
  box.PlayingTime(1, 1) = 18000;
  box.PositionTime(1, 1, 1) = 299;
  box.PositionTime(1, 1, 2) = 300;
  box.PositionPointsTable(1, 1, 2) = 7;
  box.PlayerCounterA(1, 1) = 2500;
  box.PlayerCounterB(1, 1) = -2600;
  box.ShotTypeCounts[2](1, 1) = 5;   // half-court three attempts
  box.ShotTypeCounts[10](1, 1) = 2;  // and makes
  box.EjectedFlags(1, 1) = 1;
  box.FlagrantValues(1, 1) = 1;
  box.PlayerPeriodPoints(1, 1, 1) = 10;
  box.PlusMinusValues(1, 1) = 7;
  box.OnCourtShotCounts(1, 1) = 60;
  // Visitors' place 2: ten of each of the five counts no multiple double.
  StatLine v2{};
  v2.Games = 1;
  v2.Minutes = 20;
  v2.FieldGoalsAttempted = 10;
  v2.FieldGoalsMade = 5;
  v2.Rebounds = v2.Assists = v2.Steals = v2.BlockedShots = 10;
  box.GameLines(2, 1) = v2;
  box.PlayingTime(2, 1) = 12000;
  // Home place 1 played; place 13 did not and is out injured for 5 games.
  StatLine h1{};
  h1.Games = 1;
  h1.Minutes = 40;
  h1.FieldGoalsAttempted = 3;
  h1.FieldGoalsMade = 1;
  box.GameLines(1, 2) = h1;
  box.PlayingTime(1, 2) = 24000;
  box.GamesOutCounts(13, 2) = 5;

  SaveAsLoaded();
  const int v1Id = fixture_league::PlayerId(1, 1), v2Id = fixture_league::PlayerId(1, 2);
  const int h1Id = fixture_league::PlayerId(2, 1), h13Id = fixture_league::PlayerId(2, 13);
  {
    // What the visitors' first player held before: a field-goal attempts high above this game's, and a
    // last game's dunks that the game leaves.
    PlayerRecord held = FiledPlayer(q, v1Id);
    StatLine highs = held.Highs[2];
    highs.FieldGoalsAttempted = 20;
    held.Highs[2] = highs;
    StatLine last = held.Stats[kGameSet];
    last.Dunks = 9;
    held.Stats[kGameSet] = last;
    held.SignedTallies(kReplaySet, 1) = 5;
    base::RecordFile(base::JoinPath(q.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength)
        .writeRecord(v1Id, held);
    // The visitors' lows: a points low of 0 with a field-goal attempts low below this game's.
    TeamRecord team = FiledTeam(q, 1);
    team.Lows.set(2, TeamHighLow{20, 0});
    base::RecordFile(base::JoinPath(q.folders.LeagueFolder, kTeamFileName), kTeamRecordLength)
        .writeRecord(1, team);
  }
  const PlayerRecord v1Before = FiledPlayer(q, v1Id), v2Before = FiledPlayer(q, v2Id);
  const PlayerRecord h1Before = FiledPlayer(q, h1Id), h13Before = FiledPlayer(q, h13Id);
  const TeamRecord visitorBefore = FiledTeam(q, 1), homeBefore = FiledTeam(q, 2);
  WriteGames(exchange(), {box});
  BeginImport(q, root.path(), {"games.ZQX"});
  ASSERT_FALSE(promptsOf(q).shown.empty());
  EXPECT_EQ(promptsOf(q).shown.back().text, "Import Complete!");

  const PlayerRecord a = FiledPlayer(q, v1Id);
  const StatLine season = a.Stats[kReplaySet], was = v1Before.Stats[kReplaySet];
  EXPECT_EQ(season.Games - was.Games, 1);
  EXPECT_EQ(season.GamesStarted - was.GamesStarted, 1);
  EXPECT_EQ(season.Minutes - was.Minutes, 30);
  EXPECT_EQ(season.FieldGoalsMade - was.FieldGoalsMade, 8);
  EXPECT_EQ(season.Disqualifications - was.Disqualifications, 0);  // the line's own, not the fouls
  EXPECT_EQ(season.Dunks - was.Dunks, 2);
  EXPECT_EQ(season.Technicals - was.Technicals, 1);
  EXPECT_EQ(season.GameMvps - was.GameMvps, 1);
  EXPECT_EQ(season.Flagrant2Fouls - was.Flagrant2Fouls, 1);
  EXPECT_EQ(season.Ejections - was.Ejections, 1);
  EXPECT_EQ(a.FlagrantPoints[kReplaySet] - v1Before.FlagrantPoints[kReplaySet], 1);
  EXPECT_EQ(a.PeriodPoints(1, kReplaySet) - v1Before.PeriodPoints(1, kReplaySet), 10);
  EXPECT_EQ(a.CourtPoints - v1Before.CourtPoints, 7);
  EXPECT_EQ(a.ShotShareBase - v1Before.ShotShareBase, 60);
  EXPECT_EQ(a.PlayThreeAttempts[kReplaySet] - v1Before.PlayThreeAttempts[kReplaySet], 5);
  EXPECT_EQ(a.PlayThreeMade[kReplaySet] - v1Before.PlayThreeMade[kReplaySet], 2);
  EXPECT_EQ(+a.PointsHigh[2], 21);
  EXPECT_EQ(StatLine(a.Highs[2]).FieldGoalsAttempted, 20);
  EXPECT_EQ(a.DoubleDoubles - v1Before.DoubleDoubles, 1);
  // 299 tenths at position 1 count a game and no minute, 300 at position 2 a game and a minute.
  EXPECT_EQ(a.PositionGames[1] - v1Before.PositionGames[1], 1);
  EXPECT_EQ(a.PositionMinutes[1] - v1Before.PositionMinutes[1], 0);
  EXPECT_EQ(a.PositionGames[2] - v1Before.PositionGames[2], 1);
  EXPECT_EQ(a.PositionMinutes[2] - v1Before.PositionMinutes[2], 1);
  EXPECT_EQ(a.PositionPoints[2] - v1Before.PositionPoints[2], 7);
  // A further counter of 2500 adds 2000, and the game's value is the limited one.
  EXPECT_EQ(a.SignedTallies(kReplaySet, 1), 2005);
  EXPECT_EQ(a.SignedTallies(kGameSet, 1), 2000);
  EXPECT_EQ(a.SignedTallies(kGameSet, 2), -2000);
  // The road line takes the game once and the disqualification of the level; the home line nothing.
  const StatLine road = a.RoadStats[kReplaySet], roadWas = v1Before.RoadStats[kReplaySet];
  EXPECT_EQ(road.Games - roadWas.Games, 1);
  EXPECT_EQ(road.GamesStarted - roadWas.GamesStarted, 1);
  EXPECT_EQ(road.Disqualifications - roadWas.Disqualifications, 1);
  EXPECT_EQ(StatLine(a.RoadStats[kGameSet]).FieldGoalsMade, 8);
  EXPECT_EQ(std::memcmp(&a.HomeStats, &v1Before.HomeStats, sizeof a.HomeStats), 0);
  // The last game's line is the box line from games to game MVPs; its dunks stay.
  const StatLine last = a.Stats[kGameSet];
  EXPECT_EQ(std::memcmp(&last, &v1, offsetof(StatLine, Dunks)), 0);
  EXPECT_EQ(last.Dunks, 9);

  const PlayerRecord b = FiledPlayer(q, v2Id);
  EXPECT_EQ(+b.DoubleDoubles, +v2Before.DoubleDoubles);
  EXPECT_EQ(+b.TripleDoubles, +v2Before.TripleDoubles);
  EXPECT_EQ(+b.QuadDoubles, +v2Before.QuadDoubles);
  const PlayerRecord h = FiledPlayer(q, h1Id);
  EXPECT_EQ(StatLine(h.HomeStats[kReplaySet]).Games - StatLine(h1Before.HomeStats[kReplaySet]).Games, 1);
  EXPECT_EQ(std::memcmp(&h.RoadStats, &h1Before.RoadStats, sizeof h.RoadStats), 0);
  // A player who did not play gains nothing but the box's count of games out.
  const PlayerRecord out = FiledPlayer(q, h13Id);
  EXPECT_EQ(+out.SuspensionGames, 5);
  EXPECT_EQ(std::memcmp(&out.Stats[kReplaySet], &h13Before.Stats[kReplaySet], sizeof(StatLine)), 0);

  // The teams' counters: team turnovers and rebounds of both sides, the possessions, the play calls, the
  // opponents' half-court threes at position 9 (position 3 unchanged).
  const TeamRecord visitor = FiledTeam(q, 1), home = FiledTeam(q, 2);
  EXPECT_EQ(visitor.TeamTurnovers[1] - visitorBefore.TeamTurnovers[1], 2);
  EXPECT_EQ(visitor.TeamTurnovers[2] - visitorBefore.TeamTurnovers[2], 3);
  EXPECT_EQ(home.TeamTurnovers[1] - homeBefore.TeamTurnovers[1], 3);
  EXPECT_EQ(visitor.TeamRebounds[2] - visitorBefore.TeamRebounds[2], 4);
  EXPECT_EQ(home.OpponentTeamRebounds - homeBefore.OpponentTeamRebounds, 4);
  EXPECT_EQ(visitor.Possessions[2] - visitorBefore.Possessions[2], 98);
  EXPECT_EQ(visitor.OpponentPossessions[2] - visitorBefore.OpponentPossessions[2], 97);
  EXPECT_EQ(visitor.OffensePlayCounts[3] - visitorBefore.OffensePlayCounts[3], 11);
  EXPECT_EQ(home.ShotAttempts[9] - homeBefore.ShotAttempts[9], 5);
  EXPECT_EQ(home.ShotsMade[9] - homeBefore.ShotsMade[9], 2);
  EXPECT_EQ(home.ShotAttempts[3], homeBefore.ShotAttempts[3]);
  // The visitors' lows are set afresh from this game while their points low is 0: 25 field-goal
  // attempts of the players who played.
  EXPECT_EQ(+visitor.Lows.get(1).Own, 101);
  EXPECT_EQ(+visitor.Lows.get(2).Own, 25);

  // The schedule entry: played, the scores, the leaders (the first of equal values), the records and
  // the box file; the overtime flag as the entry held it.
  ZQLOAD::LoadSchedule(q);
  const ScheduleGameRecord& e = q.league.Schedule[1];
  EXPECT_EQ(e.Status.str(), "P");
  EXPECT_EQ(e.Scores[1], 101);
  EXPECT_EQ(e.Scores[2], 99);
  EXPECT_EQ(e.PointsLeader.trimmed(), "21 Abbott");
  EXPECT_EQ(e.ReboundsLeader.trimmed(), "10 Abbott");
  EXPECT_EQ(e.AssistsLeader.trimmed(), "10 Barker");
  EXPECT_EQ(e.BlocksLeader.trimmed(), "10 Barker");
  EXPECT_EQ(e.Records[1].trimmed(), "1-0");
  EXPECT_EQ(e.Records[2].trimmed(), "0-1");
  EXPECT_EQ(e.BoxFile.trimmed(), "BOX1.BOX");
  EXPECT_EQ(e.Playoff.str(), "N");
  EXPECT_EQ(+e.Overtime, 1);
}

// The changes that one game made to a team's won-lost counters, each counter raised by one named.
std::string Counted(const TeamRecord& before, const TeamRecord& after) {
  const std::pair<const char*, std::function<int(const TeamRecord&)>> counters[] = {
      {"W", [](const TeamRecord& t) { return t.Wins; }},
      {"L", [](const TeamRecord& t) { return t.Losses; }},
      {"HomeW", [](const TeamRecord& t) { return t.HomeWins; }},
      {"HomeL", [](const TeamRecord& t) { return t.HomeLosses; }},
      {"NeutralW", [](const TeamRecord& t) { return t.NeutralWins; }},
      {"NeutralL", [](const TeamRecord& t) { return t.NeutralLosses; }},
      {"DivW", [](const TeamRecord& t) { return t.DivisionWins; }},
      {"DivL", [](const TeamRecord& t) { return t.DivisionLosses; }},
      {"ConfW", [](const TeamRecord& t) { return t.ConferenceWins; }},
      {"ConfL", [](const TeamRecord& t) { return t.ConferenceLosses; }},
  };
  const char* splits[] = {"", "OT", ".500+", ".500-", "Close", "10", "Half+", "Half-", "100", "Opp100"};
  std::string out;
  auto add = [&out](const std::string& name) { out += (out.empty() ? "" : " ") + name; };
  for (const auto& [name, value] : counters)
    if (value(after) == value(before) + 1) add(name);
  for (int k = 1; k <= 9; ++k) {
    const WonLostPair was = before.SplitRecords[k], is = after.SplitRecords[k];
    if (is.Wins == was.Wins + 1) add(std::string(splits[k]) + "W");
    if (is.Losses == was.Losses + 1) add(std::string(splits[k]) + "L");
  }
  return out;
}

// Each result counts in the teams' records as the box gives it: the winner (the visitors on a tie),
// overtime, the half, 100 points, the margin, the opponents' records before the game, the site by the
// league's rules, the division by groups of twelve team numbers and the conference; the streak and the
// last ten follow.
TEST_F(ImportGamesTest, EachResultCountsInTheRecordsAsTheBoxGivesIt) {
  // Teams 12, 13, 433 and 444 besides 1 to 4, without players: 12 and 13 lie in two groups of twelve,
  // 433 and 444 in one (the league's divisions of eight above 432 part them).
  for (int team : {12, 13, 433, 444}) {
    TeamRecord t = fixture_league::MakeTeam(1);
    for (int place = 1; place <= 30; ++place) t.Roster[place] = 0;
    base::RecordFile(base::JoinPath(q.folders.LeagueFolder, kTeamFileName), kTeamRecordLength)
        .writeRecord(team, t);
  }
  SaveAsLoaded();
  {
    TeamRecord t = FiledTeam(q, 1);
    t.Streak = -4;
    t.LastTen[1] = "L";
    base::RecordFile(base::JoinPath(q.folders.LeagueFolder, kTeamFileName), kTeamRecordLength)
        .writeRecord(1, t);
    t = FiledTeam(q, 2);
    t.Streak = 7;
    base::RecordFile(base::JoinPath(q.folders.LeagueFolder, kTeamFileName), kTeamRecordLength)
        .writeRecord(2, t);
  }
  ZQLOAD::LoadAllTeams(q);
  struct Case {
    int visitor, home, visitorScore, homeScore, visitorHalf, homeHalf;
    bool overtime, neutralCourts;
    const char* visitorCounted;
    const char* homeCounted;
    int visitorStreak, homeStreak;
  };
  const Case cases[] = {
      {1, 2, 100, 100, 50, 50, true, false, "W DivW ConfW OTW .500+W CloseW 100W Opp100W",
       "L HomeL DivL ConfL OTL .500+L CloseL 100L Opp100L", 1, -1},
      {12, 13, 98, 102, 40, 60, false, false, "L .500+L Half-L Opp100L", "W HomeW .500+W Half+W 100W", -1, 1},
      {433, 444, 110, 104, 60, 50, false, true, "W NeutralW DivW .500+W Half+W 100W Opp100W",
       "L NeutralL DivL .500+L Half-L 100L Opp100L", 1, -1},
      {2, 12, 110, 100, 55, 45, false, false, "W DivW ConfW .500-W 10W Half+W 100W Opp100W",
       "L HomeL DivL ConfL .500-L 10L Half-L 100L Opp100L", 1, -2},
      {433, 1, 95, 90, 45, 45, false, false, "W ConfW .500+W", "L HomeL ConfL .500+L", 2, -1},
  };
  for (const Case& c : cases) {
    q.league.LeagueRules.NeutralCourts = c.neutralCourts ? 1 : 0;
    BoxScoreRecord box = MadeGame(q, c.visitor, c.home, c.visitorScore, c.homeScore);
    box.PeriodScoreTable(1, 1) = static_cast<std::uint8_t>(c.visitorHalf);
    box.PeriodScoreTable(1, 2) = static_cast<std::uint8_t>(c.homeHalf);
    box.HalftimeScores[1] = static_cast<std::uint8_t>(c.visitorHalf);
    box.HalftimeScores[2] = static_cast<std::uint8_t>(c.homeHalf);
    box.OvertimeFlag = c.overtime ? 1 : 0;
    const TeamRecord visitorBefore = FiledTeam(q, c.visitor), homeBefore = FiledTeam(q, c.home);
    WriteGames(exchange(), {box});
    BeginImport(q, root.path(), {"games.ZQX"});
    ASSERT_EQ(promptsOf(q).shown.back().text, "Import Complete!") << c.visitor << " at " << c.home;
    const TeamRecord visitor = FiledTeam(q, c.visitor), home = FiledTeam(q, c.home);
    EXPECT_EQ(Counted(visitorBefore, visitor), c.visitorCounted) << c.visitor << " at " << c.home;
    EXPECT_EQ(Counted(homeBefore, home), c.homeCounted) << c.visitor << " at " << c.home;
    EXPECT_EQ(visitor.Streak, c.visitorStreak) << c.visitor << " at " << c.home;
    EXPECT_EQ(home.Streak, c.homeStreak) << c.visitor << " at " << c.home;
  }
  // The last ten: the latest result first, the earlier ones moved down.
  const TeamRecord first = FiledTeam(q, 1);
  EXPECT_EQ(first.LastTen[1].str() + first.LastTen[2].str() + first.LastTen[3].str(), "LWL");
}

// A game whose booking fails half way leaves the league as it was, and the user is told; its file is
// kept, so that the game can be imported again.
TEST_F(ImportGamesTest, AGameWhoseBookingFailsLeavesTheLeagueAsItWas) {
  BoxScoreRecord box = MadeGame(q, 1, 2, 90, 80);
  box.GameLines(1, 1) = StatLine{};
  box.GameLines(1, 1).Games = 1;
  box.GameLines(1, 1).GamesStarted = 1;
  box.GameLines(1, 1).Minutes = 30;
  box.PlayingTime(1, 1) = 18000;
  WriteGames(exchange(), {box});
  // The box file of the game's results row cannot be written.
  std::filesystem::create_directory(base::JoinPath(q.folders.LeagueFolder, "BOX1.BOX"));
  // The loads of the schedule and the results create their files empty where they are missing.
  ZQLOAD::LoadSchedule(q);
  ZQLOAD::LoadScores(q);
  const auto before = FolderBytes(q.folders.LeagueFolder);
  const TeamRecord visitor = q.league.Teams[1];
  BeginImport(q, root.path(), {"games.ZQX"});
  ASSERT_EQ(promptsOf(q).shown.size(), 2u);
  EXPECT_EQ(promptsOf(q).shown[0].text.rfind("The game could not be imported: ", 0), 0u);
  EXPECT_NE(promptsOf(q).shown[0].text.find("The league files are as they were before the game."),
            std::string::npos);
  EXPECT_EQ(promptsOf(q).shown[1].text, "Import Complete!");
  EXPECT_TRUE(FolderBytes(q.folders.LeagueFolder) == before);
  EXPECT_EQ(q.league.ResultCount, 0);
  EXPECT_EQ(std::memcmp(&q.league.Teams[1], &visitor, sizeof visitor), 0);
  EXPECT_TRUE(std::filesystem::exists(exchange()));
}

// A game that fails the checks is refused alone: the file's other games are booked, and the file is
// deleted all the same. A game with a team numbered 0 ends its file without a word.
TEST_F(ImportGamesTest, AGameThatFailsTheChecksIsRefusedAndTheOthersAreBooked) {
  PlayAndBook(20162);
  ZQLOAD::LoadScores(p);
  const int row = p.league.ResultCount;
  ASSERT_EQ(ZQEXPORTGAMES::WriteExchangeFile(p, {row}, exchange()).ExportedCount, 1);
  const Bytes good = record_bytes::ReadFileBytes(exchange());
  struct Case {
    std::size_t at;
    std::vector<std::uint8_t> bytes;
    const char* why;
  };
  const Case cases[] = {
      {14064, {0xD1, 0x02}, "the visitors' team 721 is not a team of the league"},
      {14066, {1, 0}, "both sides are the same team"},
      {841, {0}, "its date is damaged"},
      {52, {0x21, 0x4E}, "its schedule game 20001 is not a game of the schedule"},
  };
  int booked = row - 1;
  for (const Case& c : cases) {
    Bytes bad = good;
    std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + static_cast<std::ptrdiff_t>(c.at));
    Bytes file = bad;  // the bad game first, then the good one
    file.insert(file.end(), good.begin(), good.end());
    record_bytes::WriteFileBytes(exchange(), file);
    promptsOf(q).shown.clear();
    BeginImport(q, root.path(), {"games.ZQX"});
    ASSERT_EQ(promptsOf(q).shown.size(), 2u) << c.why;
    EXPECT_EQ(promptsOf(q).shown[0].text,
              std::string("Game 1 of the file games.ZQX cannot be imported: ") + c.why + ".");
    EXPECT_EQ(promptsOf(q).shown[0].title, "Game Will Not Be Imported!");
    EXPECT_EQ(promptsOf(q).shown[1].text, "Import Complete!");
    EXPECT_FALSE(std::filesystem::exists(exchange()));
    EXPECT_EQ(q.league.ResultCount, ++booked) << c.why;
  }
  // A record of another game type, and one marked scheduled with no schedule game, are booked.
  Bytes others = good;
  others[51] = 'E';
  Bytes unscheduled = good;
  unscheduled[54] = 'Y';
  others.insert(others.end(), unscheduled.begin(), unscheduled.end());
  record_bytes::WriteFileBytes(exchange(), others);
  promptsOf(q).shown.clear();
  BeginImport(q, root.path(), {"games.ZQX"});
  ASSERT_EQ(promptsOf(q).shown.size(), 1u);
  EXPECT_EQ(promptsOf(q).shown[0].text, "Import Complete!");
  booked += 2;
  EXPECT_EQ(q.league.ResultCount, booked);
  // A line that does not hold the player at its roster place refuses its game the same way.
  Bytes wrongPlayer = good;
  const std::size_t ids = offsetof(BoxScoreFront, PlayerIds);
  std::swap(wrongPlayer[ids], wrongPlayer[ids + 2]);
  std::swap(wrongPlayer[ids + 1], wrongPlayer[ids + 3]);
  wrongPlayer.insert(wrongPlayer.end(), good.begin(), good.end());
  record_bytes::WriteFileBytes(exchange(), wrongPlayer);
  promptsOf(q).shown.clear();
  BeginImport(q, root.path(), {"games.ZQX"});
  EXPECT_EQ(promptsOf(q).shown.at(0).text,
            "Game 1 of the file games.ZQX cannot be imported: the visitors' line 1 is not the player at that "
            "place of the team's roster.");
  EXPECT_EQ(q.league.ResultCount, ++booked);
  // Team 0: the game before it is booked, the one after it is not, and nothing is said of it.
  Bytes teamZero = good;
  teamZero[14066] = teamZero[14067] = 0;
  Bytes file = good;
  file.insert(file.end(), teamZero.begin(), teamZero.end());
  file.insert(file.end(), good.begin(), good.end());
  record_bytes::WriteFileBytes(exchange(), file);
  promptsOf(q).shown.clear();
  BeginImport(q, root.path(), {"games.ZQX"});
  ASSERT_EQ(promptsOf(q).shown.size(), 1u);
  EXPECT_EQ(promptsOf(q).shown[0].text, "Import Complete!");
  EXPECT_FALSE(std::filesystem::exists(exchange()));
  EXPECT_EQ(q.league.ResultCount, ++booked);
}

// A file too short to hold a game holds none and is passed over without a word; every marked file is
// deleted, and the import ends with "Import Complete!" whatever it found, a marked file no longer
// there included.
TEST_F(ImportGamesTest, EveryMarkedFileIsDeletedAndTheImportEndsComplete) {
  PlayAndBook(20163);
  ZQLOAD::LoadScores(p);
  const int row = p.league.ResultCount;
  ASSERT_EQ(ZQEXPORTGAMES::WriteExchangeFile(p, {row}, exchange()).ExportedCount, 1);
  const std::string shortFile = root.file("short.ZQX"), tiny = root.file("tiny.ZQX");
  record_bytes::WriteFileBytes(shortFile, Bytes(4999, 7));
  record_bytes::WriteFileBytes(tiny, Bytes(1, 7));

  BeginImport(q, root.path(), {"short.ZQX", "games.ZQX", "tiny.ZQX"});
  ASSERT_EQ(promptsOf(q).shown.size(), 1u);
  EXPECT_EQ(promptsOf(q).shown[0].text, "Import Complete!");
  EXPECT_EQ(promptsOf(q).shown[0].title, "Import Complete!");
  for (const std::string& file : {shortFile, tiny, exchange()}) EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(q.league.ResultCount, row);

  promptsOf(q).shown.clear();
  BeginImport(q, root.path(), {"gone.ZQX"});
  ASSERT_EQ(promptsOf(q).shown.size(), 1u);
  EXPECT_EQ(promptsOf(q).shown[0].text, "Import Complete!");
}

// An imported playoff game books its series in the importing copy, with the date it was played on as
// the date of its game in the series and of the series' latest game; the win that decides the series
// puts its winner into the next series of the bracket. Its players' series lines start with it; it
// enters the top-40 lists but no record book or leader list.
TEST_F(ImportGamesTest, APlayoffGameBooksItsSeriesWithTheDateItWasPlayedOn) {
  for (Program* x : {&p, &q}) {
    PlayoffRecord& r = x->sideFiles.Playoffs.at(1);
    r.SeriesLength[1] = x == &q ? 1 : 4;
    r.HomeTeams(1, 1) = 2;
    r.AwayTeams(1, 1) = 1;
    ZQLOAD::SavePlayoffs(*x);
  }
  p.session.flags.PlayoffMode = true;
  p.sideFiles.PlayoffGame = 1;
  p.session.game.PlayoffSeries = 1;
  p.session.game.PlayoffRound = 1;
  p.session.game.SeriesGameNumber = 1;
  PlayAndBook(20164);
  ZQLOAD::LoadScores(p);
  ASSERT_EQ(ZQEXPORTGAMES::WriteExchangeFile(p, {p.league.ResultCount}, exchange()).ExportedCount, 1);
  const BoxScoreRecord box = DecodeBoxRecord(record_bytes::ReadFileBytes(exchange()));
  // The league's record book as a save leaves it.
  q.sideFiles.RecordsFolder = q.folders.LeagueFolder;
  ZQLOAD::LoadRecordBook(q);
  ZQLOAD::SaveRecordBook(q);
  const Bytes leaders = File(q, kLeadersFileName), book = File(q, kRecordBookFileName);

  BeginImport(q, root.path(), {"games.ZQX"});
  ASSERT_FALSE(promptsOf(q).shown.empty());
  EXPECT_EQ(promptsOf(q).shown.back().text, "Import Complete!");
  ZQLOAD::LoadPlayoffs(q);
  const PlayoffRecord& r = q.sideFiles.Playoffs.at(1);
  EXPECT_EQ(r.HomeWins(1, 1) + r.AwayWins(1, 1), 1);
  EXPECT_EQ(r.GameResults(1, 1, 1).trimmed(),
            FiledTeam(q, 1).Abbreviation.trimmed() + " " + std::to_string(box.FinalScore[1]) + " " +
                FiledTeam(q, 2).Abbreviation.trimmed() + " " + std::to_string(box.FinalScore[2]));
  EXPECT_EQ(r.GameMonths(1, 1, 1), 5);  // January
  EXPECT_EQ(r.GameDays(1, 1, 1), 12);
  EXPECT_EQ(r.LastGameMonth(1, 1), 5);
  EXPECT_EQ(r.LastGameDay(1, 1), 12);
  // As the booking saved it: the winner in the empty first place of series 9.
  PlayoffRecord saved{};
  base::RecordFile(base::JoinPath(q.folders.LeagueFolder, kPlayoffFileName), kPlayoffRecordLength)
      .readRecord(1, saved);
  const int winner = box.FinalScore[2] > box.FinalScore[1] ? 2 : 1;
  EXPECT_EQ(saved.HomeTeams(1, 9), winner);
  EXPECT_EQ(saved.AwayTeams(1, 9), 0);
  EXPECT_EQ(+FiledPlayer(q, fixture_league::PlayerId(1, 1)).PlayoffTotals.Games, 1);
  EXPECT_EQ(File(q, kLeadersFileName), leaders);
  EXPECT_EQ(File(q, kRecordBookFileName), book);
  EXPECT_FALSE(File(q, kTop40FileName).empty());
}

// A listed exchange file replaced by a pipe before the import opens it is refused at once (a pipe with
// no writer would keep the import waiting for ever) and kept; the league's files stay as they were.
TEST_F(ImportGamesTest, AFileThatIsNoLongerARegularFileIsRefusedWithoutWaiting) {
  PlayAndBook(20165);
  ZQLOAD::LoadScores(p);
  ASSERT_EQ(ZQEXPORTGAMES::WriteExchangeFile(p, {p.league.ResultCount}, exchange()).ExportedCount, 1);
  ASSERT_EQ(ListExchangeFiles(root.path()).size(), 1u);
  std::filesystem::remove(exchange());
  ASSERT_EQ(::mkfifo(exchange().c_str(), 0600), 0);
  // The loads of the schedule and the results create their files empty where they are missing.
  ZQLOAD::LoadSchedule(q);
  ZQLOAD::LoadScores(q);
  const auto before = FolderBytes(q.folders.LeagueFolder);

  const testsupport::ChildResult r = testsupport::RunInChild([&] {
    ::alarm(60);  // a guard only: the import must not wait on the pipe
    BeginImport(q, root.path(), {"games.ZQX"});
    std::vector<std::string> texts;
    for (const auto& shown : promptsOf(q).shown) texts.push_back(shown.text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "The file games.ZQX cannot be imported: it is not a regular file. It is kept, and "
                         "none of its games is imported.",
                         "Import Complete!"}));
    EXPECT_TRUE(std::filesystem::is_fifo(exchange()));
    EXPECT_TRUE(FolderBytes(q.folders.LeagueFolder) == before);
  });
  EXPECT_TRUE(r.Succeeded()) << "signal " << r.signal;
  for (const std::string& failure : r.failures) ADD_FAILURE() << failure;
}

// A game already counted in its playoff series, one whose schedule entry is played and one whose entry
// names other teams are refused with the critical-error icon; nothing of them is booked.
TEST_F(ImportGamesTest, RefusedGamesAreToldWithTheCriticalIcon) {
  const auto entry = [](int visitor, int home, int month, int day, const char* status) {
    ScheduleGameRecord e{};
    e.Teams[1] = static_cast<std::int16_t>(visitor);
    e.Teams[2] = static_cast<std::int16_t>(home);
    e.Month = static_cast<std::uint8_t>(month);
    e.Day = static_cast<std::uint8_t>(day);
    e.Status = status;
    return e;
  };
  q.league.Schedule[1] = entry(1, 2, 1, 12, "P");
  q.league.Schedule[2] = entry(2, 1, 1, 12, "P");
  q.league.Schedule[3] = entry(2, 1, 2, 3, "U");
  q.league.ScheduleCount = 3;
  ZQLOAD::SaveSchedule(q);
  PlayoffRecord& playoffs = q.sideFiles.Playoffs.at(1);
  playoffs.HomeTeams(1, 1) = 2;
  playoffs.AwayTeams(1, 1) = 1;
  playoffs.AwayWins(1, 1) = 1;
  ZQLOAD::SavePlayoffs(q);
  std::vector<BoxScoreRecord> games;
  for (int g = 1; g <= 3; ++g) {
    games.push_back(MadeGame(q, 1, 2, 90, 80));
    games.back().ScheduledFlag = "Y";
    games.back().GameNumber = static_cast<std::int16_t>(g);
  }
  BoxScoreRecord playoff = MadeGame(q, 1, 2, 90, 80);
  playoff.PlayoffFlag = "Y";
  playoff.PlayoffBracketNumber = 1;
  playoff.SeriesIndex = 1;
  playoff.PlayoffRoundNumber = 1;
  playoff.SeriesGame = 1;
  games.push_back(playoff);
  WriteGames(exchange(), games);

  BeginImport(q, root.path(), {"games.ZQX"});
  const std::string a = q.league.Teams[1].City.trimmed(), b = q.league.Teams[2].City.trimmed();
  const std::string refused = "Game Will Not Be Imported!";
  const struct {
    std::string text, title;
  } expected[] = {
      {"Game Already Played:  January 12, " + a + " @ " + b, refused},
      {"Game Mismatch!\rMaster Schedule: " + b + " @ " + a + "\rImport Game: " + a + " @ " + b +
           "\rGame ID:  2",
       refused},
      {"Teams for the game to be imported do not match the schedule!\rSchedule: February 3, " + b + " @ " +
           a + "\rImport: January 12, " + a + " @ " + b,
       refused},
      {"Unable to import! This game has already been played! Game 1: " + a + " @ " + b, ""},
  };
  ASSERT_EQ(promptsOf(q).shown.size(), std::size(expected) + 1);
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(promptsOf(q).shown[i].kind, "messagestop") << i;
    EXPECT_EQ(promptsOf(q).shown[i].text, expected[i].text) << i;
    EXPECT_EQ(promptsOf(q).shown[i].title, expected[i].title) << i;
  }
  EXPECT_EQ(promptsOf(q).shown.back().text, "Import Complete!");
  EXPECT_EQ(q.league.ResultCount, 0);
}

// The records folder and the schedule are set before the marks are looked at.
TEST_F(ImportGamesTest, NothingMarkedIsTold) {
  q.league.Schedule[1].Teams[1] = 1;
  q.league.Schedule[1].Teams[2] = 2;
  q.league.Schedule[1].Month = 1;
  q.league.Schedule[1].Day = 5;
  q.league.ScheduleCount = 1;
  ZQLOAD::SaveSchedule(q);
  q.league.ScheduleCount = 0;
  q.sideFiles.RecordsFolder.clear();
  BeginImport(q, root.path(), {});
  EXPECT_EQ(q.league.ScheduleCount, 1);
  EXPECT_EQ(q.sideFiles.RecordsFolder, q.folders.LeagueFolder);
  ASSERT_EQ(promptsOf(q).shown.size(), 1u);
  EXPECT_EQ(promptsOf(q).shown[0].text, "There are no games marked for import!");
  EXPECT_EQ(promptsOf(q).shown[0].title, "There are no games marked for import!");
}

TEST(ImportListing, FilesHoldingTheExtensionAreListedWithTheirGamesFromHalfASlot) {
  testsupport::TempFolder folder;
  record_bytes::WriteFileBytes(folder.file("b.zqx"), Bytes(30000));
  record_bytes::WriteFileBytes(folder.file("a.ZQX.old"), Bytes(29999));
  record_bytes::WriteFileBytes(folder.file("c.txt"), Bytes(20000));
  const std::vector<ListedFile> files = ListExchangeFiles(folder.path());
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].Name, "a.ZQX.old");
  EXPECT_EQ(files[0].Games, 1);
  EXPECT_EQ(files[1].Name, "b.zqx");
  EXPECT_EQ(files[1].Games, 2);
}

}  // namespace
