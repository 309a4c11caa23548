#include <gtest/gtest.h>

#include "engine/booking/result_narration.h"
#include "narration/flow_fixture.h"
#include "narration/flow_narrators.h"
#include "narration/pbp_lines.h"

namespace {

using flow_fixture::ExpectAllDrawsUsed;
using flow_fixture::FlowProgram;
using flow_fixture::kPhrase;
using flow_fixture::Lines;
using testing_draws::Script;

TEST(Delay, LinesAfterTheWhistleAndTheRestItGivesBothSides) {
  auto pp = FlowProgram();
  Program& p = *pp;
  pbp::NewLine(p, "Boston ball");
  FlowState& f = p.session.flow;
  f.StintCourtTime[Side::Visitor][1] = 100;  // on court, a shorter stint than the delay
  f.StintBenchTime[Side::Visitor][1] = 50;
  f.StintCourtTime[Side::Visitor][2] = 1000;  // a longer stint only loses the delay
  f.StintBenchTime[Side::Home][1] = 200;      // on the bench: the whole delay is rest
  f.StintCourtTime[Side::Visitor][6] = 50;    // an empty slot of the roster is left alone
  const auto drawn = p.rng.draws();
  Script(p, {kPhrase, {2, 10}, {4, 5}, {2, 100}, {1, 3}, {3, 10}, {100, 400}});
  booking::ApplyDelayRest(p, ZQDESCRIPTIONS::NarrateDelay(p));
  EXPECT_EQ(Lines(p),
            "there's a whistle\n"
            "a ref got tangled up with Davis\n"
            "..\n"
            "..\n"
            "now we're ready to roll\n");
  EXPECT_EQ(pbp::Sound(p, 1), 2);
  ExpectAllDrawsUsed(p, drawn, 7);
  // The delay is 200 + 100 = 300 tenths.
  EXPECT_EQ(f.StintCourtTime[Side::Visitor][1], 0);
  EXPECT_EQ(f.StintBenchTime[Side::Visitor][1], 350);
  EXPECT_EQ(f.StintCourtTime[Side::Visitor][2], 700);
  EXPECT_EQ(f.StintBenchTime[Side::Visitor][2], 0);
  EXPECT_EQ(f.StintBenchTime[Side::Home][1], 500);
  EXPECT_EQ(f.StintCourtTime[Side::Visitor][6], 50);
  EXPECT_EQ(f.StintBenchTime[Side::Visitor][6], 0);
}

TEST(Delay, ACourtsideDisturbanceWithNoLineBeforeIt) {
  auto pp = FlowProgram();
  Program& p = *pp;
  Script(p, {kPhrase, {5, 10}, {1, 100}, {2, 3}, {9, 10}, {1, 400}});
  booking::ApplyDelayRest(p, ZQDESCRIPTIONS::NarrateDelay(p));
  // The whistle falls on line 0, which is never shown.
  EXPECT_EQ(Lines(p), "we have a courtside disturbance\n..\nnow we're ready to continue\n");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
  EXPECT_EQ(p.session.flow.StintBenchTime[Side::Home][5], 201);
}

TEST(Delay, LinesPastTheLastOfTheBufferAreDropped) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.narration.PbpLineCount = 48;
  pbp::SetLine(p, "Boston ball");
  Script(p, {kPhrase, {3, 10}, {2, 100}, {1, 3}, {9, 10}, {1, 400}});
  booking::ApplyDelayRest(p, ZQDESCRIPTIONS::NarrateDelay(p));
  EXPECT_EQ(pbp::Line(p, 48), "there's a whistle");
  EXPECT_EQ(pbp::Line(p, 49), "the refs want a wet spot cleaned");
  EXPECT_EQ(pbp::Line(p, 50), "..");
  EXPECT_EQ(p.session.narration.PbpLineCount, 52);  // two lines told past the last: not written
  EXPECT_EQ(pbp::ShownLineCount(p), 50);
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

TEST(ExchangingWords, NamesTheHomePlayerFirst) {
  auto pp = FlowProgram();
  Program& p = *pp;
  p.session.possession.AltercationPlayer = {4, 2};
  Script(p, {kPhrase});
  ZQDESCRIPTIONS::NarrateExchangingWords(p);
  EXPECT_EQ(Lines(p), "Owens and Davis exchanging words\n..\n");
  EXPECT_EQ(p.rng.scriptedLeft(), 0u);
}

}  // namespace
