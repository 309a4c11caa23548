#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/index.h"
#include "gamescreen/display/scoreboard.h"
#include "gamescreen/playbyplay/banner.h"
#include "gamescreen/playbyplay/line_effects.h"
#include "gamescreen/playbyplay/pbp_box.h"
#include "gamescreen/playbyplay/pbp_screen.h"
#include "gamescreen/playbyplay/pronouns.h"
#include "gamescreen/playbyplay/show_pbp.h"
#include "gamescreen/playbyplay/spoken_calls.h"
#include "program/program.h"
#include "program/situation.h"

namespace {

using base::Ix;

TEST(PronounsTest, LinesOfAWomensGameTakeFemalePronouns) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"he drives past him", "she drives past her"},
      {"he's open", "she's open"},
      {"He's open", "He's open"},
      {"a pass to him and his teammate", "a pass to her and his teammate"},
      {"they got him", "they got her"},
      {"he shakes him off", "she shakes her off"},
      {"  this is them  ", "this is them"},
  };
  for (const Case& c : cases) EXPECT_EQ(ZQshowPBP::FemalePronouns(c.in), c.out) << c.in;
}

TEST(PronounsTest, OnlyTheVisitingTeamsRecordDecides) {
  Program p;
  p.teamSlots.SlotTeam[Side::Visitor] = 3;
  p.teamSlots.SlotTeam[Side::Home] = 4;
  p.league.Teams[4].Sex.set("W");
  p.session.narration.PbpLines[1] = "he scores";
  p.session.narration.PbpLineCount = 1;
  ZQshowPBP::RewritePronouns(p);
  EXPECT_EQ(p.session.narration.PbpLines[1], "he scores");
  p.league.Teams[3].Sex.set("W");
  ZQshowPBP::RewritePronouns(p);
  EXPECT_EQ(p.session.narration.PbpLines[1], "she scores");
}

// The box laid out with the default font: labels 0..50 each 255 twips high, overlapping by 7.
class BoxTest : public ::testing::Test {
 protected:
  BoxTest() {
    p.settings.QXsetup.PbpFontSize = 0;
    ZQshowPBP::LayOutBox(p, 16777215);
  }
  void Line(int line, const std::string& text, int code = 0, int icon = 0) {
    p.session.narration.PbpLines[Ix(line)] = text;
    p.session.narration.PbpLineCode[Ix(line)] = static_cast<std::int16_t>(code);
    p.session.narration.PbpLineEvent[Ix(line)] = static_cast<std::int16_t>(icon);
  }
  Program p;
};

TEST_F(BoxTest, TheFourteenthLineFillsLabel13AndTheFifteenthScrolls) {
  EXPECT_EQ(ZQshowPBP::FindFitLimit(p, 0), 13);
  for (int line = 1; line <= 15; ++line) Line(line, "line " + std::to_string(line));
  std::vector<int> labels;
  for (int line = 1; line <= 15; ++line) labels.push_back(ZQshowPBP::WriteBoxLine(p, line, 0));
  EXPECT_EQ(labels[0], 0);
  EXPECT_EQ(labels[13], 13);
  EXPECT_EQ(labels[14], 13);
  EXPECT_EQ(p.pbp.Box[0].Caption, " line 2");
  EXPECT_EQ(p.pbp.Box[0].ToolTip, "  line 2  ");
  EXPECT_EQ(p.pbp.Box[13].Caption, " line 15");
  EXPECT_EQ(p.pbp.ReplayList.size(), 15u);
}

TEST_F(BoxTest, TheFitFollowsTheBoxHeight) {
  // Label n ends at 30 + 248 n + 255; a box of 1000 twips holds labels up to 2.
  EXPECT_EQ(ZQshowPBP::FindFitLimit(p, 1000), 2);
}

TEST_F(BoxTest, ALongLineIsCutTo90WithTheWholeLineInItsToolTip) {
  const std::string text(91, 'x');
  Line(1, text);
  const int k = ZQshowPBP::WriteBoxLine(p, 1, 0);
  EXPECT_EQ(p.pbp.Box[Ix(k)].Caption, " " + std::string(90, 'x'));
  EXPECT_EQ(p.pbp.Box[Ix(k)].ToolTip, "  " + text + "  ");
}

TEST_F(BoxTest, IconsAndTeamColours) {
  p.settings.QXsetup.PbpResultIcons = 1;
  p.settings.QXsetup.TeamColorPbp = 1;
  p.teamSlots.SlotTeam[Side::Visitor] = 5;
  p.teamSlots.SlotTeam[Side::Home] = 6;
  p.league.Teams[6].HomeForeColor = 111;
  p.league.Teams[6].HomeBackColor = 222;
  p.league.Teams[5].HomeForeColor = 111;
  p.league.Teams[5].HomeBackColor = 222;
  p.league.Teams[5].RoadForeColor = 333;
  p.league.Teams[5].RoadBackColor = 444;
  Line(1, "assist", 2, 4);
  Line(2, "assist again", 1, 4);
  Line(3, "blocked?", 0, 22);
  Line(4, "foul", 0, 11);
  const int a = ZQshowPBP::WriteBoxLine(p, 1, 0), b = ZQshowPBP::WriteBoxLine(p, 2, 0);
  const int c = ZQshowPBP::WriteBoxLine(p, 3, 0), d = ZQshowPBP::WriteBoxLine(p, 4, 0);
  EXPECT_EQ(p.pbp.Box[Ix(a)].IconCaption, "A");
  EXPECT_EQ(p.pbp.Box[Ix(a)].ForeColor, 111);  // the home side's first pair
  EXPECT_EQ(p.pbp.Box[Ix(a)].BackColor, 222);
  EXPECT_FALSE(p.pbp.Box[Ix(b)].IconVisible);  // only the first "A" of the play
  EXPECT_EQ(p.pbp.Box[Ix(b)].ForeColor, 333);  // the visitor's second pair
  EXPECT_FALSE(p.pbp.Box[Ix(c)].IconVisible);  // no blocked shot
  EXPECT_EQ(p.pbp.Box[Ix(c)].BackColor, 16777215);
  EXPECT_EQ(p.pbp.Box[Ix(d)].IconCaption, "F");
  EXPECT_EQ(p.pbp.Box[Ix(d)].IconBackColor, 255);
}

// A layout places each icon from the labels as they stood before it: after a change of font the first
// layout still puts the icons by the old lines (before any layout, lines of the default font); the next
// one by the new.
TEST(BoxLayoutTest, IconsArePlacedFromTheLinesBeforeTheLayout) {
  Program p;
  p.settings.QXsetup.PbpFontSize = 3;  // 12 points: lines 339 twips high, 332 apart
  ZQshowPBP::LayOutBox(p, 16777215);
  const auto& box = p.pbp.Box;
  EXPECT_EQ(box[2].Top, 30 + 2 * 332);
  EXPECT_EQ(box[2].IconTop, 30 + 2 * 248 + 15);
  EXPECT_EQ(box[0].IconHeight, 255 - 40);
  EXPECT_EQ(box[1].IconHeight, 339 - 40);
  ZQshowPBP::LayOutBox(p, 16777215);
  EXPECT_EQ(box[2].IconTop, 30 + 2 * 332 + 15);
  EXPECT_EQ(box[0].IconHeight, 339 - 40);
}

TEST(PacingTest, PausesFollowTheSpeedAndTheSoundSwitch) {
  EXPECT_EQ(ZQshowPBP::LinePauseMs(10, true), 333);
  EXPECT_EQ(ZQshowPBP::LinePauseMs(10, false), 167);
  EXPECT_EQ(ZQshowPBP::LinePauseMs(0, false), 0);
  EXPECT_EQ(ZQshowPBP::LinePauseMs(100, true), 1833);
  EXPECT_EQ(ZQshowPBP::CallPauseMs(20), 1400);
  EXPECT_EQ(ZQshowPBP::BetweenPlaysPauseMs(3), 1000);
}

// A screen that records what the presentation asked of it.
class Screen final : public ZQshowPBP::PbpScreen {
 public:
  std::vector<std::string> calls;
  int sleptMs = 0;
  void Sleep(Program&, int ms) override { sleptMs += ms; }
  void SpeakText(Program& p, const std::string& text) override {
    calls.push_back("speak " + std::to_string(p.pbp.SpeechFlags) + " " + text);
  }
  void RefreshGameScreen(Program& p) override {
    calls.push_back("refresh " + std::to_string(p.pbp.SkipStatPanels));
  }
  int ScoreLabelBackColor(const Program&, Side side) const override { return 100 + SideNumber(side); }
  int ScoreLabelForeColor(const Program&, Side side) const override { return 200 + SideNumber(side); }
  void ShowBanner(Program& p, bool shown) override {
    calls.push_back(std::string(shown ? "banner " : "hide banner") + (shown ? p.pbp.BannerCaption : ""));
  }
  void PlayEffectSound(Program& p) override {
    calls.push_back("effect " + std::to_string(p.session.narration.PlayStep));
  }
};

// The pause after a watched play is the setting's thirds of a second, whatever the setting holds up to
// 32 (the most its 16-bit figure holds); a side coached by the user keeps it even in spectator mode.
TEST(ShowPlayByPlayTest, ThePauseBetweenPlaysFollowsTheStoredSetting) {
  const struct {
    int setting;
    int ms;
  } cases[] = {{0, 0}, {3, 1000}, {20, 6667}, {32, 10667}, {40, 10667}, {-5, 0}};
  for (const auto& c : cases) {
    Program p;
    Screen screen;
    p.session.game.FastMode = 0;
    p.session.game.Controllers[Side::Home] = Controller::Human;
    p.settings.QXsetup.WatchComputerGames = 1;
    p.settings.QXsetup.PauseBetweenPlays = static_cast<std::int16_t>(c.setting);
    ZQshowPBP::ShowPlayByPlay(p, screen);
    EXPECT_EQ(screen.sleptMs, c.ms) << c.setting;
  }
}

TEST(BannerTest, AFoulNamesThePlayerWithHisFoulsInHisSidesColours) {
  Program p;
  Screen screen;
  p.session.game.PlayResult = PlayResult::Foul2;
  p.session.game.FoulerSide = Side::Home;
  p.session.game.Fouler = 4;
  p.teamSlots.Player(Side::Home, 4).LastName.set("Smith");
  p.session.possession.PersonalFouls[Side::Home][4] = 3;
  ZQshowPBP::BuildResultBanner(p, screen);
  EXPECT_EQ(p.pbp.BannerCaption, " FOUL - SMITH(3) ");
  EXPECT_EQ(p.pbp.BannerBackColor, 102);
  EXPECT_EQ(p.pbp.BannerForeColor, 202);
  // An ejection on the same play wins; a lineup change shows nothing.
  p.session.possession.FightOnPlay = true;
  p.session.possession.EjectedSide = Side::Visitor;
  p.session.possession.EjectedPlayer = 2;
  p.teamSlots.Player(Side::Visitor, 2).LastName.set("Jones");
  ZQshowPBP::BuildResultBanner(p, screen);
  EXPECT_EQ(p.pbp.BannerCaption, " EJECTED - JONES ");
  p.session.narration.PbpLines[1] = "Lineup Changes..";
  ZQshowPBP::BuildResultBanner(p, screen);
  EXPECT_EQ(p.pbp.BannerCaption, "");
}

// "TIME", "TIMEOUT" and "FORCED-TIMEOUT" all name the side that called it, in its colours.
TEST(BannerTest, EveryTimeoutResultNamesTheTeamThatCalledIt) {
  Program p;
  Screen screen;
  p.teamSlots.SlotTeam[Side::Home] = 2;
  p.league.Teams[2].City.set("North");
  p.session.flow.TimeoutSide = Side::Home;
  for (const char* result : {"TIME", "TIMEOUT", "FORCED-TIMEOUT"}) {
    const auto code = PlayResultFromCode(result);
    p.session.game.PlayResult = code ? *code : PlayResult::Other;
    p.session.game.PlayResultText = code ? "" : result;
    ZQshowPBP::BuildResultBanner(p, screen);
    EXPECT_EQ(p.pbp.BannerCaption, " TIMEOUT - NORTH ") << result;
    EXPECT_EQ(p.pbp.BannerBackColor, 102) << result;
  }
}

TEST(SpokenCallsTest, CallsAreSpokenInOrderAndAllEmptied) {
  Program p;
  Screen screen;
  SetupRecord& s = p.settings.QXsetup;
  s.NarratorOn = 1;
  s.NarratorScoring = s.NarratorFouls = s.NarratorMisc = 1;
  p.pbp.ScoreCallText = "Smith scores twenty!";  // 20 characters
  p.pbp.FoulCallText = "abc";                    // 3 characters: never spoken
  p.session.narration.PossessionCallText = "Timeout North";
  ZQshowPBP::SpeakPlayCalls(p, screen);
  EXPECT_EQ(screen.calls,
            (std::vector<std::string>{"refresh 1", "speak 1 Smith scores twenty!", "speak 1 Timeout North"}));
  EXPECT_EQ(screen.sleptMs, 1400 + 13 * 70);
  EXPECT_EQ(p.pbp.FoulCallText, "");
  EXPECT_EQ(p.pbp.SkipStatPanels, 0);
  // With the narrator off the scoring call still refreshes the scoreboard but is not spoken.
  s.NarratorOn = 0;
  p.pbp.ScoreCallText = "Smith scores twenty!";
  screen.calls.clear();
  ZQshowPBP::SpeakPlayCalls(p, screen);
  EXPECT_EQ(screen.calls, std::vector<std::string>{"refresh 1"});
  EXPECT_EQ(p.pbp.ScoreCallText, "");
}

TEST(ShowPlayByPlayTest, AWatchedPlayFillsTheBoxAndLaterPlaysContinueIt) {
  Program p;
  Screen screen;
  p.session.game.FastMode = 0;
  p.settings.QXsetup.SoundEffects = 1;
  p.settings.QXsetup.PlayByPlaySpeed = 10;
  p.settings.QXsetup.CourtSize = 0;
  p.settings.QXsetup.BallMovement = 1;
  NarrationState& n = p.session.narration;
  n.PbpLines[1] = "first";
  n.PbpLines[2] = "second";
  n.PbpLineCount = 2;
  n.PlayStepEvent[1] = 8;  // a dunk: the animation plays it
  n.PlayStepEvent[2] = 5;
  ZQshowPBP::ShowPlayByPlay(p, screen);
  EXPECT_EQ(p.session.playCall.PbpLinesShown, 2);
  EXPECT_EQ(p.pbp.ReplayPlayCount, 1);
  EXPECT_EQ(p.pbp.ReplayLines[1][2], "second");
  EXPECT_EQ(p.session.postgame.FilmPlayCount, 1);
  EXPECT_EQ(screen.calls, std::vector<std::string>{"effect 2"});
  EXPECT_EQ(p.pbp.ReplayList.back(), std::string(100, '-'));
  n.PbpLines[1] = "third";
  n.PbpLineCount = 1;
  ZQshowPBP::ShowPlayByPlay(p, screen);
  EXPECT_EQ(p.pbp.Box[2].Caption, " third");
  EXPECT_EQ(p.session.playCall.PbpLinesShown, 3);
}

// Every play, in every mode, takes the chalkboard's icon style as the marker style in force.
TEST(ShowPlayByPlayTest, EveryPlayTakesTheChalkboardIconStyle) {
  for (int fast : {0, 1}) {
    Program p;
    ZQshowPBP::PbpScreen screen;
    p.session.game.FastMode = fast;
    p.settings.QXsetup.FullCourtIcon[0] = 1;
    p.settings.QXsetup.FullCourtIcon[1] = 3;
    p.session.narration.PbpLines[1] = "tip";
    p.session.narration.PbpLineCount = 1;
    ZQshowPBP::ShowPlayByPlay(p, screen);
    EXPECT_EQ(p.session.offenseSet.CourtIconStyle, 3) << fast;
  }
}

// A play of a computer game in fast mode runs no display section, and leaves no play being presented: the
// next watched game draws its scoreboard before its first play.
TEST(ShowPlayByPlayTest, AFastPlayLeavesNoPlayBeingPresented) {
  Program p;
  ZQshowPBP::PbpScreen screen;
  p.session.game.FastMode = 1;
  p.session.narration.PbpLines[1] = "tip";
  p.session.narration.PbpLineCount = 1;
  ZQshowPBP::ShowPlayByPlay(p, screen);
  p.session.game.FastMode = 0;
  EXPECT_TRUE(ZqGameDisplay::UpdateScoreboard(p, {}).Drawn);
}

// A box that holds all 51 labels: a line past label 50 scrolls the box as any line past the last label
// that fits does.
TEST(ShowPlayByPlayTest, ABoxThatHoldsEveryLabelScrollsPastItsLast) {
  struct TallScreen final : ZQshowPBP::PbpScreen {
    int BoxHeight(const Program&) const override { return 100000; }
  };
  Program p;
  TallScreen screen;
  p.session.game.FastMode = 0;
  NarrationState& n = p.session.narration;
  for (int line = 1; line <= 50; ++line) n.PbpLines[Ix(line)] = "line " + std::to_string(line);
  n.PbpLineCount = 50;
  ZQshowPBP::ShowPlayByPlay(p, screen);
  ASSERT_EQ(p.pbp.FitLimit, 50);
  n.PbpLines[1] = "a";
  n.PbpLines[2] = "b";
  n.PbpLineCount = 2;
  ZQshowPBP::ShowPlayByPlay(p, screen);
  EXPECT_EQ(p.pbp.Box[0].Caption, " line 2");
  EXPECT_EQ(p.pbp.Box[49].Caption, " a");
  EXPECT_EQ(p.pbp.Box[50].Caption, " b");
  EXPECT_EQ(p.session.playCall.PbpLinesShown, 51);
}

// A screen that records the full court's preparation of a play, up to the box background.
class CourtScreen final : public ZQshowPBP::PbpScreen {
 public:
  std::vector<std::string> calls;
  bool boxShown = false;
  void Sleep(Program&, int ms) override { Record("sleep " + std::to_string(ms)); }
  void RefreshGameScreen(Program&) override { Record("refresh"); }
  void PlaceFullCourtJumpBall(Program&) override { Record("jump ball"); }
  void PlaceFullCourtFastbreak(Program&) override { Record("fast break"); }
  void PlaceFullCourtFreeThrow(Program&) override { Record("free throw"); }
  void ShowBoxBackground(Program&) override { boxShown = true; }

 private:
  void Record(const std::string& call) {
    if (!boxShown) calls.push_back(call);
  }
};

// The full court is laid out again by the play's situation, with its half-second wait, only for a play
// shown on the chalkboard in other icons than the play calling's, and never for a lineup change.
TEST(ShowPlayByPlayTest, TheFullCourtIsLaidAgainOnlyForAChalkboardPlayInItsOwnIcons) {
  const struct {
    const char* first;
    int chalkboard;
    int callIcons;
    bool laid;
  } cases[] = {{"Lineup Changes..", 1, 2, false},
               {"Smith and Jones jump", 0, 2, false},
               {"Smith and Jones jump", 1, 1, false},
               {"Smith and Jones jump", 1, 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " " + std::to_string(c.chalkboard) + std::to_string(c.callIcons));
    Program p;
    CourtScreen screen;
    p.session.game.FastMode = 0;
    SetupRecord& setup = p.settings.QXsetup;
    setup.CourtSize = 1;
    setup.VideoChalkboard = static_cast<std::uint8_t>(c.chalkboard);
    setup.FullCourtIcon[0] = static_cast<std::uint8_t>(c.callIcons);
    setup.FullCourtIcon[1] = 1;
    p.session.booking.PlaySituation = Situation::JumpBall1;
    p.session.narration.PbpLines[1] = c.first;
    p.session.narration.PbpLineCount = 1;
    ZQshowPBP::ShowPlayByPlay(p, screen);
    std::vector<std::string> want;
    if (c.laid) {
      want = {"refresh", "jump ball"};
      want.insert(want.end(), 10, "sleep 50");
    }
    EXPECT_EQ(screen.calls, want);
  }
}

}  // namespace

namespace {

// A screen for the host's handshake and the effects of single lines.
class PeerScreen final : public ZQshowPBP::PbpScreen {
 public:
  int waitedMs = 0, yields = 0, sent = 0, stops = 0, defenderSteps = 0, fullCourtSteps = 0;
  bool clientAnswers = true;
  std::function<void(Program&, int)> onYield;  // with the number of yields so far
  std::string lastSound = "VLT Defense.mp3";
  void Sleep(Program&, int ms) override { waitedMs += ms; }
  void Yield(Program& p) override {
    ++yields;
    if (onYield) onYield(p, yields);
  }
  void SendPlayByPlay(Program& p) override {
    ++sent;
    if (clientAnswers) p.pbp.NetPbpReceived = 1;
  }
  std::string LastSoundFileName(const Program&) const override { return lastSound; }
  void StopMedia(Program&, int) override { ++stops; }
  void AnimateDefenderToBall(Program&) override { ++defenderSteps; }
  void AnimateFullCourtStep(Program&) override { ++fullCourtSteps; }
};

// The host waits for the client's receipt however long it takes, and not a moment longer: it goes on
// as soon as the answer is in, with no pause of its own; only the end of the connection ends the wait
// otherwise.
TEST(ShowPlayByPlayTest, TheHostWaitsForTheClientsAnswerUntilItComesOrTheConnectionEnds) {
  Program p;
  PeerScreen screen;
  p.exchange.NetHostSide = true;
  p.session.game.FastMode = 1;
  p.session.narration.PbpLineCount = 1;
  screen.clientAnswers = false;
  // The answer comes with the 2000th event the host waits for.
  screen.onYield = [](Program& q, int yields) {
    if (yields == 2000) q.pbp.NetPbpReceived = 1;
  };
  ZQshowPBP::ShowPlayByPlay(p, screen);
  EXPECT_EQ(screen.yields, 2000);
  EXPECT_EQ(screen.waitedMs, 0);
  EXPECT_TRUE(p.exchange.NetHostSide) << "the connection stays";
  // The next answer never comes: the peer's close ends the connection and the wait.
  screen.yields = 0;
  screen.onYield = [](Program& q, int yields) {
    if (yields == 5) q.exchange.NetHostSide = false;
  };
  ZQshowPBP::ShowPlayByPlay(p, screen);
  EXPECT_EQ(screen.sent, 2);
  EXPECT_EQ(screen.yields, 5);
  EXPECT_EQ(p.pbp.NetPbpReceived, 0);
}

TEST(ShowPlayByPlayTest, CountsFromAHostAreKeptWithinTheBox) {
  Program p;
  PeerScreen screen;
  p.exchange.NetClientSide = true;
  p.session.game.FastMode = 0;
  p.session.narration.PbpLineCount = 300;
  p.session.playCall.PbpLinesShown = 32000;
  ZQshowPBP::ShowPlayByPlay(p, screen);
  EXPECT_EQ(p.pbp.ReplayLines[1].size(), 51u);
  EXPECT_EQ(p.pbp.ReplayList.size(), 51u);  // 50 lines and the closing row
  EXPECT_EQ(p.session.playCall.PbpLinesShown, 32000) << "the client keeps the host's count";
}

TEST(LineEffectsTest, TheChantStopsAtLineThreeAndTheFullCourtAlwaysClearsTheBanner) {
  Program p;
  PeerScreen screen;
  SetupRecord& s = p.settings.QXsetup;
  s.SoundEffects = 1;
  s.CourtSize = 1;
  s.VideoChalkboard = 0;
  p.session.narration.PbpLineCrowdSound[1] = 50;
  p.pbp.BannerCaption = " JUMP X ";
  for (int line = 1; line <= 3; ++line) {
    p.pbp.PbpLineIndex = line;
    ZQshowPBP::RunLineEffects(p, screen);
  }
  EXPECT_EQ(screen.stops, 2);  // both crowd players at line 3
  EXPECT_EQ(screen.fullCourtSteps, 0);
  EXPECT_EQ(p.pbp.BannerCaption, "");
}

}  // namespace

namespace {

// The auto-play window on its play-by-play tab (or not), recording what the presentation asks of it.
class RecordingAutoPlayWindow final : public AutoPlayWindow {
 public:
  bool onPlayTab = true;
  std::vector<std::string> lines;
  int lastSelected = 0, keyChecks = 0;
  bool ShownOnPlayTab(const Program&) const override { return onPlayTab; }
  void AddPlayLine(Program&, const std::string& line) override { lines.push_back(line); }
  void SelectLastPlayLine(Program&) override { lastSelected = static_cast<int>(lines.size()); }
  void CheckKeyPlayPause(Program&) override { ++keyChecks; }
};

// Whatever presents a play (a timeout, a lineup change, the tip as well as a possession step), the passes
// counted before it and the request to miss the coming free throw end with it, in every mode.
TEST(ShowPlayByPlayTest, EveryPresentedPlayEndsThePassCountAndTheMissRequest) {
  for (int fast : {0, 1}) {
    Program p;
    ZQshowPBP::PbpScreen screen;
    p.session.game.FastMode = fast;
    p.session.narration.PbpLines[1] = "Timeout";
    p.session.narration.PbpLineCount = 1;
    p.session.playCall.PassCount = 2;
    p.session.possession.ForceFreeThrowMiss = true;
    ZQshowPBP::ShowPlayByPlay(p, screen);
    EXPECT_EQ(p.session.playCall.PassCount, 0) << fast;
    EXPECT_FALSE(p.session.possession.ForceFreeThrowMiss) << fast;
  }
}

// Every line of the play, empty ones too, then a row of 99 dashes, and the last row selected; the key-play
// check follows in fast mode. Off the play-by-play tab, or with a side coached by the user, neither runs.
TEST(ShowPlayByPlayTest, AComputerGameInFastModeStillFeedsTheAutoPlayWindow) {
  Program p;
  auto owned = std::make_unique<RecordingAutoPlayWindow>();
  RecordingAutoPlayWindow& window = *owned;
  p.autoplay.Window = std::move(owned);
  ZQshowPBP::PbpScreen screen;
  p.session.game.FastMode = 1;
  p.session.narration.PbpLines[1] = "tip";
  p.session.narration.PbpLines[2] = "";
  p.session.narration.PbpLines[3] = "won by Smith";
  p.session.narration.PbpLineCount = 3;
  ZQshowPBP::ShowPlayByPlay(p, screen);
  EXPECT_EQ(window.lines, (std::vector<std::string>{"tip", "", "won by Smith", std::string(99, '-')}));
  EXPECT_EQ(window.lastSelected, 4);
  EXPECT_EQ(window.keyChecks, 1);
  window.onPlayTab = false;
  ZQshowPBP::ShowPlayByPlay(p, screen);
  EXPECT_EQ(window.lines.size(), 4u);
  EXPECT_EQ(window.keyChecks, 1);
  window.onPlayTab = true;
  p.session.game.Controllers[Side::Home] = Controller::Human;
  ZQshowPBP::ShowPlayByPlay(p, screen);
  EXPECT_EQ(window.lines.size(), 4u);
}

}  // namespace
