#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/game_tools.h"
#include "engine/possession/run_play.h"
#include "postgame/process_finished_game.h"
#include "program/offense_call.h"
#include "storage/report_output/report_kind.h"
#include "support/fixture_league.h"
#include "support/play_codes.h"
#include "support/recording_presentation.h"

namespace {

using fixture_league::FixtureLeagueTest;
using fixture_league::kPlayersPerTeam;

// What a finished game leaves in a side's box: the score and the sums of its players' game lines.
struct SideBox {
  int score = 0;
  int playerPoints = 0;
  int fieldGoals = 0, threes = 0, freeThrows = 0;
  int tenths = 0;  // time on court, tenths of a second
};

std::array<SideBox, 3> PlayComputerGame(Program& p) {
  p.session.flags.GameType = GameType::Exhibition;
  fixture_league::PlayLoadedComputerGame(p);
  std::array<SideBox, 3> box{};
  for (Side side : kSides) {
    SideBox& b = box[static_cast<std::size_t>(SideNumber(side))];
    b.score = p.session.game.Score[side];
    for (int place = 1; place <= kPlayersPerTeam; ++place) {
      const StatLine line = p.teamSlots.Player(side, place).Stats[kGameSet];
      b.playerPoints += line.Points();
      b.fieldGoals += line.FieldGoalsMade;
      b.threes += line.ThreesMade;
      b.freeThrows += line.FreeThrowsMade;
      b.tenths += p.session.game.PlayingTime[side][static_cast<std::size_t>(place)];
    }
  }
  return box;
}

// Opens a second copy of the fixture league on `q`, in a folder of `root`.
void OpenFixtureLeagueIn(Program& q, const testsupport::TempFolder& root) {
  const std::string league = base::JoinPath(root.path(), "Fixture League");
  std::filesystem::create_directories(league);
  fixture_league::OpenFixtureLeague(q, testsupport::DataDir(), league);
}

TEST_F(FixtureLeagueTest, AComputerGameOfRealPossessionStepsRunsToTheFinalBuzzerInOneCall) {
  p.rng.seed(20161);
  const auto drawsBefore = p.rng.draws();
  const auto box = PlayComputerGame(p);
  EXPECT_TRUE(p.session.game.GameOver);
  EXPECT_TRUE(p.session.game.PostGameDone);
  EXPECT_GE(p.session.game.Period, 4);
  EXPECT_NE(box[1].score, box[2].score) << "a game ends with a winner";
  EXPECT_GT(p.rng.draws() - drawsBefore, 1000u);
  EXPECT_GT(p.session.log.EventLogCount, 150);
  for (int side = 1; side <= 2; ++side) {
    const SideBox& b = box[side];
    EXPECT_GT(b.score, 50) << side;
    EXPECT_EQ(b.score, b.playerPoints) << side;
    EXPECT_EQ(b.score, 2 * b.fieldGoals + b.threes + b.freeThrows) << side;
    // Five on court for the whole game: 240 minutes in regulation and 25 more each overtime, within a
    // second.
    const int gameMinutes = 48 + 5 * (p.session.game.Period - 4);
    EXPECT_NEAR(b.tenths, 5 * gameMinutes * 600, 10) << side;
  }
}

TEST_F(FixtureLeagueTest, LineupsChangeAtDeadBallsAndNewPeriodsNeverAfterABasketOrASteal) {
  p.rng.seed(4242);
  int steps = 0, changes = 0;
  std::vector<PlayResult> live;
  p.session.flow.RunPlayStep = [&](Program& q) {
    const auto before = q.session.game.OnCourt;
    const int period = q.session.game.Period;
    ZQPLAYBYPLAY::RunPlay(q);
    ++steps;
    if (q.session.game.OnCourt == before) return;
    ++changes;
    // A basket, a steal or a rebound in play keeps the fives unless the step started a new period.
    const PlayResult& result = q.session.game.PlayResult;
    const bool inPlay = result == PlayResult::Made || result == PlayResult::Made3 ||
                        result == PlayResult::Steal ||
                        ((result == PlayResult::DefensiveRebound || result == PlayResult::OffensiveRebound) &&
                         q.session.game.Situation != Situation::DeadBallDefense);
    // A tip-in of a missed last free throw keeps the free throw's call, at which the sides may change.
    const bool lastFreeThrow = MayEndFreeThrows(q.session.game.OffenseCall);
    if (inPlay && !lastFreeThrow && q.session.game.Period == period) live.push_back(result);
  };
  PlayComputerGame(p);
  EXPECT_TRUE(p.session.game.GameOver);
  EXPECT_GT(steps, 150);
  EXPECT_GT(changes, 10) << "players come and go during a game";
  EXPECT_LT(changes, steps / 2) << "lineups are not looked at after every play";
  EXPECT_TRUE(live.empty()) << PlayResultCode(live.front());
}

TEST_F(FixtureLeagueTest, TheSameSeedPlaysTheSameGame) {
  p.rng.seed(7);
  const auto first = PlayComputerGame(p);
  const int firstEvents = p.session.log.EventLogCount;

  Program again;
  testsupport::TempFolder otherRoot;
  OpenFixtureLeagueIn(again, otherRoot);
  again.rng.seed(7);
  const auto second = PlayComputerGame(again);
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(first[side].score, second[side].score);
    EXPECT_EQ(first[side].fieldGoals, second[side].fieldGoals);
  }
  EXPECT_EQ(firstEvents, again.session.log.EventLogCount);
}

// A game begun after another (a fresh session, both teams loaded again) plays as the same seeded game
// does as the first of a program: nothing of the last game's session reaches it, not the booking's
// on-court shot counts that its box file stores nor the last game's ball handler and final horn.
TEST_F(FixtureLeagueTest, AGameBegunAfterAnotherPlaysAsTheFirstGameOfAProgram) {
  auto playSeeded = [](Program& q, std::uint32_t seed) {
    ZQGAMETOOLS::NewGameSession(q);
    q.rng.seed(seed);
    q.session.game.FastMode = 1;
    fixture_league::LoadIntoSlot(q, 1, TeamSlot{1});
    fixture_league::LoadIntoSlot(q, 2, TeamSlot{2});
    const auto box = PlayComputerGame(q);
    int onCourtShots = 0, onCourtMisses = 0;
    for (Side side : kSides) {
      for (int place = 1; place <= kPlayersPerTeam; ++place) {
        onCourtShots += q.session.booking.GameOnCourtFGA[side][static_cast<std::size_t>(place)];
        onCourtMisses += q.session.booking.GameOnCourtMisses[side][static_cast<std::size_t>(place)];
      }
    }
    return std::array<int, 6>{box[1].score, box[2].score, box[1].tenths, q.session.log.EventLogCount,
                              onCourtShots, onCourtMisses};
  };
  playSeeded(p, 3);
  const auto second = playSeeded(p, 7);

  Program first;
  testsupport::TempFolder otherRoot;
  OpenFixtureLeagueIn(first, otherRoot);
  EXPECT_EQ(playSeeded(first, 7), second);
}

// A game whose end runs the caller's own finish in place of the booking plays as the booked game of its
// seed; the finish runs once, and its answer says whether the game counts as booked.
TEST_F(FixtureLeagueTest, AGameEndsThroughTheCallersOwnFinishInPlaceOfTheBooking) {
  auto playSeeded = [this](std::function<bool(Program&)> finish) {
    ZQGAMETOOLS::NewGameSession(p);
    p.rng.seed(7);
    p.session.game.FastMode = 1;
    p.session.flow.FinishGame = std::move(finish);
    fixture_league::LoadIntoSlot(p, 1, TeamSlot{1});
    fixture_league::LoadIntoSlot(p, 2, TeamSlot{2});
    p.reports.ReportType = ReportKind::None;
    const auto box = PlayComputerGame(p);
    return std::array<int, 3>{box[1].score, box[2].score, p.session.log.EventLogCount};
  };
  const auto booked = playSeeded(nullptr);
  EXPECT_TRUE(p.session.game.PostGameDone);
  EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "BOXSCORE")
      << "the booking writes the box score's report";
  for (const bool answer : {true, false}) {
    int finishes = 0;
    const auto played = playSeeded([&finishes, answer](Program&) {
      ++finishes;
      return answer;
    });
    EXPECT_EQ(played, booked) << answer;
    EXPECT_EQ(finishes, 1) << answer;
    EXPECT_TRUE(p.session.game.GameOver) << answer;
    EXPECT_EQ(p.session.game.PostGameDone, answer);
    EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "") << answer;
  }
}

// A new session after a played game holds what a fresh one holds, the game's values cleared, and keeps
// only what outlives a game: the playoff mode, the shown end, the step the loop runs and the game's
// finish.
TEST_F(FixtureLeagueTest, ANewSessionAfterAGameHoldsAFreshSessionsValuesButTheCarriedOnes) {
  int steps = 0;
  const auto countedStep = [&steps](Program& q) {
    ++steps;
    ZQPLAYBYPLAY::RunPlay(q);
  };
  p.session.flow.RunPlayStep = countedStep;
  const auto ownFinish = [](Program& q) { return ZQGAMEDONEMODULE::ProcessFinishedGame(q); };
  p.session.flow.FinishGame = ownFinish;
  p.session.flags.PlayoffMode = true;
  p.session.flow.EndShown = true;
  p.rng.seed(5);
  PlayComputerGame(p);
  ASSERT_TRUE(p.session.game.GameOver);
  ASSERT_GT(steps, 100);
  ASSERT_GT(p.session.log.EventLogCount, 100);
  ASSERT_GT(p.session.log.ScoringPlayCount, 50);
  // The last entries too, as a resumed or a peer's game writes an entry where its count stands.
  p.session.log.EventLog.back().ResultCode.set("2");
  p.session.log.ScoringPlays.back().Scorer = 9;
  const EventLogEntry* logStorage = p.session.log.EventLog.data();
  ZQGAMETOOLS::NewGameSession(p);
  const auto fresh = std::make_unique<GameSession>();
  const GameSession& now = p.session;
  // The log's tables hold the fresh bytes from first entry to last, in the storage they had.
  auto sameBytes = [](const auto& table, const auto& freshTable) {
    return table.size() == freshTable.size() &&
           std::memcmp(table.data(), freshTable.data(), table.size() * sizeof(table[0])) == 0;
  };
  EXPECT_TRUE(sameBytes(now.log.EventLog, fresh->log.EventLog));
  EXPECT_TRUE(sameBytes(now.log.ScoringPlays, fresh->log.ScoringPlays));
  EXPECT_EQ(now.log.EventLog.data(), logStorage);
  EXPECT_EQ(now.game.Score, fresh->game.Score);
  EXPECT_EQ(now.game.Period, fresh->game.Period);
  EXPECT_EQ(now.game.GameOver, fresh->game.GameOver);
  EXPECT_EQ(now.game.PlayingTime, fresh->game.PlayingTime);
  EXPECT_EQ(now.game.OnCourt, fresh->game.OnCourt);
  EXPECT_EQ(now.log.EventLogCount, fresh->log.EventLogCount);
  EXPECT_EQ(now.log.ScoringPlayCount, fresh->log.ScoringPlayCount);
  EXPECT_EQ(now.narration.SideName, fresh->narration.SideName);
  EXPECT_EQ(now.narration.PbpLineCount, fresh->narration.PbpLineCount);
  EXPECT_EQ(now.possession.PersonalFouls, fresh->possession.PersonalFouls);
  EXPECT_EQ(now.possession.PlayCallCounts, fresh->possession.PlayCallCounts);
  EXPECT_EQ(now.booking.GameOnCourtFGA, fresh->booking.GameOnCourtFGA);
  EXPECT_EQ(now.flow.StintCourtTime, fresh->flow.StintCourtTime);
  EXPECT_TRUE(now.flags.PlayoffMode);
  EXPECT_TRUE(now.flow.EndShown);
  EXPECT_NE(now.flow.RunPlayStep.target<decltype(countedStep)>(), nullptr);
  EXPECT_NE(now.flow.FinishGame.target<decltype(ownFinish)>(), nullptr);
}

// A new session empties the last game's texts and lists but keeps their storage, so that the next
// game's steps write into it without allocating it again.
TEST(NewGameSessionTest, ANewSessionKeepsTheStorageOfTheLastGamesTextsAndLists) {
  auto p = std::make_unique<Program>();
  std::string& line = p->session.narration.PbpLines[1];
  line.assign(200, 'x');
  std::vector<std::string>& names = p->session.coach.SingleNames;
  names.assign(40, "Name");
  const std::size_t lineStorage = line.capacity(), namesStorage = names.capacity();
  ZQGAMETOOLS::NewGameSession(*p);
  EXPECT_TRUE(line.empty());
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(line.capacity(), lineStorage);
  EXPECT_EQ(names.capacity(), namesStorage);
}

// The calibration totals of the shots and rebounds and the maker's test panel outlive a game: the
// next game counts on from the last one's totals.
TEST_F(FixtureLeagueTest, TheCalibrationTotalsGrowOverTheGamesOfAProgram) {
  auto play = [this](std::uint32_t seed) {
    ZQGAMETOOLS::NewGameSession(p);
    p.rng.seed(seed);
    p.session.game.FastMode = 1;
    fixture_league::LoadIntoSlot(p, 1, TeamSlot{1});
    fixture_league::LoadIntoSlot(p, 2, TeamSlot{2});
    PlayComputerGame(p);
  };
  auto rebounds = [this] {
    const auto& t = p.session.coach.ReboundStateTally;
    return t[1] + t[2] + t[3];
  };
  EXPECT_TRUE(p.session.possession.TestToolsFrameVisible);
  EXPECT_EQ(p.session.possession.DefenseRatingsCheck, 1);
  play(3);
  const int shots = p.session.possession.CalibrationShotCount, offRebounds = rebounds();
  const double share = p.session.possession.CalibrationShareSums[3];
  ASSERT_GT(shots, 0);
  ASSERT_GT(offRebounds, 0);
  p.session.possession.DefenseRatingsCheck = 0;
  play(7);
  EXPECT_GT(p.session.possession.CalibrationShotCount, shots + 50);
  EXPECT_GT(rebounds(), offRebounds);
  EXPECT_GT(p.session.possession.CalibrationShareSums[3], share);
  EXPECT_EQ(p.session.possession.DefenseRatingsCheck, 0);
}

// Games started of a side's game lines: one for each of the five on court at the opening tip.
int GamesStarted(Program& p, Side side) {
  int started = 0;
  for (int place = 1; place <= kPlayersPerTeam; ++place)
    started += p.teamSlots.Player(side, place).Stats[kGameSet].GamesStarted;
  return started;
}

TEST_F(FixtureLeagueTest, EveryGameOfAProgramBooksFiveStartersASide) {
  p.rng.seed(11);
  for (int game = 1; game <= 2; ++game) {
    PlayComputerGame(p);
    ASSERT_TRUE(p.session.game.PostGameDone) << game;
    EXPECT_EQ(GamesStarted(p, Side::Visitor), 5) << game;
    EXPECT_EQ(GamesStarted(p, Side::Home), 5) << game;
  }
}

// Every turnover of a side is counted once: charged to one player, or to the side as a team
// turnover. Each game counts its own, from zero at the opening tip.
TEST_F(FixtureLeagueTest, ASidesTurnoversAreItsPlayersAndItsTeamTurnoversGameAfterGame) {
  p.rng.seed(13);
  for (int game = 1; game <= 2; ++game) {
    PlayComputerGame(p);
    for (Side side : kSides) {
      int players = 0;
      for (int place = 1; place <= kPlayersPerTeam; ++place) {
        players += p.teamSlots.Player(side, place).Stats[kGameSet].Turnovers;
      }
      EXPECT_GT(players, 5) << game << " " << SideNumber(side);
      EXPECT_EQ(p.session.booking.SideTurnovers[side], players + p.session.booking.TeamTurnovers[side])
          << game << " " << SideNumber(side);
    }
  }
}

// Only a watched or coached game is saved for resuming: a computer game in fast mode writes none of the
// resume files.
TEST_F(FixtureLeagueTest, AComputerGameInFastModeLeavesNoResumeFiles) {
  p.rng.seed(5);
  PlayComputerGame(p);
  ASSERT_TRUE(p.session.game.GameOver);
  for (const auto& entry : std::filesystem::directory_iterator(p.folders.LeagueFolder)) {
    const std::string ext = entry.path().extension().string();
    EXPECT_TRUE(ext != ".Ha2" && ext != ".Ha3" && ext != ".ZAZ") << entry.path();
  }
}

TEST_F(FixtureLeagueTest, TheEventLogListsOnlyEntriesOfThisGame) {
  // What an earlier game left in the log, beyond its count as well, never shows in this game's entries.
  for (EventLogEntry& e : p.session.log.EventLog) std::memset(&e, 0x7F, sizeof e);
  p.session.log.EventLogCount = GameLog::kEventLogEntries;
  p.rng.seed(3);
  PlayComputerGame(p);
  ASSERT_GT(p.session.log.EventLogCount, 150);
  for (int i = 1; i <= p.session.log.EventLogCount; ++i) {
    const auto* bytes =
        reinterpret_cast<const unsigned char*>(&p.session.log.EventLog[static_cast<std::size_t>(i)]);
    for (std::size_t k = 0; k < sizeof(EventLogEntry); ++k) ASSERT_NE(bytes[k], 0x7F) << i << " " << k;
  }
}

// The clock keeps the sides' active places for the game: after every step they are the places whose
// player is on the slot's team and not inactive, also after a bench player is made inactive in the game,
// and a game that reads the roster afresh at every step plays the same.
TEST_F(FixtureLeagueTest, TheKeptActivePlacesPlayAsAScanOfTheRosterAtEveryStep) {
  // At the 60th step the first bench player of the visitors sits out the rest of the game.
  auto benchOne = [](Program& q, int& steps) {
    if (++steps != 60) return;
    for (int place = 1; place <= 30; ++place) {
      bool onCourt = false;
      for (int slot = 1; slot <= 5; ++slot)
        onCourt = onCourt || q.session.game.OnCourt[Side::Visitor][slot] == place;
      if (onCourt ||
          q.teamSlots.Player(Side::Visitor, place).TeamNumber != q.teamSlots.SlotTeam[Side::Visitor])
        continue;
      q.teamSlots.PlayerInactive[Side::Visitor][static_cast<std::size_t>(place)] = 1;
      return;
    }
  };
  int keptSteps = 0;
  std::uint32_t worstDifference = 0;
  p.session.flow.RunPlayStep = [&](Program& q) {
    benchOne(q, keptSteps);
    ZQPLAYBYPLAY::RunPlay(q);
    for (Side side : kSides) {
      const FlowState::SidePlaces& kept = q.session.flow.ActivePlaces[side];
      if (!kept.known) continue;
      std::uint32_t scan = 0;
      for (int place = 1; place <= 30; ++place) {
        if (q.teamSlots.Player(side, place).TeamNumber == q.teamSlots.SlotTeam[side] &&
            kept.inactive[static_cast<std::size_t>(place)] == 0)
          scan |= 1u << place;
      }
      worstDifference |= kept.active ^ scan;
    }
  };
  p.rng.seed(31);
  const auto kept = PlayComputerGame(p);
  EXPECT_GT(keptSteps, 60);
  EXPECT_EQ(worstDifference, 0u);
  EXPECT_NE(p.session.flow.ActivePlaces[Side::Visitor].active, 0u);

  Program again;
  testsupport::TempFolder otherRoot;
  OpenFixtureLeagueIn(again, otherRoot);
  int scannedSteps = 0;
  again.session.flow.RunPlayStep = [&](Program& q) {
    benchOne(q, scannedSteps);
    q.session.flow.ActivePlaces = {};
    ZQPLAYBYPLAY::RunPlay(q);
  };
  again.rng.seed(31);
  const auto scanned = PlayComputerGame(again);
  for (Side side : kSides) {
    const std::size_t S = static_cast<std::size_t>(SideNumber(side));
    EXPECT_EQ(kept[S].score, scanned[S].score) << S;
    EXPECT_EQ(kept[S].tenths, scanned[S].tenths) << S;
    EXPECT_EQ(p.session.game.Energy[side], again.session.game.Energy[side]) << S;
    EXPECT_EQ(p.session.flow.StintBenchTime[side], again.session.flow.StintBenchTime[side]) << S;
  }
  EXPECT_EQ(p.session.log.EventLogCount, again.session.log.EventLogCount);
  EXPECT_EQ(p.rng.draws(), again.rng.draws());
}

// A text in the game screen's test field that is no result code is the play's result as it stands: the
// event log and the box record saved for resuming hold it, and the game goes on to its final buzzer.
TEST_F(FixtureLeagueTest, ATestFieldTextThatIsNoResultCodeIsThePlaysResultAndTheGameGoesOn) {
  testsupport::Record(p);
  p.rng.seed(20161);
  p.session.flags.GameType = GameType::Exhibition;
  p.session.screen.TestFrameVisible = true;
  p.session.screen.FakeResultsText = " xyz ";
  int steps = 0, logged = 0, boxed = 0;
  p.session.flow.RunPlayStep = [&](Program& q) {
    ZQPLAYBYPLAY::RunPlay(q);
    ++steps;
    if (q.session.log.CurrentEvent().ResultCode.rtrimmed() == "XYZ") ++logged;
    if (std::string(q.session.box.BoxScores.PlayResult.bytes, 20) == "XYZ" + std::string(17, ' ')) ++boxed;
  };
  p.session.game.FastMode = 1;
  ZQGAMETOOLS::SetupGame(p);
  for (Side side : kSides) {
    for (int slot = 1; slot <= 5; ++slot) p.session.game.OnCourt[side][slot] = slot;
  }
  p.session.game.FastMode = 0;
  ZQGAMETOOLS::StartGame(p);
  EXPECT_TRUE(p.session.game.GameOver);
  EXPECT_TRUE(p.session.game.PostGameDone);
  EXPECT_GT(logged, steps / 2);
  EXPECT_GT(boxed, steps / 2);
}

}  // namespace
