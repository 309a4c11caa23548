#include "exchange/internet/net_messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/index.h"
#include "engine/flow/play_box.h"
#include "exchange/internet/net_play_fixture.h"
#include "gamescreen/bench/quick_sub.h"
#include "gamescreen/court/court_geometry.h"
#include "gamescreen/court/full_court_layouts.h"
#include "program/court_markers_state.h"

namespace {

using net_play::NetPlayFixture;
using ZQINTERNET::Role;

using NetMessagesTest = NetPlayFixture;

TEST_F(NetMessagesTest, EachPayloadFillsItsCodesSlot) {
  const struct {
    const char* code;
    std::string payload;
  } cases[] = {{"PLAYBOX", ZQINTSENDDATA::BuildPlayBox(host)},
               {"UPDATE", ZQINTSENDDATA::BuildUpdate(host)},
               {"PLAYBYPLAY", ZQINTSENDDATA::BuildPlayByPlay(host)},
               {"STRATEGY", ZQINTSENDDATA::BuildStrategy(host)},
               {"LINEUP", ZQINTSENDDATA::BuildLineup(host)},
               {"PLAYCALL", ZQINTSENDDATA::BuildPlayCall(client)},
               {"ROTATION", ZQINTSENDDATA::BuildRotation(client)},
               {"CLIENT-LINEUP", ZQINTSENDDATA::BuildClientLineup(client)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ZQINTERNET::FrameMessage(c.code, c.payload).size(),
              20 + ZQINTERNET::FindMessage(c.code)->PayloadLength);
  }
  // The packed records: the play box 1000 bytes with its marker at 984, the update 2533, the play 5788.
  const std::string box = ZQINTSENDDATA::BuildPlayBox(host);
  EXPECT_EQ(ByteAt(box, 984), 123);
  EXPECT_TRUE(ZerosAt(box, 1000, 1499));
  EXPECT_TRUE(ZerosAt(ZQINTSENDDATA::BuildUpdate(host), 2533, 2699));
  EXPECT_TRUE(ZerosAt(ZQINTSENDDATA::BuildPlayByPlay(host), 5788, 6999));
}

TEST_F(NetMessagesTest, ThePlayBoxCarriesTheHostsPromptAndTheClientStoresItsState) {
  GameState& g = host.session.game;
  g.Situation = Situation::Offense;
  g.OffenseSide = Side::Home;
  g.DefenseSide = Side::Visitor;
  g.Period = 4;
  g.GameClock = 900;
  g.ShotClock = 240;
  host.session.flow.JumpBallPlayer[Side::Visitor] = 5;
  host.session.flow.JumpBallPlayer[Side::Home] = 4;
  ZQSETPLAYBOX::FillPlayBox(host);
  for (int k = 1; k <= 5; ++k) {
    host.session.offenseSet.SlotColumn[base::Ix(k)] = k;
    host.session.offenseSet.SlotRow[base::Ix(k)] = 6 - k;
  }
  const std::string box = ZQINTSENDDATA::BuildPlayBox(host);
  ZQINTSENDDATA::HideClientFramesOnHost(host);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(ByteAt(box, 873 + k), k);      // the court grid column of court slot k
    EXPECT_EQ(ByteAt(box, 878 + k), 6 - k);  // and its row
  }

  EXPECT_EQ(TextAt(box, 0, 20), "OFFENSE             ");
  EXPECT_EQ(ByteAt(box, 20), 2);                          // the offence decides
  EXPECT_EQ(ByteAt(box, 24), 255);                        // Pass is offered
  EXPECT_EQ(ByteAt(box, 31), 255);                        // the loop opened the offence frame ...
  EXPECT_FALSE(host.session.screen.OffenseFrameVisible);  // ... which the host then hides
  EXPECT_EQ(Int16At(box, 814), 240);
  EXPECT_EQ(Int16At(box, 816), 900);
  EXPECT_EQ(ByteAt(box, 818), 2);
  EXPECT_EQ(ByteAt(box, 589), g.BallHandler);
  EXPECT_EQ(TextAt(box, 820, 20), "NONE                ");
  EXPECT_TRUE(ZQINTSENDDATA::SendsPlayState(host));
  g.ComputerPlaysUntil = StopPoint::Period4TwoMinutes;
  EXPECT_FALSE(ZQINTSENDDATA::SendsPlayState(host));  // nothing is sent while the computer calls ahead
  g.ComputerPlaysUntil = StopPoint::None;
  EXPECT_EQ(TextAt(box, 590, 100), host.session.screen.PlayLabel.Caption +
                                       std::string(100 - host.session.screen.PlayLabel.Caption.size(), ' '));
  const TeamRecord& home = host.league.Teams[host.teamSlots.SlotTeam[Side::Home]];
  EXPECT_EQ(Int32At(box, 846), std::int32_t{home.HomeForeColor});
  EXPECT_EQ(Int32At(box, 870), std::int32_t{home.RoadBackColor});
  EXPECT_EQ(TextAt(box, 948, 10), "Shoot     ");
  EXPECT_EQ(ByteAt(box, 986), 5);
  EXPECT_EQ(ByteAt(box, 987), 4);
  EXPECT_TRUE(ZerosAt(box, 28, 29));
  EXPECT_TRUE(ZerosAt(box, 333, 572));

  client.session.playCall.CustomPlayType = 3;
  ASSERT_TRUE(Deliver(client, Role::Client, "PLAYBOX", box));
  const GameState& c = client.session.game;
  EXPECT_EQ(c.Situation, Situation::Offense);
  EXPECT_EQ(c.DecidingSide, Side::Home);
  EXPECT_EQ(c.OffenseSide, Side::Home);
  EXPECT_EQ(c.GameClock, 900);
  EXPECT_EQ(c.ShotClock, 240);
  EXPECT_EQ(c.BallHandler, g.BallHandler);
  EXPECT_EQ(client.session.flow.JumpBallPlayer[Side::Visitor], 5);
  EXPECT_EQ(client.session.playCall.CustomPlayType, 0);  // the earlier custom play is forgotten
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(client.session.offenseSet.SlotColumn[base::Ix(k)], k);
    EXPECT_EQ(client.session.offenseSet.SlotRow[base::Ix(k)], 6 - k);
  }
  EXPECT_EQ(client.session.screen.PlayerLabel.Caption, host.session.screen.PlayerLabel.Caption);
}

TEST_F(NetMessagesTest, APlayBoxWithoutItsMarkerLeavesTheJumpBallPlayers) {
  host.session.flow.JumpBallPlayer[Side::Visitor] = 5;
  std::string box = ZQINTSENDDATA::BuildPlayBox(host);
  box[984] = 0;
  client.session.flow.JumpBallPlayer[Side::Visitor] = 2;
  client.session.game.GameClock = 1;
  ASSERT_TRUE(Deliver(client, Role::Client, "PLAYBOX", box));
  EXPECT_EQ(client.session.flow.JumpBallPlayer[Side::Visitor], 2);
  EXPECT_EQ(client.session.game.GameClock, host.session.game.GameClock);
}

TEST_F(NetMessagesTest, TheUpdateCarriesTheGameStateNarrowedToItsFields) {
  GameState& g = host.session.game;
  StatLine& line = host.teamSlots.Player(Side::Home, 3).Stats[kGameSet];
  line.FieldGoalsAttempted = 12;
  line.PersonalFouls = 4;
  host.teamSlots.Player(Side::Home, 3).PutbackThreeMade[kGameSet] = 2;
  g.PlayingTime[Side::Home][3] = 40000;  // beyond 16 bits: saturates
  g.Energy[Side::Visitor][2] = 87.4;
  g.Score[Side::Visitor] = 300;  // beyond a byte: saturates
  g.Score[Side::Home] = 98;
  g.PeriodScores[Side::Home][3] = 27;
  g.Period = 3;
  g.GameClock = 4321;
  g.ShotClock = 150;
  host.session.flow.StartingLineup[Side::Home][4] = 9;
  host.session.possession.PersonalFouls[Side::Visitor][0] = 6;
  host.session.log.AppendEvent().PlayerName = "Harris";
  ScoringPlayEntry& score = host.session.log.AppendScoringPlay();
  score.Scorer = 3;
  score.ScoringSide = 2;
  score.ScorerPoints = 17;
  const std::string u = ZQINTSENDDATA::BuildUpdate(host);

  EXPECT_EQ(ByteAt(u, 0 + 30 + 2), 12);    // field-goal attempts of side 2, player 3
  EXPECT_EQ(ByteAt(u, 720 + 30 + 2), 4);   // his fouls
  EXPECT_EQ(ByteAt(u, 2103 + 30 + 2), 2);  // his put-back threes made
  EXPECT_EQ(Int16At(u, 780 + 2 * 32), 32767);
  EXPECT_EQ(ByteAt(u, 900 + 1), 87);
  EXPECT_EQ(ByteAt(u, 1100), 255);
  EXPECT_EQ(ByteAt(u, 1101), 98);
  EXPECT_EQ(ByteAt(u, 1080 + 2 * 2 + 1), 27);  // side 2, period 3
  EXPECT_EQ(Int16At(u, 1102), 4321);
  EXPECT_EQ(ByteAt(u, 1104), 3);
  EXPECT_EQ(ByteAt(u, 1105), 6);
  EXPECT_EQ(Int16At(u, 1107), 150);
  EXPECT_EQ(ByteAt(u, 1113 + 5 + 3), 9);
  EXPECT_EQ(Int16At(u, 1123), 1);
  EXPECT_EQ(TextAt(u, 1125 + 10, 12), "Harris      ");
  EXPECT_EQ(ByteAt(u, 1195), 0);
  EXPECT_EQ(ByteAt(u, 2523), 1);
  EXPECT_EQ(ByteAt(u, 2524), 3);
  EXPECT_EQ(ByteAt(u, 2532), 17);
  EXPECT_TRUE(ZerosAt(u, 2223, 2522));

  client.session.screen.ZOOMLabel.Visible = true;
  ASSERT_TRUE(Deliver(client, Role::Client, "UPDATE", u));
  const GameState& c = client.session.game;
  EXPECT_EQ(int{client.teamSlots.Player(Side::Home, 3).Stats[kGameSet].FieldGoalsAttempted}, 12);
  EXPECT_EQ(int{client.teamSlots.Player(Side::Home, 3).PutbackThreeMade.get(kGameSet)}, 2);
  EXPECT_EQ(c.PlayingTime[Side::Home][3], 32767);
  EXPECT_EQ(c.Energy[Side::Visitor][2], 87);
  EXPECT_EQ(c.Score[Side::Visitor], 255);
  EXPECT_EQ(c.PeriodScores[Side::Home][3], 27);
  EXPECT_EQ(c.GameClock, 4321);
  EXPECT_EQ(client.session.flow.StartingLineup[Side::Home][4], 9);
  EXPECT_EQ(client.session.log.EventLogCount, 1);
  EXPECT_EQ(client.session.log.EventLog[1].PlayerName.trimmed(), "Harris");
  EXPECT_EQ(client.session.log.ScoringPlays[1].ScorerPoints, 17);
  EXPECT_FALSE(client.session.screen.ZOOMLabel.Visible);
  EXPECT_TRUE(client.session.flow.GameUnderway);
}

TEST_F(NetMessagesTest, ThePlayByPlayCarriesTheLinesAndCountsAScoringPlayOnlyForAScore) {
  const struct {
    PlayResult result;
    int added;
  } cases[] = {{PlayResult::Made3, 1},
               {PlayResult::MadeFouled, 1},
               {PlayResult::FreeThrowMade, 1},
               {PlayResult::FreeThrowMissed, 0},
               {PlayResult::Missed, 0},
               // Codes longer than the field travel cut to its five characters.
               {PlayResult::HoldBall, 0},
               {PlayResult::JumpBall, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(PlayResultCode(c.result)));
    NarrationState& n = host.session.narration;
    n.PbpLineCount = 2;
    n.PbpLines[1] = "Harris drives the lane";
    n.PbpLines[2] = "and scores!";
    n.PbpLineCode[2] = 2;
    n.PbpLineBallSlot[3] = 4;  // the ball slot of line 2
    host.session.game.PlayResult = c.result;
    host.session.flow.TimeoutSide = std::nullopt;
    host.session.log.AppendScoringPlay().ScorerPoints = 21;
    host.session.playCall.PbpLinesShown = 7;  // the play's lines follow the seven in the box
    const std::string play = ZQINTSENDDATA::BuildPlayByPlay(host);
    EXPECT_EQ(ByteAt(play, 3167), 7);
    EXPECT_EQ(ByteAt(play, 0), 2);
    EXPECT_EQ(TextAt(play, 1 + 60, 11), "and scores!");
    EXPECT_EQ(ByteAt(play, 3067 + 1), 2);
    EXPECT_EQ(ByteAt(play, 3117 + 1), 4);
    const std::string_view code = PlayResultCode(c.result).substr(0, 5);
    EXPECT_EQ(TextAt(play, 5307, 5).substr(0, code.size()), code);
    EXPECT_EQ(ByteAt(play, 5320), c.added ? 21 : 0);

    client.session.narration.PbpLines[7] = "an old line";
    const int before = client.session.log.ScoringPlayCount;
    ASSERT_TRUE(Deliver(client, Role::Client, "PLAYBYPLAY", play));
    const NarrationState& cn = client.session.narration;
    EXPECT_EQ(cn.PbpLineCount, 2);
    EXPECT_EQ(cn.PbpLines[2], "and scores!");
    EXPECT_EQ(cn.PbpLines[7], "");
    EXPECT_EQ(cn.PbpLineBallSlot[3], 4);
    EXPECT_EQ(client.session.playCall.PbpLinesShown, 7);
    EXPECT_EQ(client.session.game.PlayResult, c.result);
    EXPECT_EQ(client.session.log.ScoringPlayCount, before + c.added);
    EXPECT_EQ(client.session.flow.TimeoutSide, Side::Visitor);  // none arrives as the visitor
  }
}

TEST_F(NetMessagesTest, ThePlayByPlayCarriesTheTipAndTheLastBlockWhereTheGuestsScreenReadsThem) {
  const struct {
    std::optional<Side> touchSide;
    int touchSlot, receiver;
    bool lastBlocked;
  } cases[] = {{Side::Home, 4, 2, true}, {std::nullopt, 0, 5, false}, {Side::Visitor, 1, 3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.receiver);
    FlowState& f = host.session.flow;
    f.TipWinnerSide = Side::Visitor;
    f.TipDeflectSide = c.touchSide;
    f.TipDeflectSlot = c.touchSlot;
    f.TipReceiverSlot = c.receiver;
    host.session.booking.LastShotBlocked = c.lastBlocked;
    const std::string play = ZQINTSENDDATA::BuildPlayByPlay(host);
    EXPECT_EQ(ByteAt(play, 5388), 1);
    EXPECT_EQ(ByteAt(play, 5389), c.touchSlot);
    EXPECT_EQ(ByteAt(play, 5393), c.touchSide ? SideNumber(*c.touchSide) : 0);
    EXPECT_EQ(ByteAt(play, 5394), c.receiver);
    EXPECT_EQ(TextAt(play, 5326, 1), c.lastBlocked ? "Y" : "N");

    client.session.flow.TipDeflectSide = Side::Visitor;
    client.session.flow.TipDeflectSlot = 3;
    client.session.booking.LastShotBlocked = !c.lastBlocked;
    ASSERT_TRUE(Deliver(client, Role::Client, "PLAYBYPLAY", play));
    const FlowState& cf = client.session.flow;
    EXPECT_EQ(cf.TipWinnerSide, Side::Visitor);
    EXPECT_EQ(cf.TipDeflectSide, c.touchSide);
    EXPECT_EQ(cf.TipDeflectSlot, c.touchSlot);
    EXPECT_EQ(cf.TipReceiverSlot, c.receiver);
    EXPECT_EQ(client.session.booking.LastShotBlocked, c.lastBlocked);
  }
}

TEST_F(NetMessagesTest, ThePlayByPlayCarriesTheFullCourtSpotsOfTheSideOnOffense) {
  const struct {
    Side offense;
    int circle;
    int marker;
  } cases[] = {{Side::Home, 1, 3}, {Side::Visitor, 0, 0}, {Side::Home, 2, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(SideNumber(c.offense));
    BookingState& b = host.session.booking;
    b.PlayOffenseSide = c.offense;
    b.PlayDefenseSide = Opposite(c.offense);
    b.FreeThrowMarkerSlot = static_cast<std::int16_t>(c.marker);
    host.session.narration.JumpBallCircle = static_cast<std::int16_t>(c.circle);
    PossessionState& ps = host.session.possession;
    ps.FastbreakSpot[c.offense][1] = 203;
    ps.FastbreakSpot[c.offense][30] = 309;
    ps.FastbreakSpot[Opposite(c.offense)][7] = 102;  // the defense's spots stay behind
    const std::string play = ZQINTSENDDATA::BuildPlayByPlay(host);
    EXPECT_EQ(ByteAt(play, 5387), c.circle);
    EXPECT_EQ(ByteAt(play, 5400), c.marker);
    EXPECT_EQ(Int16At(play, 5704 + 2), 203);
    EXPECT_EQ(Int16At(play, 5704 + 2 * 30), 309);
    EXPECT_EQ(Int16At(play, 5704 + 2 * 7), 0);

    client.session.narration.JumpBallCircle = 2;
    client.session.possession.FastbreakSpot[c.offense][30] = 0;
    ASSERT_TRUE(Deliver(client, Role::Client, "PLAYBYPLAY", play));
    EXPECT_EQ(client.session.narration.JumpBallCircle, c.circle);
    EXPECT_EQ(client.session.booking.FreeThrowMarkerSlot, c.marker);
    EXPECT_EQ(client.session.possession.FastbreakSpot[c.offense][1], 203);
    EXPECT_EQ(client.session.possession.FastbreakSpot[c.offense][30], 309);
    ps.FastbreakSpot = {};
  }
}

// The client holds the coming jump at the circle the host sends; a circle other than 0, 1 and 2 leaves
// the client's jump spot where the last jump ball put it.
TEST_F(NetMessagesTest, AJumpCircleOutsideTheThreeLeavesTheClientsJumpSpotWhereItWas) {
  client.settings.QXsetup.CourtSize = 1;  // the full court
  CourtMarkersState& s = client.courtMarkers;
  s.CourtPicture.Width = s.CourtImage.Width = 9066;
  s.CourtPicture.Height = s.CourtImage.Height = 4790;
  s.ZqBall.Width = s.ZqBall.Height = 240;
  ZqGameDisplayCourtPlayers::MeasureCourt(client);
  const int left = s.LeftFoulLineX - 120, right = s.RightFoulLineX + 120;
  const struct {
    char circle;
    int jumpX;
  } cases[] = {{1, left}, {3, left}, {0, s.MidCourtX}, {3, s.MidCourtX}, {2, right}, {7, right}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.circle));
    std::string play = ZQINTSENDDATA::BuildPlayByPlay(host);
    play[5387] = c.circle;
    ASSERT_TRUE(Deliver(client, Role::Client, "PLAYBYPLAY", play));
    ZqGameDisplayFullCourt::PlaceFullCourtJumpBall(client);
    EXPECT_EQ(s.JumpBallX, c.jumpX);
  }
}

TEST_F(NetMessagesTest, ThePlayByPlayCarriesTheLinesFullCourtMovesAndTheCourtGrid) {
  NarrationState& n = host.session.narration;
  n.PbpLineAnimCue[2] = 103;  // stolen by the defender of slot 3
  n.PbpLineAnimCue[90] = 90;  // the last line that travels: out of bounds
  n.PbpLineAnimCue[91] = 91;  // beyond the lines that travel
  n.PbpLineCutOffSlot[4] = 5;
  n.PbpLineDrive[4] = 1;
  OffenseSetState& o = host.session.offenseSet;
  for (int k = 1; k <= 5; ++k) {
    o.SlotColumn[k] = k + 1;
    o.SlotRow[k] = 6 - k;
  }
  const std::string play = ZQINTSENDDATA::BuildPlayByPlay(host);
  EXPECT_EQ(ByteAt(play, 5402 + 2), 103);
  EXPECT_EQ(ByteAt(play, 5402 + 90), 90);
  EXPECT_EQ(ByteAt(play, 5402 + 91), 0);
  EXPECT_EQ(ByteAt(play, 5502 + 4), 5);
  EXPECT_EQ(ByteAt(play, 5602 + 4), 1);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(ByteAt(play, 3167 + k), k + 1);
    EXPECT_EQ(ByteAt(play, 3172 + k), 6 - k);
  }

  ASSERT_TRUE(Deliver(client, Role::Client, "PLAYBYPLAY", play));
  const NarrationState& cn = client.session.narration;
  EXPECT_EQ(cn.PbpLineAnimCue[2], 103);
  EXPECT_EQ(cn.PbpLineAnimCue[90], 90);
  EXPECT_EQ(cn.PbpLineAnimCue[91], 0);
  EXPECT_EQ(cn.PbpLineCutOffSlot[4], 5);
  EXPECT_EQ(cn.PbpLineDrive[4], 1);
  EXPECT_EQ(client.session.offenseSet.SlotColumn, o.SlotColumn);
  EXPECT_EQ(client.session.offenseSet.SlotRow, o.SlotRow);
}

TEST_F(NetMessagesTest, ThePlayByPlayCarriesTheStepsPlayersTheBannerAndTheAnimationsShow) {
  const struct {
    std::optional<Side> side;
    int player, slot, teamRebound;
  } cases[] = {{Side::Home, 12, 4, 1}, {std::nullopt, 0, 0, 0}, {Side::Visitor, 30, 5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.player);
    host.session.possession.EjectedPlayer = c.player;
    host.session.possession.EjectedSide = c.side;
    host.session.narration.LastTouchSlot = c.slot;
    host.session.narration.LastTouchSide = c.side;
    host.session.coach.TeamRebound = c.teamRebound;
    host.session.narration.BallBringer = c.player;
    host.session.narration.PassReceiverSlot = c.slot;
    host.session.coach.AssisterSlot = 5 - c.slot;
    host.session.coach.ShotBlockerSlot = c.slot;
    const std::string play = ZQINTSENDDATA::BuildPlayByPlay(host);
    const int side = c.side ? SideNumber(*c.side) : 0;
    EXPECT_EQ(ByteAt(play, 5702), c.player);
    EXPECT_EQ(ByteAt(play, 5703), side);
    EXPECT_EQ(ByteAt(play, 5771), c.slot);
    EXPECT_EQ(ByteAt(play, 5772), side);
    EXPECT_EQ(ByteAt(play, 5334), c.teamRebound);
    EXPECT_EQ(ByteAt(play, 5786), c.player);
    EXPECT_EQ(ByteAt(play, 5766), c.slot);
    EXPECT_EQ(ByteAt(play, 5773), 5 - c.slot);
    EXPECT_EQ(ByteAt(play, 5397), c.slot);

    client.session.possession.EjectedSide = Side::Visitor;
    client.session.narration.LastTouchSlot = 2;
    client.session.coach.TeamRebound = 1 - c.teamRebound;
    ASSERT_TRUE(Deliver(client, Role::Client, "PLAYBYPLAY", play));
    EXPECT_EQ(client.session.possession.EjectedPlayer, c.player);
    EXPECT_EQ(client.session.possession.EjectedSide, c.side);
    EXPECT_EQ(client.session.narration.LastTouchSlot, c.slot);
    EXPECT_EQ(client.session.narration.LastTouchSide, c.side);
    EXPECT_EQ(client.session.coach.TeamRebound, c.teamRebound);
    EXPECT_EQ(client.session.narration.BallBringer, c.player);
    EXPECT_EQ(client.session.narration.PassReceiverSlot, c.slot);
    EXPECT_EQ(client.session.coach.AssisterSlot, 5 - c.slot);
    EXPECT_EQ(client.session.coach.ShotBlockerSlot, c.slot);
  }
}

TEST_F(NetMessagesTest, ThePlayByPlayCarriesHowTheShotWasToldForTheAnimations) {
  for (const int on : {1, 0}) {
    SCOPED_TRACE(on);
    NarrationState& n = host.session.narration;
    n.PlainShotLine = on;
    n.DriveCutOff = on;
    n.AirBall = on;
    n.SwishShot = on;
    n.BankShotUsed = on;
    const std::string play = ZQINTSENDDATA::BuildPlayByPlay(host);
    EXPECT_EQ(ByteAt(play, 5329), on);  // layup
    EXPECT_EQ(ByteAt(play, 5330), on);  // cut-off drive
    EXPECT_EQ(ByteAt(play, 5327), on);  // air ball
    EXPECT_EQ(ByteAt(play, 5328), on);  // swish
    EXPECT_EQ(ByteAt(play, 5395), on);  // off the glass

    NarrationState& cn = client.session.narration;
    cn.PlainShotLine = cn.DriveCutOff = cn.AirBall = cn.SwishShot = cn.BankShotUsed = 1 - on;
    ASSERT_TRUE(Deliver(client, Role::Client, "PLAYBYPLAY", play));
    EXPECT_EQ(cn.PlainShotLine, on);
    EXPECT_EQ(cn.DriveCutOff, on);
    EXPECT_EQ(cn.AirBall, on);
    EXPECT_EQ(cn.SwishShot, on);
    EXPECT_EQ(cn.BankShotUsed, on);
  }
}

TEST_F(NetMessagesTest, ThePlayByPlayCarriesTheCrowdsShareOfEachLine) {
  host.sound.PbpLineCrowdIntensity[1] = 0.25F;
  host.sound.PbpLineCrowdIntensity[100] = 0.75F;
  const std::string play = ZQINTSENDDATA::BuildPlayByPlay(host);
  float first = 0, last = 0;
  std::memcpy(&first, play.data() + 3401 + 4, 4);
  std::memcpy(&last, play.data() + 3401 + 4 * 100, 4);
  EXPECT_EQ(first, 0.25F);
  EXPECT_EQ(last, 0.75F);
  ASSERT_TRUE(Deliver(client, Role::Client, "PLAYBYPLAY", play));
  EXPECT_EQ(client.sound.PbpLineCrowdIntensity[1], 0.25F);
  EXPECT_EQ(client.sound.PbpLineCrowdIntensity[100], 0.75F);
}

TEST_F(NetMessagesTest, AStrategyChangesOnlyTheSendersSideAndPutsItsCoverageInTheReceiversRows) {
  // Either computer sends for the side it coaches (host 1, client 2): its settings, and its coverage
  // of the other side's players, which the receiver keeps in its own side's rows.
  const struct {
    Program* from;
    Program* to;
    Role role;
    Side own, other;
  } cases[] = {{&host, &client, Role::Client, Side::Visitor, Side::Home},
               {&client, &host, Role::Host, Side::Home, Side::Visitor}};
  for (const auto& c : cases) {
    SCOPED_TRACE(SideNumber(c.own));
    Program& from = *c.from;
    Program& to = *c.to;
    from.session.game.Pace[c.own] = 3;
    from.session.game.DefenseType[c.own] = 2;
    from.session.game.DefenseMatchups[c.own][2] = 4;
    from.session.possession.CoverageThree[c.other][7] = 5;
    from.session.flow.OffenseUsage[c.own][6] = 2;
    from.teamSlots.GamePlans[from.teamSlots.SlotTeam[c.own]].ComputerMatchups = 1;
    to.session.game.Pace[c.other] = 1;
    to.session.possession.CoverageThree[c.own][7] = 6;
    const std::string s = ZQINTSENDDATA::BuildStrategy(from);
    EXPECT_EQ(ByteAt(s, 62 + 7), 5);
    EXPECT_EQ(ByteAt(s, 186 + 2), 4);
    EXPECT_EQ(ByteAt(s, 203 + 6), 2);
    EXPECT_EQ(ByteAt(s, 266), 2);
    EXPECT_EQ(ByteAt(s, 268), 3);
    EXPECT_EQ(ByteAt(s, 274), 1);

    ASSERT_TRUE(Deliver(to, c.role, "STRATEGY", s));
    EXPECT_EQ(to.session.game.Pace[c.own], 3);
    EXPECT_EQ(to.session.game.Pace[c.other], 1);  // the receiver's own side stays
    EXPECT_EQ(to.session.game.DefenseMatchups[c.own][2], 4);
    EXPECT_EQ(to.session.possession.CoverageThree[c.other][7], 5);
    EXPECT_EQ(to.session.flow.CoverageThreeCopy[c.other][7], 5);
    EXPECT_EQ(to.session.possession.CoverageThree[c.own][7], 6);  // the receiver's coverage stays
    EXPECT_EQ(to.session.flow.OffenseUsage[c.own][6], 2);
    EXPECT_EQ(to.teamSlots.GamePlans[to.teamSlots.SlotTeam[c.own]].ComputerMatchups, 1);
  }
}

TEST_F(NetMessagesTest, APlayCallRunsOnTheHostWithTheClientsValues) {
  client.session.playCall.NetPlayCode = "PLAYGRID";
  client.session.game.OffenseCall = OffenseCall::Outside;
  client.session.playCall.ChosenPlayerSlot = 4;
  client.session.playCall.CustomPlayType = 3;
  client.session.possession.QuickShot[Side::Home] = 1;
  client.session.screen.TimeoutOffenseCheck = true;  // early in the game: not sent
  const std::string call = ZQINTSENDDATA::BuildPlayCall(client);
  EXPECT_EQ(TextAt(call, 0, 20), "PLAYGRID            ");
  EXPECT_EQ(ByteAt(call, 20), 4);
  EXPECT_EQ(TextAt(call, 22, 7), "OUTSIDE");
  EXPECT_EQ(ByteAt(call, 44), 3);
  EXPECT_EQ(ByteAt(call, 49), 1);
  EXPECT_TRUE(ZerosAt(call, 50, 53));

  host.session.flow.TimeoutAfterScore[Side::Home] = 1;
  ASSERT_TRUE(ZQINTGETDATA::ReceivePlayCall(host, call));
  EXPECT_EQ(host.session.playCall.NetPlayCode, "PLAYGRID");
  EXPECT_EQ(host.session.game.OffenseCall, OffenseCall::Outside);
  EXPECT_EQ(host.session.playCall.ChosenPlayerSlot, 4);
  EXPECT_EQ(host.session.possession.QuickShot[Side::Home], 1);
  EXPECT_EQ(host.session.flow.TimeoutAfterScore[Side::Home], 1);  // left as it was

  // Only the play grid's call takes the offensive call.
  client.session.playCall.NetPlayCode = "SHOOT";
  client.session.game.OffenseCall = OffenseCall::Three;
  ASSERT_TRUE(ZQINTGETDATA::ReceivePlayCall(host, ZQINTSENDDATA::BuildPlayCall(client)));
  EXPECT_EQ(host.session.game.OffenseCall, OffenseCall::Outside);
}

// A call whose code the host does not know runs nothing and keeps the connection; its values are taken
// as they come, a focus that names no focus as none.
TEST_F(NetMessagesTest, ACallOfAnUnknownCodeIsStoredAndRunsNothing) {
  const struct {
    const char* name;
    std::size_t at;
    std::string bytes;
  } cases[] = {
      {"code alone", 0, "DUNK"},
      {"quick shot 2", 49, std::string(1, '\2')},
      {"called play player 9", 45, std::string(1, '\x09')},
      {"defence 9", 47, std::string(1, '\x09')},
      {"focus Zone", 55, "Zone      "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client.session.playCall.NetPlayCode = "DUNK";
    std::string call = ZQINTSENDDATA::BuildPlayCall(client);
    call.replace(c.at, c.bytes.size(), c.bytes);
    host.session.game.GameClock = 4242;
    host.session.possession.TimeoutFocus[Side::Home] = TimeoutFocusKind::Offense;
    const auto court = host.session.game.OnCourt;
    ASSERT_TRUE(Deliver(host, Role::Host, "PLAYCALL", call));
    EXPECT_EQ(host.session.playCall.NetPlayCode, "DUNK");
    EXPECT_EQ(host.session.game.GameClock, 4242);
    EXPECT_EQ(host.session.game.OnCourt, court);
    EXPECT_EQ(host.session.possession.QuickShot[Side::Home], ByteAt(call, 49));
    EXPECT_EQ(host.session.playCall.CustomPlayPlayer, ByteAt(call, 45));
    EXPECT_EQ(host.session.playCall.DefenseCallCoverage, ByteAt(call, 47));
    EXPECT_EQ(host.session.possession.TimeoutFocus[Side::Home], TimeoutFocusKind::None);
  }
}

TEST_F(NetMessagesTest, LateInTheGameACallCarriesTheClientsLateOptionsOfItsSituation) {
  const struct {
    Situation situation;
    Side offence;
    int quickFoul, stealFoul, timeoutAfterScore, timeoutAfterPossession, missFreeThrow;
  } cases[] = {{Situation::DefenseCall, Side::Visitor, 2, 1, 0, 1, 0},
               {Situation::Offense, Side::Home, 0, 0, 1, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(SituationCode(c.situation)));
    for (Program* q : {&host, &client}) {
      GameState& g = q->session.game;
      g.Situation = c.situation;
      g.OffenseSide = c.offence;
      g.DefenseSide = Opposite(c.offence);
      g.Period = 4;
      g.GameClock = 1000;
    }
    GameScreenModel& m = client.session.screen;
    m.QuickFoulIndex = 2;
    m.StealFoulCheck = m.TimeoutDefenseCheck = m.TimeoutOffenseCheck = true;
    client.session.possession.ForceFreeThrowMiss = true;
    client.session.playCall.NetPlayCode = "SHOOT";
    const std::string call = ZQINTSENDDATA::BuildPlayCall(client);
    EXPECT_EQ(ByteAt(call, 50), c.quickFoul);
    EXPECT_EQ(ByteAt(call, 51), c.stealFoul);
    EXPECT_EQ(ByteAt(call, 52), c.timeoutAfterScore);
    EXPECT_EQ(ByteAt(call, 53), c.timeoutAfterPossession);
    EXPECT_EQ(ByteAt(call, 54), c.missFreeThrow);  // only while the client's side has the ball

    host.session.possession.QuickFoul[Side::Home] = host.session.possession.StealFoul[Side::Home] = 0;
    host.session.flow.TimeoutAfterScore[Side::Home] =
        host.session.flow.TimeoutAfterOppPossession[Side::Home] = 0;
    host.session.possession.ForceFreeThrowMiss = false;
    ASSERT_TRUE(ZQINTGETDATA::ReceivePlayCall(host, call));
    EXPECT_EQ(host.session.possession.QuickFoul[Side::Home], c.quickFoul);
    EXPECT_EQ(host.session.possession.StealFoul[Side::Home], c.stealFoul);
    EXPECT_EQ(host.session.flow.TimeoutAfterScore[Side::Home], c.timeoutAfterScore);
    EXPECT_EQ(host.session.flow.TimeoutAfterOppPossession[Side::Home], c.timeoutAfterPossession);
    EXPECT_EQ(host.session.possession.ForceFreeThrowMiss, c.missFreeThrow == 1);
  }
}

TEST_F(NetMessagesTest, ReadyBeforeTheTipHandsTheStartToTheHostsUser) {
  host.session.flow.GameUnderway = false;
  host.session.screen.ContinueCommand.Enabled = false;
  client.session.playCall.NetPlayCode = "READY";
  ASSERT_TRUE(Deliver(host, Role::Host, "PLAYCALL", ZQINTSENDDATA::BuildPlayCall(client)));
  EXPECT_TRUE(host.session.screen.ContinueCommand.Enabled);
  EXPECT_EQ(host.session.game.DecidingSide, Side::Visitor);
}

TEST_F(NetMessagesTest, LineupsAndRotationsTravelAtTheirOffsets) {
  host.session.game.OnCourt[Side::Home][3] = 8;
  const std::string lineup = ZQINTSENDDATA::BuildLineup(host);
  EXPECT_EQ(ByteAt(lineup, 3 + 6 * 2), 8);
  EXPECT_EQ(ByteAt(lineup, 1 + 6 * 1), 1);
  ASSERT_TRUE(Deliver(client, Role::Client, "LINEUP", lineup));
  EXPECT_EQ(client.session.game.OnCourt[Side::Home][3], 8);

  client.session.game.DecidingSide = Side::Home;
  client.session.game.OnCourt[Side::Home][5] = 11;
  client.session.lineups.UseRotationGrid[Side::Home] = 1;
  const std::string five = ZQINTSENDDATA::BuildClientLineup(client);
  EXPECT_EQ(ByteAt(five, 4), 11);
  EXPECT_EQ(ByteAt(five, 7), 1);
  ASSERT_TRUE(Deliver(host, Role::Host, "CLIENT-LINEUP", five));
  EXPECT_EQ(host.session.game.OnCourt[Side::Home][5], 11);
  EXPECT_EQ(host.session.lineups.UseRotationGrid[Side::Home], 1);

  // A rotation during live play changes the bytes only, and leaves the client's side as the one that
  // the next choice of the lineups sets alone.
  client.teamSlots.Player(Side::Home, 7).Rotation(3, 12) = 4;
  client.teamSlots.Player(Side::Home, 7).DepthRank[2] = 6;
  const std::string rotation = ZQINTSENDDATA::BuildRotation(client);
  EXPECT_EQ(ByteAt(rotation, 6 + 30 * 2 + 150 * 11), 4);
  EXPECT_EQ(ByteAt(rotation, 3000 + 6 + 30 * 1), 6);
  host.session.game.Situation = Situation::Offense;
  host.session.flow.GameUnderway = true;
  const auto courtBefore = host.session.game.OnCourt;
  ASSERT_TRUE(Deliver(host, Role::Host, "ROTATION", rotation));
  EXPECT_EQ(host.teamSlots.Player(Side::Home, 7).Rotation(3, 12), 4);
  EXPECT_EQ(host.teamSlots.Player(Side::Home, 7).DepthRank[2], 6);
  EXPECT_EQ(host.session.game.OnCourt, courtBefore);
  EXPECT_EQ(host.session.flow.LineupUpdateSide, Side::Home);
}

// Counts the lineups the host sends back.
class LineupSendCounter final : public NullPresentation {
 public:
  int sent = 0;
  void SendLineup(Program&) override { ++sent; }
};

TEST_F(NetMessagesTest, ARotationAtAStoppageChoosesTheLineupsAndSendsThemBack) {
  const struct {
    Situation situation;
    bool underway;
    int stopped;
    bool sends;
  } cases[] = {{Situation::DeadBallOffense, true, 0, true},
               {Situation::TimeoutDefense, true, 0, true},
               {Situation::Offense, false, 0, true},  // before the opening tip
               {Situation::Offense, true, 1, true},   // play is stopped after a stoppage
               {Situation::Offense, true, 0, false}};
  host.session.game.Controllers[Side::Home] = Controller::Human;  // the client's user coaches side 2
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(SituationCode(c.situation)));
    auto counter = std::make_unique<LineupSendCounter>();
    LineupSendCounter& sent = *counter;
    host.presentation = std::move(counter);
    host.session.game.Situation = c.situation;
    host.session.flow.GameUnderway = c.underway;
    host.session.possession.AfterStoppage = c.stopped;
    host.session.lineups.UseRotationGrid[Side::Home] = 0;
    ASSERT_TRUE(Deliver(host, Role::Host, "ROTATION", ZQINTSENDDATA::BuildRotation(client)));
    // Each choice of the lineups sends them, and the host sends them once more at the end.
    if (c.sends) {
      EXPECT_GE(sent.sent, 1);
    } else {
      EXPECT_EQ(sent.sent, 0);
    }
    EXPECT_EQ(host.session.lineups.UseRotationGrid[Side::Home], 0);  // the side's own switch is put back
  }
}

// After a rotation received at a stoppage (or before the tip), a player the host's user puts in with the
// quick substitution goes on court at once; during live play only the lineup grid shows him.
TEST_F(NetMessagesTest, ARotationAtAStoppageLetsTheHostsQuickSubstitutionChangeTheCourtAtOnce) {
  const struct {
    Situation situation;
    bool underway;
    bool atOnce;
  } cases[] = {{Situation::DeadBallDefense, true, true},
               {Situation::FreeThrowWait, true, true},
               {Situation::Offense, false, true},
               {Situation::Offense, true, false}};
  host.session.game.Controllers[Side::Home] = Controller::Human;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(SituationCode(c.situation)) + (c.underway ? " underway" : " before the tip"));
    host.session.game.Situation = c.situation;
    host.session.flow.GameUnderway = c.underway;
    ASSERT_TRUE(Deliver(host, Role::Host, "ROTATION", ZQINTSENDDATA::BuildRotation(client)));
    GameState& g = host.session.game;
    for (int slot = 1; slot <= 5; ++slot) g.OnCourt[Side::Visitor][static_cast<std::size_t>(slot)] = slot;
    g.DecidingSide = Side::Visitor;
    g.Energy[Side::Visitor][6] = 100;
    ZQQUICKSUB::View view = ZQQUICKSUB::Activate(host);
    for (std::size_t r = 1; r < view.RosterOrder.size(); ++r) {
      if (view.RosterOrder[r] == 6) ZQQUICKSUB::RosterGridClick(host, view, static_cast<int>(r));
    }
    ASSERT_EQ(ZQQUICKSUB::LineupGridClick(host, view, 2, 1, 0, false, false), ZQQUICKSUB::Placing::Placed);
    EXPECT_EQ(g.OnCourt[Side::Visitor][2], c.atOnce ? 6 : 2);
  }
}

TEST_F(NetMessagesTest, ABadPayloadIsRefusedBeforeAnythingIsStored) {
  const struct {
    const char* name;
    const char* code;
    Role role;
    std::function<std::string(const Program&)> build;
    std::size_t at;
    char value;
  } cases[] = {
      {"play box deciding side 3", "PLAYBOX", Role::Client, ZQINTSENDDATA::BuildPlayBox, 20, 3},
      {"play box offence side 0", "PLAYBOX", Role::Client, ZQINTSENDDATA::BuildPlayBox, 818, 0},
      {"play box unknown situation", "PLAYBOX", Role::Client, ZQINTSENDDATA::BuildPlayBox, 0, 'X'},
      {"play box ball handler 31", "PLAYBOX", Role::Client, ZQINTSENDDATA::BuildPlayBox, 589, 31},
      {"update offence side 3", "UPDATE", Role::Client, ZQINTSENDDATA::BuildUpdate, 1111, 3},
      {"update event count 2001", "UPDATE", Role::Client, ZQINTSENDDATA::BuildUpdate, 1124, 8},
      {"update starter place 40", "UPDATE", Role::Client, ZQINTSENDDATA::BuildUpdate, 1113, 40},
      {"lineup place 31", "LINEUP", Role::Client, ZQINTSENDDATA::BuildLineup, 7, 31},
      {"lineup player twice", "LINEUP", Role::Client, ZQINTSENDDATA::BuildLineup, 8, 1},
      {"strategy pace 7", "STRATEGY", Role::Client, ZQINTSENDDATA::BuildStrategy, 268, 7},
      {"strategy matchup 6", "STRATEGY", Role::Client, ZQINTSENDDATA::BuildStrategy, 187, 6},
      {"play line side 3", "PLAYBYPLAY", Role::Client, ZQINTSENDDATA::BuildPlayByPlay, 3067, 3},
      {"play ball slot 7", "PLAYBYPLAY", Role::Client, ZQINTSENDDATA::BuildPlayByPlay, 3117 + 49, 7},
      {"play box rebound state 4", "PLAYBOX", Role::Client, ZQINTSENDDATA::BuildPlayBox, 945, 4},
      {"play unknown result", "PLAYBYPLAY", Role::Client, ZQINTSENDDATA::BuildPlayByPlay, 5307, 'Q'},
      {"play tip receiver 6", "PLAYBYPLAY", Role::Client, ZQINTSENDDATA::BuildPlayByPlay, 5394, 6},
      {"play tip touch side 3", "PLAYBYPLAY", Role::Client, ZQINTSENDDATA::BuildPlayByPlay, 5393, 3},
      {"play last block flag X", "PLAYBYPLAY", Role::Client, ZQINTSENDDATA::BuildPlayByPlay, 5326, 'X'},
      {"play cut-off slot 6", "PLAYBYPLAY", Role::Client, ZQINTSENDDATA::BuildPlayByPlay, 5502 + 9, 6},
      {"play grid column 7", "PLAYBYPLAY", Role::Client, ZQINTSENDDATA::BuildPlayByPlay, 3168, 7},
      {"play grid row 6", "PLAYBYPLAY", Role::Client, ZQINTSENDDATA::BuildPlayByPlay, 3173 + 4, 6},
      {"play ejected player 31", "PLAYBYPLAY", Role::Client, ZQINTSENDDATA::BuildPlayByPlay, 5702, 31},
      {"play out-of-bounds side 3", "PLAYBYPLAY", Role::Client, ZQINTSENDDATA::BuildPlayByPlay, 5772, 3},
      {"play pass receiver slot 6", "PLAYBYPLAY", Role::Client, ZQINTSENDDATA::BuildPlayByPlay, 5766, 6},
      {"play blocker slot 6", "PLAYBYPLAY", Role::Client, ZQINTSENDDATA::BuildPlayByPlay, 5397, 6},
      {"play full-court spot 310", "PLAYBYPLAY", Role::Client, ZQINTSENDDATA::BuildPlayByPlay, 5704 + 3, 2},
      {"call ball handler 31", "PLAYCALL", Role::Host, ZQINTSENDDATA::BuildPlayCall, 42, 31},
      {"rotation cell 6", "ROTATION", Role::Host, ZQINTSENDDATA::BuildRotation, 100, 6},
      {"client five place 31", "CLIENT-LINEUP", Role::Host, ZQINTSENDDATA::BuildClientLineup, 0, 31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Program& from = c.role == Role::Client ? host : client;
    Program& to = c.role == Role::Client ? client : host;
    from.session.playCall.NetPlayCode = "SHOOT";
    std::string payload = c.build(from);
    payload[c.at] = c.value;
    to.session.game.GameClock = 4242;
    to.session.game.Pace[Side::Visitor] = 2;
    const auto court = to.session.game.OnCourt;
    const auto rotation = to.teamSlots.Player(Side::Home, 4).Rotation(1, 1);
    EXPECT_FALSE(Deliver(to, c.role, c.code, payload));
    EXPECT_EQ(to.session.game.GameClock, 4242);
    EXPECT_EQ(to.session.game.Pace[Side::Visitor], 2);
    EXPECT_EQ(to.session.game.OnCourt, court);
    EXPECT_EQ(to.teamSlots.Player(Side::Home, 4).Rotation(1, 1), rotation);
  }
}

TEST_F(NetMessagesTest, ThePlayPayloadOfACodeIsItsBuildersAndNoneWhileTheComputerCallsAhead) {
  for (const char* code :
       {"PLAYBOX", "UPDATE", "PLAYBYPLAY", "STRATEGY", "LINEUP", "PLAYCALL", "ROTATION", "CLIENT-LINEUP"}) {
    SCOPED_TRACE(code);
    const std::optional<std::string> payload = ZQINTSENDDATA::BuildPlayPayload(host, code);
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->size(), ZQINTERNET::FindMessage(code)->PayloadLength);
  }
  EXPECT_FALSE(ZQINTSENDDATA::BuildPlayPayload(host, "CHAT"));
  host.session.game.ComputerPlaysUntil = StopPoint::EndPeriod2;
  EXPECT_FALSE(ZQINTSENDDATA::BuildPlayPayload(host, "PLAYBOX"));
  EXPECT_FALSE(ZQINTSENDDATA::BuildPlayPayload(host, "UPDATE"));
  EXPECT_TRUE(ZQINTSENDDATA::BuildPlayPayload(host, "PLAYBYPLAY"));  // each play is still sent
}

TEST_F(NetMessagesTest, OnlyTheReceivingRoleHandlesACodeOfPlay) {
  EXPECT_FALSE(Deliver(host, Role::Host, "PLAYBOX", ZQINTSENDDATA::BuildPlayBox(host)));
  EXPECT_FALSE(Deliver(client, Role::Client, "PLAYCALL", ZQINTSENDDATA::BuildPlayCall(client)));
  EXPECT_FALSE(Deliver(client, Role::Client, "CHAT", std::string(40, ' ')));      // not handled here
  EXPECT_FALSE(Deliver(client, Role::Client, "UPDATE", std::string(100, '\0')));  // a short payload
}

}  // namespace
