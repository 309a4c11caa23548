#include "narration/pbp_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "program/program.h"
#include "support/draws.h"

namespace {

using testing_draws::Script;

TEST(PbpLines, LineOperationsMoveTheCountAsNarratorsExpect) {
  Program p;
  pbp::ClearBuffer(p);
  pbp::SetLine(p, "hidden");  // line 0 is never shown
  EXPECT_EQ(pbp::Line(p, 0), "hidden");
  EXPECT_EQ(pbp::ShownLineCount(p), 0);

  pbp::NewLine(p, "  Smith drives ");
  pbp::Append(p, "!");
  EXPECT_EQ(pbp::Line(p, 1), "Smith drives!");

  pbp::NextLine(p);
  pbp::Append(p, "good");  // an empty line gets just the text
  EXPECT_EQ(pbp::Line(p, 2), "good");

  pbp::NextLineIfUsed(p);
  EXPECT_EQ(p.session.narration.PbpLineCount, 3);
  pbp::SetLine(p, "   ");
  pbp::NextLineIfUsed(p);  // blanks only: the line counts as empty
  EXPECT_EQ(p.session.narration.PbpLineCount, 3);

  pbp::PauseLine(p);
  pbp::PauseLine(p);
  EXPECT_EQ(pbp::Line(p, 4), "..");
  EXPECT_EQ(pbp::Line(p, 5), "..");

  pbp::BackOneLine(p);
  pbp::SetLine(p, "replaced");
  EXPECT_EQ(pbp::Line(p, 4), "replaced");
  EXPECT_EQ(pbp::ShownLineCount(p), 4);
}

// Clearing the buffer empties every line, however the lines were written and the count moved since
// the last clearing: by the line operations, by a line written at the raised count from outside, past
// the last line, and with the count moved back or restarted.
TEST(PbpLines, ClearingEmptiesEveryLineWrittenSinceTheLastClearing) {
  struct Case {
    const char* what;
    std::function<void(Program&)> write;
  };
  const Case cases[] = {
      {"nothing", [](Program&) {}},
      {"three lines",
       [](Program& p) {
         for (const char* t : {"a", "b", "c"}) pbp::NewLine(p, t);
       }},
      {"line 0 only", [](Program& p) { pbp::SetLine(p, "hidden"); }},
      {"moved back",
       [](Program& p) {
         for (int i = 0; i < 6; ++i) pbp::NewLine(p, "x");
         for (int i = 0; i < 4; ++i) pbp::BackOneLine(p);
       }},
      {"restarted",
       [](Program& p) {
         for (int i = 0; i < 9; ++i) pbp::NewLine(p, "y");
         pbp::RestartCount(p);
         pbp::NewLine(p, "z");
       }},
      {"written from outside, then restarted",
       [](Program& p) {
         NarrationState& n = p.session.narration;
         n.PbpLineCount = 7;
         n.PbpLines[7] = "from outside";
         pbp::RestartCount(p);
       }},
      {"past the last line",
       [](Program& p) {
         for (int i = 0; i < NarrationState::kLines + 5; ++i) pbp::NewLine(p, "w");
       }},
      {"past the last line, moved back below it",
       [](Program& p) {
         for (int i = 0; i < NarrationState::kLines + 2; ++i) pbp::NewLine(p, "v");
         for (int i = 0; i < 30; ++i) pbp::BackOneLine(p);
       }},
  };
  Program p;
  for (const Case& c : cases) {
    c.write(p);
    pbp::ClearBuffer(p);
    EXPECT_EQ(p.session.narration.PbpLineCount, 0) << c.what;
    for (const std::string& line : p.session.narration.PbpLines) EXPECT_EQ(line, "") << c.what;
  }
}

// Clearing the buffer also removes every mark a line got since the last clearing (event, drive, ball
// event, cut-off slot), on the lines a play uses and far down the tables, on a line that never got a
// text, and after the count was set back from outside as the lineup list does.
TEST(PbpLines, ClearingRemovesEveryLineMarkWrittenSinceTheLastClearing) {
  auto markAll = [](Program& p) {
    pbp::SetEvent(p, 2);
    pbp::SetDrive(p, p.session.narration.PbpLineCount, 1);
    pbp::SetBallEvent(p, 90);
    pbp::SetCutOffSlot(p, 4);
  };
  auto atLine = [markAll](int line) {
    return [markAll, line](Program& p) {
      for (int i = 0; i < line; ++i) pbp::NextLine(p);
      markAll(p);
    };
  };
  struct Case {
    const char* what;
    std::function<void(Program&)> write;
  };
  const Case cases[] = {
      {"a line with its text",
       [markAll](Program& p) {
         pbp::NewLine(p, "a");
         pbp::NewLine(p, "b");
         markAll(p);
       }},
      {"line 7", atLine(7)},
      {"line 8", atLine(8)},
      {"line 15", atLine(15)},
      {"line 16", atLine(16)},
      {"line 31", atLine(31)},
      {"line 32", atLine(32)},
      {"line 99, the last of the tables", atLine(99)},
      {"past the tables", atLine(120)},
      {"a drive marked ahead of the current line",
       [](Program& p) {
         pbp::NewLine(p, "a");
         pbp::SetDrive(p, 20, 1);
       }},
      {"the count set back from outside",
       [markAll](Program& p) {
         for (int i = 0; i < 12; ++i) pbp::NextLine(p);
         markAll(p);
         p.session.narration.PbpLineCount = 0;
       }},
  };
  Program p;
  const NarrationState& n = p.session.narration;
  for (const Case& c : cases) {
    c.write(p);
    pbp::ClearBuffer(p);
    for (const auto* table :
         {&n.PbpLineEvent, &n.PbpLineDrive, &n.PbpLineAnimCue, &n.PbpLineCutOffSlot, &n.PbpLinePassMark}) {
      for (std::size_t line = 0; line < table->size(); ++line)
        EXPECT_EQ((*table)[line], 0) << c.what << ", line " << line;
    }
  }
}

TEST(PbpLines, ALinePastTheFiftiethIsDroppedNotWritten) {
  Program p;
  pbp::ClearBuffer(p);
  for (int i = 1; i <= 55; ++i) {
    pbp::NewLine(p, "line " + std::to_string(i));
    pbp::SetEvent(p, 2);
    pbp::SetSide(p, Side::Visitor);
  }
  EXPECT_EQ(pbp::ShownLineCount(p), 50);
  EXPECT_EQ(pbp::Line(p, 50), "line 50");
  EXPECT_EQ(pbp::Line(p, 51), "");
  EXPECT_EQ(pbp::Side(p, 50), 1);
  // Stepping back from past the end lands on the lines the narrator counted.
  for (int i = 0; i < 5; ++i) pbp::BackOneLine(p);
  pbp::SetLine(p, "fifty");
  EXPECT_EQ(pbp::Line(p, 50), "fifty");
  // Before the first line nothing is written either.
  pbp::ClearBuffer(p);
  pbp::BackOneLine(p);
  pbp::SetLine(p, "x");
  pbp::SetBallSlot(p, p.session.narration.PbpLineCount, 3);
  EXPECT_EQ(pbp::BallSlot(p, -1), 3);
  EXPECT_EQ(pbp::Line(p, -1), "");
}

TEST(PbpLines, ShotFlightIsMarkedOncePerStep) {
  Program p;
  pbp::ClearBuffer(p);
  pbp::NewLine(p, "shoots");
  pbp::MarkShotLine(p, 4);
  EXPECT_EQ(pbp::BallSlot(p, 1), 4);
  EXPECT_EQ(pbp::BallSlot(p, 2), 6);
  pbp::NewLine(p, "tips it");
  pbp::MarkShotLine(p, 5);
  EXPECT_EQ(pbp::BallSlot(p, 2), 5);
  EXPECT_EQ(pbp::BallSlot(p, 3), 0);
}

TEST(PbpLines, FullNameAndNicknameForms) {
  Program p;
  PlayerRecord& player = p.teamSlots.Player(Side::Home, 7);
  player.FirstName = "Christopher";  // 11 + 4 = 15 characters: short enough
  player.LastName = "Webb";
  Script(p, {{1, 10}});
  EXPECT_EQ(pbp::MaybeFullName(p, player, "Webb", 10), "Christopher Webb");
  player.LastName = "Webbs";  // 16 characters together: too long
  Script(p, {{1, 10}});
  EXPECT_EQ(pbp::MaybeFullName(p, player, "Webbs", 10), "Webbs");
  Script(p, {{2, 10}});
  player.LastName = "Webb";
  EXPECT_EQ(pbp::MaybeFullName(p, player, "Webb", 10), "Webb");

  p.teamSlots.PlayerNicknames[Side::Home][7] = "Spud";
  Script(p, {{1, 5}});
  EXPECT_EQ(pbp::MaybeNickname(p, Side::Home, 7, "Webb"), "Spud");
  p.teamSlots.PlayerNicknames[Side::Home][7] = "Ace";  // three characters: never used
  Script(p, {{1, 5}});
  EXPECT_EQ(pbp::MaybeNickname(p, Side::Home, 7, "Webb"), "Webb");
  p.teamSlots.PlayerNicknames[Side::Visitor][7] =
      "Spud";  // visitors are not called by nicknames; still one draw
  Script(p, {{1, 5}});
  std::uint64_t before = p.rng.draws();
  EXPECT_EQ(pbp::MaybeNickname(p, Side::Visitor, 7, "Webb"), "Webb");
  EXPECT_EQ(p.rng.draws(), before + 1);
}

TEST(PbpLines, GamePointsAreAppendedOnlyWithTheSetting) {
  Program p;
  pbp::ClearBuffer(p);
  pbp::NewLine(p, "good ");
  pbp::AppendGamePoints(p, 12);
  EXPECT_EQ(pbp::Line(p, 1), "good ");
  p.settings.QXsetup.GameStatsInPbp = 1;
  pbp::AppendGamePoints(p, 12);
  EXPECT_EQ(pbp::Line(p, 1), "good (12)");
}

// A line joined from parts reads as the parts added together, also when a part is the line itself
// or the text is longer than the builder's buffer; a line past the last is still not written.
TEST(PbpLines, JoinedLinesReadAsThePartsAddedTogether) {
  Program p;
  pbp::ClearBuffer(p);
  const std::string name = "Jefferson";
  pbp::NewLine(p, "to ", name, " ", std::string("at the top"), "");
  EXPECT_EQ(pbp::Line(p, 1), "to Jefferson at the top");
  EXPECT_EQ(p.session.narration.PbpLineCount, 1);
  pbp::SetLine(p, "Smith ", pbp::CurrentLine(p));
  EXPECT_EQ(pbp::Line(p, 1), "Smith to Jefferson at the top");
  pbp::NewLine(p, pbp::CurrentLine(p), "!");  // the part is read before the count moves
  EXPECT_EQ(pbp::Line(p, 2), "Smith to Jefferson at the top!");
  const std::string longText(300, 'x');
  pbp::SetLine(p, longText, pbp::CurrentLine(p));
  EXPECT_EQ(pbp::Line(p, 2), longText + "Smith to Jefferson at the top!");

  p.session.narration.PbpLineCount = 50;
  pbp::NewLine(p, "past ", "the end");
  EXPECT_EQ(p.session.narration.PbpLineCount, 51);
  EXPECT_EQ(pbp::Line(p, 51), "");
}

// Parts of every length up to past the short copies (whole lines up to 64 bytes are moved inline),
// between parts of other lengths, join byte for byte as the texts added together.
TEST(PbpLines, JoinedPartsOfEveryLengthKeepEveryByte) {
  Program p;
  pbp::ClearBuffer(p);
  std::string alphabet;
  for (int i = 0; i < 80; ++i) alphabet += static_cast<char>('A' + i % 26 + (i / 26) * 6);
  for (std::size_t n = 0; n <= 70; ++n) {
    const std::string part = alphabet.substr(0, n);
    const std::string other = alphabet.substr(80 - n % 9);
    pbp::SetLine(p, part, "|", other, part);
    EXPECT_EQ(pbp::CurrentLine(p), part + "|" + other + part) << n;
  }
}

// A line set to a piece of its own text (as a trimmed view of it) reads as that piece, at every
// length and place up to past the short moves (64 bytes); a longer text then replaces it whole.
TEST(PbpLines, ALineSetToAPieceOfItselfKeepsThatPiece) {
  Program p;
  pbp::ClearBuffer(p);
  pbp::NextLine(p);
  std::string alphabet;
  for (int i = 0; i < 80; ++i) alphabet += static_cast<char>('A' + i % 26 + (i / 26) * 6);
  for (std::size_t from = 0; from <= 20; ++from) {
    for (std::size_t n = 0; from + n <= alphabet.size(); ++n) {
      pbp::SetLine(p, alphabet);
      pbp::SetLine(p, std::string_view(pbp::CurrentLine(p)).substr(from, n));
      ASSERT_EQ(pbp::CurrentLine(p), alphabet.substr(from, n)) << from << " " << n;
    }
  }
  pbp::SetLine(p, "ab");
  pbp::SetLine(p, alphabet);
  EXPECT_EQ(pbp::CurrentLine(p), alphabet);
}

}  // namespace
