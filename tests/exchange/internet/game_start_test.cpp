#include "exchange/internet/game_start.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/index.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "engine/flow/game_tools.h"
#include "exchange/internet/head_to_head.h"
#include "program/program.h"
#include "storage/records/player_record.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"

namespace {

using base::Ix;
using record_bytes::Bytes;
using record_bytes::I16;
using record_bytes::I32;

// Collects what a connection writes, and hands it bytes as a socket would.
class BufferChannel : public ZQINTERNET::ByteChannel {
 public:
  std::size_t Available() const override { return in.size(); }
  std::string Read(std::size_t most) override {
    std::string taken = in.substr(0, most);
    in.erase(0, taken.size());
    return taken;
  }
  void Write(std::string_view bytes) override { out.append(bytes); }
  void Close() override { closed = true; }
  std::string in, out;
  bool closed = false;
};

class GameStartTest : public fixture_league::FixtureLeagueTest {
 protected:
  GameStartTest() {
    const std::string league = base::JoinPath(root.path(), "Client League");
    std::filesystem::create_directories(league);
    fixture_league::OpenFixtureLeague(client, OwnProgramFolder("Client Program"), league, 3, 4);
    GameState& g = p.session.game;
    g.CurrentMonthOrder = 5;
    g.CurrentMonth = 1;
    g.CurrentDay = 15;
    g.CurrentYear = 2017;
    g.Situation = Situation::JumpBall;
    g.ShotClock = 240;
    g.GameClock = 11;  // the payload carries a full period whatever the clock shows
    g.Period = 3;
    p.teamSlots.MinutesTarget[Side::Home][3] = 1234;
    p.teamSlots.RestTarget[Side::Visitor][30] = 600;
    g.DefenseMatchups[Side::Visitor][2] = 4;
    g.TimeoutsLeft[Side::Home] = 7;
    p.session.flow.StartingLineup[Side::Home][5] = 12;
    g.OnCourt[Side::Visitor][1] = 3;
    p.league.LeagueRules.DisqualificationLevel = 6;
    p.league.LeagueRules.ThreePointShot = 1;
    client.league.LeagueRules.DisqualificationLevel = 0;
    client.league.LeagueRules.ThreePointShot = 0;
  }
  static Bytes BytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }
  // The client side's connection, accepted, fed the host's four messages.
  void Deliver(const std::string& messages) {
    client.exchange.NetClientSide = true;
    channel.in = messages;
    connection.DataArrived();
  }
  std::string StartMessages() {
    ZQINTERNET::Connection host(p, ZQINTERNET::Role::Host, hostChannel, hostEvents);
    host.Attach();
    ZQINTSENDDATA::SendGameStart(p);
    return hostChannel.out;
  }

  Program client;
  BufferChannel channel, hostChannel;
  ZQINTERNET::ConnectionEvents events, hostEvents;
  ZQINTERNET::Connection connection{client, ZQINTERNET::Role::Client, channel, events};
};

TEST_F(GameStartTest, TheGameDataPayloadHoldsEachFieldAtItsOffset) {
  ZQINTCHOOSETEAM::TeamCommand_Click(p, Side::Visitor);
  const Bytes b = BytesOf(ZQINTSENDDATA::GameDataPayload(p));
  ASSERT_EQ(b.size(), 1000u);
  EXPECT_EQ(I16(b, 0), p.teamSlots.SlotTeam[Side::Visitor]);
  EXPECT_EQ(I16(b, 2), p.teamSlots.SlotTeam[Side::Home]);
  EXPECT_EQ(b[4], 1);
  EXPECT_EQ(b[5], 2);
  EXPECT_EQ(b[6], 5);
  EXPECT_EQ(b[7], 1);
  EXPECT_EQ(b[8], 15);
  EXPECT_EQ(I16(b, 9), 2017);
  EXPECT_EQ(b[11], 2);
  EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 32), "JUMPBALL            ");
  EXPECT_EQ(b[32], 1);
  EXPECT_EQ(I32(b, 33), p.league.LeagueRules.MinutesPerPeriod * 600);
  EXPECT_EQ(I16(b, 37), 240);
  EXPECT_EQ(I32(b, 39 + 4 * ((3 - 1) + 30 * (2 - 1))), 1234);
  EXPECT_EQ(I32(b, 279 + 4 * ((30 - 1) + 30 * (1 - 1))), 600);
  EXPECT_EQ(b[519 + 2 + 6 * 1], 4);
  EXPECT_EQ(b[537 + 2], 7);
  EXPECT_EQ(b[540], 6);
  EXPECT_EQ(b[541], 1);
  EXPECT_EQ(b[542 + 5 + 6 * 2], 12);
  EXPECT_EQ(b[560 + 1 + 6 * 1], 3);
  // Court slot 0 and side 0 are not filled; the unused text and the filler are zeros.
  for (std::size_t at : {519u, 519u + 6u, 542u + 3u, 560u}) EXPECT_EQ(b[at], 0) << at;
  for (std::size_t at = 578; at < 1000; ++at) ASSERT_EQ(b[at], 0) << at;

  EXPECT_EQ(ZQINTSENDDATA::TeamGameDataPayload(p).size(), 3000u);
  EXPECT_EQ(ZQINTSENDDATA::PlayerGameDataPayload(p).size(), 90000u);
  EXPECT_EQ(ZQINTSENDDATA::TeamCoachDataPayload(p).size(), 30000u);
}

// The guest's next game starts as fresh as the host's: nothing of the guest's last game is left, the
// anthems it played among them.
TEST_F(GameStartTest, TheClientPreparesItsNextGameAfresh) {
  ZQINTCHOOSETEAM::TeamCommand_Click(p, Side::Visitor);
  client.session.playCall.AnthemPlayed = {1, 1};  // both played in the guest's last game
  Deliver(StartMessages());
  ASSERT_TRUE(connection.open());
  EXPECT_EQ(client.session.playCall.AnthemPlayed[Side::Visitor], 0);
  EXPECT_EQ(client.session.playCall.AnthemPlayed[Side::Home], 0);
  EXPECT_EQ(client.session.flow.NetHostTeam, Side::Visitor);
  EXPECT_TRUE(client.session.flags.GameInProgress);
}

TEST_F(GameStartTest, ButtonOneGivesTheVisitorToTheOpponentAndTheClientPreparesTheSameGame) {
  const std::array<std::string, 3> captions = ZQINTCHOOSETEAM::Form_Activate(p);
  EXPECT_EQ(captions[1], "Opponent coach " + teamOf(Side::Visitor).City.trimmed());
  EXPECT_EQ(captions[2], "Opponent coach " + teamOf(Side::Home).City.trimmed());
  ZQINTCHOOSETEAM::TeamCommand_Click(p, Side::Visitor);
  EXPECT_EQ(p.session.flow.NetOpponentSide, Side::Visitor);
  EXPECT_EQ(p.session.flow.NetLocalSide, Side::Home);
  EXPECT_EQ(p.session.flow.NetHostTeam, Side::Home);
  EXPECT_EQ(p.session.game.DecidingSide, Side::Home);

  Deliver(StartMessages());
  ASSERT_TRUE(connection.open());
  EXPECT_EQ(client.session.flow.NetOpponentSide, Side::Visitor);
  EXPECT_EQ(client.session.flow.NetLocalSide, Side::Home);
  EXPECT_EQ(client.session.flow.NetHostTeam, Side::Visitor);
  EXPECT_EQ(client.session.game.DecidingSide, Side::Home);
  // Both sides are coached by users, the guest's here and the host's there.
  EXPECT_EQ(client.session.game.Controllers[Side::Visitor], Controller::Human);
  EXPECT_EQ(client.session.game.Controllers[Side::Home], Controller::Human);
  EXPECT_TRUE(client.session.flags.GameInProgress);
  const GameState& g = client.session.game;
  EXPECT_EQ(g.Situation, Situation::JumpBall);
  EXPECT_EQ(g.Period, 1);
  EXPECT_EQ(g.GameClock, p.league.LeagueRules.MinutesPerPeriod * 600);
  EXPECT_EQ(g.CurrentYear, 2017);
  EXPECT_EQ(client.teamSlots.MinutesTarget[Side::Home][3], 1234);
  EXPECT_EQ(g.DefenseMatchups[Side::Visitor][2], 4);
  EXPECT_EQ(client.session.flow.StartingLineup[Side::Home][5], 12);
  EXPECT_EQ(g.OnCourt[Side::Visitor][1], 3);
  EXPECT_EQ(g.TimeoutsLeft[Side::Home], 7);
  EXPECT_EQ(client.league.LeagueRules.DisqualificationLevel, 6);
  EXPECT_EQ(client.league.LeagueRules.ThreePointShot, 1);
  EXPECT_EQ(client.teamSlots.SlotIndex.Number(), 2) << "the players' counts leave the home side's slot";
  for (Side side : kSides) {
    const int team = p.teamSlots.SlotTeam[side];
    ASSERT_EQ(client.teamSlots.SlotTeam[side], team);
    EXPECT_EQ(std::memcmp(&client.league.Teams[Ix(team)], &p.league.Teams[Ix(team)], sizeof(TeamRecord)), 0);
    EXPECT_EQ(std::memcmp(&client.teamSlots.GamePlans[Ix(team)], &p.teamSlots.GamePlans[Ix(team)],
                          sizeof(GamePlanRecord)),
              0);
    for (int place : {1, 12, 30})
      EXPECT_EQ(std::memcmp(&client.teamSlots.Player(side, place), &p.teamSlots.Player(side, place),
                            sizeof(PlayerRecord)),
                0)
          << SideNumber(side) << "/" << place;
  }
}

// The host's game that comes before its acceptance of the call is prepared as any other, and marks the
// client's side.
TEST_F(GameStartTest, AGameThatArrivesBeforeTheAcceptanceIsPrepared) {
  ZQINTCHOOSETEAM::TeamCommand_Click(p, Side::Visitor);
  ASSERT_FALSE(client.exchange.NetClientSide);
  channel.in = StartMessages();
  connection.DataArrived();
  ASSERT_TRUE(connection.open());
  EXPECT_TRUE(client.exchange.NetClientSide);
  EXPECT_TRUE(client.session.flags.GameInProgress);
  EXPECT_EQ(client.session.flow.NetHostTeam, Side::Visitor);
  for (Side side : kSides) EXPECT_EQ(client.teamSlots.SlotTeam[side], p.teamSlots.SlotTeam[side]);
}

TEST_F(GameStartTest, AGameDataValueOutsideItsTableEndsTheConnectionWithNothingStored) {
  ZQINTCHOOSETEAM::TeamCommand_Click(p, Side::Home);
  const std::string good = ZQINTSENDDATA::GameDataPayload(p);
  const struct {
    const char* what;
    std::size_t at;
    std::vector<std::uint8_t> bytes;
  } kCases[] = {
      {"visitor team 0", 0, {0, 0}},
      {"home team 721", 2, {0xD1, 0x02}},
      {"opponent side 3", 4, {3}},
      {"both sides the host's", 4, {1}},
      {"deciding side 0", 11, {0}},
      {"unknown situation", 12, {'B', 'O', 'G', 'U', 'S'}},
      {"period 0", 32, {0}},
      {"negative clock", 33, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"matchup slot 6", 519 + 1 + 6, {6}},
      {"matchup of no slot", 519 + 2 + 12, {0}},
      {"disqualification 11", 540, {11}},
      {"starter place 31", 542 + 1 + 12, {31}},
      {"player on court 200", 560 + 5 + 6, {200}},
  };
  for (const auto& c : kCases) {
    std::string bad = good;
    for (std::size_t i = 0; i < c.bytes.size(); ++i) bad[c.at + i] = static_cast<char>(c.bytes[i]);
    Program fresh;
    fresh.folders.ProgramFolder = root.path();
    fresh.exchange.NetClientSide = true;
    fresh.teamSlots.SlotTeam[Side::Visitor] = 3;
    BufferChannel wire;
    ZQINTERNET::ConnectionEvents none;
    ZQINTERNET::Connection link(fresh, ZQINTERNET::Role::Client, wire, none);
    wire.in = ZQINTERNET::FrameMessage("GAMEDATA", bad);
    link.DataArrived();
    EXPECT_FALSE(link.open()) << c.what;
    EXPECT_TRUE(wire.closed) << c.what;
    EXPECT_EQ(fresh.teamSlots.SlotTeam[Side::Visitor], 3) << c.what;
    EXPECT_FALSE(fresh.session.flags.GameInProgress) << c.what;
    EXPECT_FALSE(fresh.exchange.NetClientSide) << c.what;
  }
}

// A guest whose own slots held no team counts the game's rosters as the host did: its Continue asks
// about the roster limit with the number of players its side has.
TEST_F(GameStartTest, AFreshGuestCountsTheRostersOfTheGamesPlayers) {
  ZQGAMETOOLS::SetupGame(p);
  ZQINTCHOOSETEAM::TeamCommand_Click(p, Side::Visitor);
  Program bare;
  bare.folders.ProgramFolder = root.path();
  BufferChannel wire;
  ZQINTERNET::ConnectionEvents told;
  ZQINTERNET::Connection guest(bare, ZQINTERNET::Role::Client, wire, told);
  bare.exchange.NetClientSide = true;
  wire.in = StartMessages();
  guest.DataArrived();
  ASSERT_TRUE(guest.open());
  for (Side side : kSides) {
    const int slot = SideNumber(side);
    EXPECT_EQ(p.session.lineups.ActivePlayerCount[side], fixture_league::kPlayersPerTeam) << slot;
    EXPECT_EQ(bare.session.lineups.ActivePlayerCount[side], p.session.lineups.ActivePlayerCount[side])
        << slot;
    EXPECT_EQ(bare.session.lineups.RosterPlayerCount[side], p.session.lineups.RosterPlayerCount[side])
        << slot;
  }
}

// The host's league marks two players of each team inactive: a guest counts the active players as the
// host does, whether its own slots held no team or teams of its own with every player active.
TEST_F(GameStartTest, AGuestCountsTheActivePlayersAsTheHostDoes) {
  {
    base::RecordFile players(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName), kPlayerRecordLength);
    for (Side side : kSides) {
      const int team = p.teamSlots.SlotTeam[side];
      for (int place : {12, 13}) {
        PlayerRecord r = fixture_league::MakePlayer(team, place);
        r.Availability = 99;
        players.writeRecord(fixture_league::PlayerId(team, place), r);
      }
    }
  }
  for (Side side : kSides) fixture_league::LoadIntoSlot(p, p.teamSlots.SlotTeam[side], side);
  p.session.game.Controllers = {Controller::Human, Controller::Human};
  ZQGAMETOOLS::SetupGame(p);
  ZQINTCHOOSETEAM::TeamCommand_Click(p, Side::Visitor);
  const std::string messages = StartMessages();
  for (Side side : kSides) {
    EXPECT_EQ(p.session.lineups.ActivePlayerCount[side], fixture_league::kPlayersPerTeam - 2);
    EXPECT_EQ(client.teamSlots.PlayerInactive[side][12], 0) << "the guest's own team plays him";
  }

  Program bare;
  bare.folders.ProgramFolder = root.path();
  for (Program* guest : {&bare, &client}) {
    BufferChannel wire;
    ZQINTERNET::ConnectionEvents told;
    ZQINTERNET::Connection link(*guest, ZQINTERNET::Role::Client, wire, told);
    guest->exchange.NetClientSide = true;
    wire.in = messages;
    link.DataArrived();
    ASSERT_TRUE(link.open());
    const char* which = guest == &bare ? "fresh guest" : "guest with its own teams";
    for (Side side : kSides) {
      EXPECT_EQ(guest->session.lineups.ActivePlayerCount[side], p.session.lineups.ActivePlayerCount[side])
          << which << " " << SideNumber(side);
      EXPECT_EQ(guest->session.lineups.RosterPlayerCount[side], p.session.lineups.RosterPlayerCount[side])
          << which << " " << SideNumber(side);
      for (int place = 1; place <= 30; ++place)
        EXPECT_EQ(guest->teamSlots.PlayerInactive[side][Ix(place)],
                  p.teamSlots.PlayerInactive[side][Ix(place)])
            << which << " " << SideNumber(side) << "/" << place;
    }
  }
}

TEST_F(GameStartTest, ATargetBeyondSixteenBitsArrivesSaturated) {
  ZQINTCHOOSETEAM::TeamCommand_Click(p, Side::Visitor);
  std::string payload = ZQINTSENDDATA::GameDataPayload(p);
  const std::int32_t big = 40000;
  std::memcpy(payload.data() + 39, &big, 4);
  client.exchange.NetClientSide = true;
  ASSERT_TRUE(ZQINTGETDATA::ReceiveGameData(client, payload));
  EXPECT_EQ(client.teamSlots.MinutesTarget[Side::Visitor][1], 32767);

  // A client that has loaded no team of its own yet prepares the game as well.
  Program bare;
  bare.folders.ProgramFolder = root.path();
  bare.exchange.NetClientSide = true;
  ASSERT_TRUE(ZQINTGETDATA::ReceiveGameData(bare, payload));
  EXPECT_EQ(bare.teamSlots.SlotTeam[Side::Home], p.teamSlots.SlotTeam[Side::Home]);
}

}  // namespace
