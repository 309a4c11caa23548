#include <gtest/gtest.h>

#include "engine/booking/result_narration.h"
#include "narration/flow_fixture.h"
#include "narration/flow_narrators.h"
#include "narration/pbp_lines.h"
#include "support/play_codes.h"

namespace {

using flow_fixture::ExpectAllDrawsUsed;
using flow_fixture::FlowProgram;
using flow_fixture::kPhrase;
using flow_fixture::Lines;
using testing_draws::Roll;
using testing_draws::Script;

std::unique_ptr<Program> InboundProgram(const char* result, int spot) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.game.PlayResult = Result(result);
  p.session.possession.InboundSpot = spot;
  p.session.possession.InbounderSlot = 1;
  p.session.possession.InboundReceiverSlot = 2;
  return pp;
}

TEST(Inbound, AnEasyThrowInFromTheBackcourtIsOneLineAndConsumesTheSpot) {
  auto pp = InboundProgram("IN-EASY", 1);
  Program& p = *pp;
  const auto drawn = p.rng.draws();
  Script(p, {{2, 50}});
  booking::TellInbound(p);
  EXPECT_EQ(Lines(p), "Adams inbounds it for Boston\n");
  EXPECT_EQ(p.session.game.BallHandler, 1);
  EXPECT_EQ(p.session.possession.InboundSpot, 0);
  ExpectAllDrawsUsed(p, drawn, 1);
}

TEST(Inbound, AFrontcourtThrowInAsThePlaysFirstLineMayGetItInToTheReceiver) {
  auto pp = InboundProgram("IN-EASY", 3);
  Program& p = *pp;
  Script(p, {{2, 2}, {2, 100}, {1, 5}, {2, 50}});
  booking::TellInbound(p);
  EXPECT_EQ(Lines(p), "Adams inbounds it for Boston\ngets it in to Baker\n");

  // Not the first line of the play: the plain throw-in to the receiver.
  auto qq = InboundProgram("IN-EASY", 4);
  Program& q = *qq;
  pbp::NewLine(q, "Boston calls a time out");
  Script(q, {{2, 2}, {2, 100}, {1, 5}});
  booking::TellInbound(q);
  EXPECT_EQ(Lines(q), "Boston calls a time out\nAdams inbounds to Baker\n");
  EXPECT_EQ(q.rng.scriptedLeft(), 0u);
}

TEST(Inbound, FiveSecondsHasTroubleOnlyInTheBackcourtOrAgainstPressure) {
  struct Case {
    int spot, pressure;
    bool trouble;
  } cases[] = {{1, 0, true}, {3, 0, false}, {3, 1, false}, {4, 2, true}, {3, 4, true}};
  for (const Case& c : cases) {
    auto pp = InboundProgram("IN-5", c.spot);
    Program& p = *pp;
    p.session.game.DefensePressure[Side::Home] = c.pressure;
    Script(p, {{2, c.spot <= 2 ? 3 : 5}});
    if (c.trouble) Script(p, {{4, 10}});
    booking::TellInbound(p);
    EXPECT_EQ(Lines(p), std::string("Adams inbounds it for Boston\n") + (c.trouble ? "needs help\n" : "") +
                            "5 second violation!\n")
        << c.spot << " " << c.pressure;
    const int last = p.session.narration.PbpLineCount;
    EXPECT_EQ(pbp::BallEvent(p, last), 95);
    EXPECT_EQ(pbp::Event(p, last), 23);
    EXPECT_EQ(pbp::Sound(p, last), 2);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  }
}

TEST(Inbound, AStolenThrowInCountsTheStealBeingTold) {
  auto pp = InboundProgram("IN-ST", 2);
  Program& p = *pp;
  p.settings.QXsetup.GameStatsInPbp = 1;
  for (int n = 1; n <= 5; ++n) {
    StatLine line = p.teamSlots.Player(Side::Home, n).Stats.get(kGameSet);
    line.Steals = 2;
    p.teamSlots.Player(Side::Home, n).Stats.set(kGameSet, line);
  }
  Script(p, {{2, 3}});
  p.rng.script(0.999f);  // the stealer search
  booking::TellInbound(p);
  ASSERT_GE(p.session.game.Stealer, 1);
  const std::string stealer = p.teamSlots.Player(Side::Home, p.session.game.Stealer).LastName.trimmed();
  EXPECT_EQ(p.session.narration.StealerName, stealer);
  EXPECT_EQ(Lines(p), "Adams inbounds it for Boston\n" + stealer + " stole the inbounds pass! (3)\n");
  EXPECT_EQ(pbp::Side(p, 2), 2);
  EXPECT_EQ(pbp::Event(p, 2), 21);
  EXPECT_EQ(p.session.possession.InboundSpot, 0);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(Inbound, OutOfBoundsLineAndAnUnknownSpot) {
  auto pp = InboundProgram("IN-OB", 4);
  Program& p = *pp;
  Script(p, {{2, 5}, {5, 10}, kPhrase});
  booking::TellInbound(p);
  EXPECT_EQ(Lines(p), "Adams inbounds it for Boston\nknocked out of bounds\n");
  EXPECT_EQ(pbp::BallEvent(p, 2), 90);
  EXPECT_EQ(pbp::Sound(p, 2), 2);

  auto qq = InboundProgram("IN-EASY", 0);
  Program& q = *qq;
  booking::TellInbound(q);
  EXPECT_EQ(q.session.narration.PbpLineCount, 1);
  EXPECT_EQ(pbp::Line(q, 1), "");
  EXPECT_EQ(q.session.possession.InboundSpot, 0);
}

TEST(MoveUp, AStealOnTheAdvanceFollowsTheBringUp) {
  // Against a trap the ball is thrown away before the steal; against pressure it is not.
  for (int pressure : {1, 2}) {
    auto pp = FlowProgram();
    Program& p = *pp;
    p.session.game.PlayResult = PlayResult::MoveUpSteal;
    p.session.game.DefensePressure[Side::Home] = pressure;
    p.session.game.ShotClock = 40;  // no passes
    Script(p, {{2, 5},
               {2, 4},
               {1, 10},
               {2, 20},
               {2, 100},  // the point guard carries
               {2, 20},   // no nickname
               {4, 10},   // the side tries to beat the press
               {2, 30},
               {2, 3},  // no struggling line
               {2, 2},
               {5, 10},
               {5, 10}});  // the passing draws
    p.rng.script(0.999f);  // the stealer search
    booking::TellMoveUp(p);
    const std::string word = pressure == 1 ? "trap" : "press";
    const std::string stealer = p.teamSlots.Player(Side::Home, p.session.game.Stealer).LastName.trimmed();
    EXPECT_EQ(Lines(p), "Boston trying to beat the " + word + "\nAdams with the ball\n" +
                            (pressure == 1 ? "he threw it away!\n" : "") + "stolen by " + stealer + "!\n");
    EXPECT_EQ(pbp::Event(p, p.session.narration.PbpLineCount), 21);
    EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  }
}

}  // namespace
