#include "engine/possession/run_play.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "base/numtext.h"
#include "engine/booking/book_play_result.h"
#include "engine/coach/find_tools.h"
#include "engine/flow/clock.h"
#include "engine/flow/game_tools.h"
#include "engine/lineups/lineups.h"
#include "engine/possession/competing_chances.h"
#include "engine/possession/free_throws.h"
#include "engine/possession/hand_over.h"
#include "engine/possession/incidents.h"
#include "engine/possession/non_shot.h"
#include "engine/possession/opening.h"
#include "engine/possession/shot_resolution.h"
#include "engine/possession/step_values.h"
#include "narration/field_text.h"
#include "narration/narrator_calls.h"
#include "narration/pbp_lines.h"
#include "postgame/unfinished_game.h"
#include "program/coach_draws.h"
#include "program/codes.h"
#include "program/text_field.h"

namespace ZQPLAYBYPLAY {
namespace {

using possession::At;
using possession::OnCourtPlace;
using possession::PlayerOf;
using possession::Roll;

// Phase H: the time of the play, the booking, the presentation, the clock and the hand-over.
void AfterPlay(Program& p, bool freeThrow) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const RulesRecord& rules = p.league.LeagueRules;
  if (!freeThrow) ZQclock::CalculatePlayTime(p);
  WriteResultCode(p);
  if (g.GameClock - g.PlayTimeUsed < 1 && g.FastMode == 0) ZqSoundSpeech::ComposePeriodEndScore(p);

  // The crowd reacts to a close game and to the last minutes. The margin stays for the game loop's
  // crunch time.
  const int margin = std::abs(At(g.Score, Side::Visitor) - At(g.Score, Side::Home));
  p.session.coach.ScoreMargin = margin;
  // The crowd sound of the play's first line, which the presentation plays with that line.
  std::int16_t& crowd = p.session.narration.PbpLineCrowdSound[1];
  if (margin <= 10) {
    const int a = Roll(p, 3), b = Roll(p, 1200), c = Roll(p, 2), d = Roll(p, 2);
    const bool react =
        a == 1 || (c == 1 && g.Period >= rules.PeriodsPerGame && g.GameClock < b + 1800 && margin <= 7) ||
        (d == 1 && g.GameClock < 600) || g.GameClock < 300;
    if (react && (g.Situation == Situation::Defense || g.Situation == Situation::Offense)) {
      crowd = g.OffenseSide == Side::Visitor ? 50 : 55;
      if (p.session.lineups.Blowout == 1) crowd = 0;
    }
  }
  ZQGAMETOOLS::BookPlayResult(p);
  // The timeout before the play has shortened its time; the next play is no longer the one after it.
  p.session.flow.AdvanceAfterTimeout = 0;
  if (crowd == 50 || crowd == 55) {
    const int roll = Roll(p, 5);
    if (p.session.narration.PbpLineCount < 6 ||
        std::abs(At(g.Score, Side::Visitor) - At(g.Score, Side::Home)) > roll + 10)
      crowd = 0;
  }
  if (codes::OneOf(g.PlayResult, PlayResult::InEasy, PlayResult::MoveUp, PlayResult::MoveUpOutOfBoundsOffense,
                   PlayResult::InOutOfBoundsOffense) &&
      p.session.log.EventLogCount > 0) {
    --p.session.log.EventLogCount;
  }
  if (p.session.log.ScoringPlayCount > 0) {
    ScoringPlayEntry& entry = p.session.log.CurrentScoringPlay();
    if (entry.VisitorScore == 0 && entry.HomeScore == 0 && entry.ClockTenths == 0) {
      entry.ClockTenths = numtext::ToInt16(g.GameClock - g.PlayTimeUsed);
      entry.VisitorScore = static_cast<std::uint8_t>(std::clamp<int>(At(g.Score, Side::Visitor), 0, 255));
      entry.HomeScore = static_cast<std::uint8_t>(std::clamp<int>(At(g.Score, Side::Home), 0, 255));
      if (p.session.booking.DunkShot)
        entry.ShotCode.bytes[0] = g.OffenseCall == OffenseCall::OffensiveRebound ? 'k' : 'K';
    }
  }
  const Side leader = At(g.Score, Side::Visitor) < At(g.Score, Side::Home) ? Side::Home : Side::Visitor;
  const int lead = std::min(std::abs(At(g.Score, Side::Visitor) - At(g.Score, Side::Home)), 255);
  if (lead > At(s.LargestLead, leader)) At(s.LargestLead, leader) = lead;
  if (p.session.narration.PbpLineCount >= 1) {
    p.presentation->ShowPlayByPlay(p);
    p.session.playCall.PassCount = 0;  // the passes before the presented play
    p.session.narration.PassOnPlay = 0;
  }
  pbp::RestartCount(p);

  if (g.OffenseCall == OffenseCall::EndPeriod) {
    ZQclock::AdvanceClock(p);
    return;
  }
  if (!freeThrow) {
    ZQclock::AdvanceClock(p);
    if (IsJumpBall(g.Situation)) return;
  }
  if (g.PlayResult == PlayResult::InOutOfBoundsDefense || g.PlayResult == PlayResult::InFiveSeconds) {
    g.ShotClock = std::min<std::int32_t>(rules.ShotClockSeconds * 10, g.GameClock);
  }
  const Side playOffense = p.session.booking.PlayOffenseSide;
  if (g.OffenseSide != playOffense) At(s.PossessionEndClock, playOffense) = g.GameClock;
  // The score text is written again after the hand-over, which adds no event and no points: before
  // it only a screen can read it (the watched game's, or the peer's through an update sent while the
  // lineups change).
  if (g.FastMode == 0 || p.exchange.NetHostSide) {
    if (g.ComputerPlaysUntil == StopPoint::None && g.FastMode == 0) p.presentation->RefreshGameScreen(p);
    WriteScoreText(p);
  }
  // A one-play defensive call on screen ends with the play: the defence's settings come back.
  if (g.FastMode == 0) {
    const FlowState& f = p.session.flow;
    for (Side side : kSides) {
      for (int place = 1; place <= 30; ++place) {
        At(s.CoverageInside, side, place) = At(f.CoverageInsideCopy, side, place);
        At(s.CoverageOutside, side, place) = At(f.CoverageOutsideCopy, side, place);
        At(s.CoverageThree, side, place) = At(f.CoverageThreeCopy, side, place);
        At(s.DoubleTeamInside, side, place) = At(f.DoubleTeamInsideCopy, side, place);
        At(s.DoubleTeamOutside, side, place) = At(f.DoubleTeamOutsideCopy, side, place);
        At(s.DoubleTeamThree, side, place) = At(f.DoubleTeamThreeCopy, side, place);
      }
    }
  }
  HandOverPossession(p);
  // The substitutions before the last free throw of a trip.
  if (MayEndFreeThrows(g.OffenseCall)) ZQGAMETOOLS::CheckSubstitutions(p);
  WriteScoreText(p);
  if (p.exchange.NetHostSide) p.presentation->SendUpdate(p);
  // The resume save after the play, unless the game cannot be saved. A finished game is no game to
  // resume: the final buzzer ends fast mode (the game is shown as finished), but saves nothing.
  // Kept (b): a game left at its screen's close keeps the saves it had; the rest of the play, run on
  // unseen, would write over them both sides' controllers "H".
  if (!s.UnsavableGame && g.FastMode == 0 && !g.GameOver && p.session.flags.GameInProgress) {
    s.BoxFileName = ResumeSaveName(p);
    s.SaveGameKind.clear();
    ZqSaveGame::SaveUnfinishedGame(p);
  }
  if (g.FastMode != 1) p.presentation->RefreshGameScreen(p);
  s.DriveNowFlag = 0;
  s.ForceBallMove = 0;
  s.UsePlayNow = 0;
  p.session.narration.DriveAndKick = 0;

  // A player who fouled out leaves his court slot; an empty slot of a side that has the players to
  // fill it, or a player in two slots, has both lineups chosen again.
  const int dq = rules.DisqualificationLevel;
  bool invalid = false;
  for (Side side : kSides) {
    auto& court = At(g.OnCourt, side);
    const bool fillable = At(s.AvailablePlayers, side) >= 5;
    // The places 1..50 seen in the slots before, one bit each: a place seen again stands in two slots.
    std::uint64_t seen = 0;
    for (int slot = 1; slot <= 5; ++slot) {
      int& place = court[slot];
      // The fouls of his game line, also where a resumed game's box put them there.
      if (place != 0 && dq != 0 && PlayerOf(p, side, place).Stats[kGameSet].PersonalFouls >= dq) place = 0;
      if (place == 0) {
        invalid |= fillable;
        continue;
      }
      if (static_cast<unsigned>(place) > 50u) continue;
      const std::uint64_t bit = std::uint64_t{1} << place;
      if (seen & bit) invalid = true;
      seen |= bit;
    }
  }
  if (invalid) {
    p.session.flow.LineupUpdateSide = std::nullopt;
    ZQLOADLINEUPS::SetCourtLineups(p);
  }
  s.AfterStoppage = 0;
}

}  // namespace

// The score text of the event log: side 1's score right-aligned in three, "-", side 2's score. Scores
// of up to three digits are copied from a table of their texts.
void WriteScoreText(Program& p) {
  FixedText<7>& field = p.session.log.CurrentEvent().ScoreText;
  const int visitor = At(p.session.game.Score, Side::Visitor) % 1000,
            home = At(p.session.game.Score, Side::Home);
  if (ZQclock::CopyScoreDigits(field, visitor, home)) return;
  char text[32];
  char* const end = text + sizeof text;
  char digits[12];
  const auto v = std::to_chars(digits, digits + sizeof digits, visitor);
  const auto width = static_cast<std::size_t>(v.ptr - digits);
  char* out = text;
  for (std::size_t i = width; i < 3; ++i) *out++ = ' ';
  out = std::copy(digits, v.ptr, out);
  *out++ = '-';
  out = std::to_chars(out, end, home).ptr;
  engine::SetAscii(field, std::string_view(text, static_cast<std::size_t>(out - text)));
}

void WriteResultCode(Program& p) {
  engine::SetAscii(p.session.log.CurrentEvent().ResultCode, PlayResultText(p.session.game));
}

std::string ResumeSaveName(const Program& p) {
  // An abbreviation comes from data: separators, drive colons and dots become "_", so that the name
  // never leaves the league folder.
  auto safe = [](std::string text) {
    for (char& c : text) {
      if (c == '/' || c == '\\' || c == ':' || c == '.') c = '_';
    }
    return text;
  };
  return safe(narrate::Rtrimmed(possession::TeamOf(p, Side::Visitor).Abbreviation)) + " at " +
         safe(narrate::Rtrimmed(possession::TeamOf(p, Side::Home).Abbreviation)) + ".ZAZ";
}

namespace {

// The event word of each call: its code in lower case, cut or padded with blanks to the field's width.
constexpr std::size_t kEventWordSize = sizeof(std::declval<EventLogEntry&>().EventWord.bytes);
constexpr auto kCallWords = [] {
  std::array<std::array<char, kEventWordSize>, kOffenseCallCodes.size()> words{};
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view code = kOffenseCallCodes[i];
    for (std::size_t k = 0; k < kEventWordSize; ++k) {
      const char c = k < code.size() ? code[k] : ' ';
      words[i][k] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  return words;
}();

// The call into the event word, as its lower-case code's bytes.
void SetEventWord(EventLogEntry& entry, OffenseCall call) {
  std::memcpy(entry.EventWord.bytes, kCallWords[static_cast<std::size_t>(call)].data(), kEventWordSize);
}

// A record's text field into an event field, as its rtrimmed text stored there reads (cut, or padded
// with blanks). A field of ASCII bytes gives its own bytes, a zero byte read as a blank; any other
// goes through the text and the event field's conversion.
template <std::size_t M, std::size_t N>
void CopyRtrimmed(FixedText<M>& to, const FixedText<N>& from) {
  unsigned char high = 0;
  for (const char c : from.bytes) high |= static_cast<unsigned char>(c);
  if (high >= 0x80) {
    std::string text;
    narrate::AssignRtrimmed(text, from);
    engine::SetText(to, text);
    return;
  }
  for (std::size_t i = 0; i < M; ++i) {
    const char c = i < N ? from.bytes[i] : ' ';
    to.bytes[i] = c == '\0' ? ' ' : c;
  }
}

}  // namespace

std::string FormatEventClock(const Program& p) {
  return ZQclock::ClockText(p.session.game.GameClock - p.session.game.PlayTimeUsed,
                            p.league.LeagueRules.DisplayTenths == 1);
}

bool StartPlay(Program& p, bool namedByWeighing) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;
  const Side off = g.OffenseSide, def = g.DefenseSide;

  EventLogEntry& entry = p.session.log.AppendEvent();
  ZQclock::SetClockField(entry.ClockText, g.GameClock - g.PlayTimeUsed,
                         p.league.LeagueRules.DisplayTenths == 1);
  entry.Quarter = static_cast<std::uint8_t>(g.Period);
  // The name of the ball handler the step starts with; named again at the end only when he changed.
  const int namedHandler = namedByWeighing ? -1 : g.BallHandler;
  if (!namedByWeighing) {
    SetEventWord(entry, g.OffenseCall);
    CopyRtrimmed(entry.TeamAbbrev, possession::TeamOf(p, off).Abbreviation);
  }
  if (namedHandler > 0) {
    possession::AssignLastNameR(p.session.narration.BallHandlerName, p, off, g.BallHandler);
    coach::CompleteSurname(p, p.session.narration.BallHandlerName);
    CopyRtrimmed(entry.PlayerName, PlayerOf(p, off, g.BallHandler).LastName);
  }

  // Does the ball move to a teammate before the play?
  if (s.WhatIfMode != 1 && s.InboundSpot <= 0 && p.session.flow.BackcourtPhase != 1 &&
      g.OffenseCall != OffenseCall::Burn) {
    s.PassBeforeShot = 0;
    if (g.Situation == Situation::Offense || g.Situation == Situation::DefenseCall) {
      const OffenseCall call = g.OffenseCall;
      if (call == OffenseCall::Outside || call == OffenseCall::Drive || call == OffenseCall::HoldBall)
        s.BallCoverage = At(s.CoverageOutside, off, g.BallHandler);
      if (call == OffenseCall::Inside) s.BallCoverage = At(s.CoverageInside, off, g.BallHandler);
      if (call == OffenseCall::Three) s.BallCoverage = At(s.CoverageThree, off, g.BallHandler);
      int a = s.BallCoverage == 0 ? -15 : s.BallCoverage == 1 ? -10 : s.BallCoverage == 3 ? 20 : 0;
      if (p.session.flow.DefenseSwitched != 1) {
        const bool doubled =
            ((call == OffenseCall::Outside || call == OffenseCall::Drive) &&
             At(s.DoubleTeamOutside, off, g.BallHandler) == 1) ||
            (call == OffenseCall::Inside && At(s.DoubleTeamInside, off, g.BallHandler) == 1) ||
            (call == OffenseCall::Three && At(s.DoubleTeamThree, off, g.BallHandler) == 1);
        if (doubled) a += 10;
      }
      int pass = PlayerOf(p, off, g.BallHandler).PassingRating;
      if (pass > 7 && s.BallHandlerSlot > 1) pass = 7;
      bool move = false;
      const int r100 = Roll(p, 100), r10 = Roll(p, 10);
      if (r100 <= 35 + a && pass > r10) move = true;
      const int grid = Roll(p, 10);
      if (g.PlayGridCall == 1 && grid <= 8) move = false;
      if (s.ForceBallMove == 1) move = true;
      if (s.BallCoverage == 6 || At(s.QuickFoul, def) >= 1 || At(s.StealFoul, def) == 1 ||
          call == OffenseCall::HoldBall || At(s.AvailablePlayers, off) < 5) {
        move = false;
      }
      if (move) {
        s.PassBeforeShot = 1;
        s.PassingPlayer = g.BallHandler;
        s.HumanPlayCall = 0;
        int candidate = 0;
        // The search ends at the latest through the one-in-1000 roll made at every round.
        while (true) {
          ZQFINDTOOLS::FindShooter(p);
          const bool found = g.BallHandler > 0 && g.BallHandler != s.PassingPlayer;
          if (Roll(p, 1000) == 1) {
            candidate = -1;
            break;
          }
          if (!found) continue;
          bool onCourt = false;
          for (int slot = 1; slot <= 5; ++slot) {
            if (OnCourtPlace(p, off, slot) == g.BallHandler) onCourt = true;
          }
          if (onCourt && At(p.teamSlots.PlayerInactive, off, g.BallHandler) != 1) {
            candidate = g.BallHandler;
            break;
          }
        }
        if (candidate > 0) {
          if (!(g.ComputerPlaysUntil == StopPoint::None && g.FastMode != 0))
            p.presentation->PlaceCourtMarkers(p);
          g.BallHandler = candidate;
          s.ShotKind = ShotKinds::Two;
          const int option = At(g.ShotOption, off, candidate);
          if (option == 1) g.OffenseCall = OffenseCall::Inside;
          if (option == 2) g.OffenseCall = OffenseCall::Outside;
          if (option == 3) {
            s.ShotKind = ShotKinds::Three;
            g.OffenseCall =
                p.league.LeagueRules.ThreePointShot == 1 ? OffenseCall::Three : OffenseCall::Outside;
          }
        }
      }
    }
  }

  // The offense's ball handler out of position at the point or at center.
  const int slot = s.BallHandlerSlot;
  At(s.OffPositionPenalty, off) = 0;
  const PlayerRecord& h = PlayerOf(p, off, g.BallHandler);
  auto plays = [&h](int a, int b, int c) {
    for (int pos : {static_cast<int>(h.PrimaryPosition), static_cast<int>(h.SecondaryPosition),
                    static_cast<int>(h.SpotPosition)}) {
      if (pos == a || pos == b || pos == c) return true;
    }
    return false;
  };
  if ((slot == 1 && !plays(1, 2, 3)) || (slot == 5 && !plays(3, 4, 5))) At(s.OffPositionPenalty, off) = 1;
  At(s.OffPositionPenalty, def) = 0;
  if (!namedByWeighing && (namedHandler <= 0 || g.BallHandler != namedHandler)) {
    possession::AssignLastNameR(p.session.narration.BallHandlerName, p, off, g.BallHandler);
    coach::CompleteSurname(p, p.session.narration.BallHandlerName);
  }
  return IsFreeThrowCall(g.OffenseCall);
}

void WritePlayEvent(Program& p) {
  const GameState& g = p.session.game;
  const Side off = g.OffenseSide;
  EventLogEntry& entry = p.session.log.CurrentEvent();
  SetEventWord(entry, g.OffenseCall);
  CopyRtrimmed(entry.TeamAbbrev, possession::TeamOf(p, off).Abbreviation);
  std::string& name = p.session.narration.BallHandlerName;
  possession::AssignLastNameR(name, p, off, g.BallHandler);
  coach::CompleteSurname(p, name);
  engine::SetText(entry.PlayerName, name);
}

void RunPlay(Program& p) {
  GameState& g = p.session.game;
  PossessionState& s = p.session.possession;

  // Opening.
  OpenStep(p);
  // Only an exhibition starts as a scenario: a game of another kind clears the choice.
  if (p.session.flags.GameType != GameType::Exhibition) p.gameStart.ScenarioGame = 0;
  // Court ratings, the last per-play resets, and nothing more once the game is over.
  ZQGAMETOOLS::CalculateCourtRatings(p);
  g.PlayTimeUsed = 0;
  if (p.league.LeagueRules.ThreePointShot != 1 && g.OffenseCall == OffenseCall::Three) {
    g.OffenseCall = OffenseCall::Outside;
    At(g.ShotOption, g.OffenseSide, g.BallHandler) = 2;
  }
  s.BallHandlerSlot = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    if (OnCourtPlace(p, g.OffenseSide, slot) == g.BallHandler) s.BallHandlerSlot = slot;
  }
  s.PlayEventTitle.clear();
  g.FoulAwayFromBall = 0;
  g.Fouler = 0;
  g.FoulerSide = std::nullopt;
  g.Assister = 0;
  g.Rebounder = 0;
  s.InjurySide = std::nullopt;
  s.InjuredPlayer = 0;
  p.session.offenseSet.FoulerSlot = 0;
  s.LastPlayResult = g.PlayResult;
  g.PlayResult = PlayResult::None;
  if (p.exchange.NetClientSide || g.GameOver || g.PostGameDone) return;
  // Incidents before the play end the step at a stoppage.
  if (CheckIncidents(p)) return;

  // The play start and the call's dispatch. A call that is no free throw stays one through the play
  // start (a pass before the play makes it a shot call) and goes on to the weighing, which names the
  // call and the ball handler in the event entry and the narration: the play start leaves them to it
  // where no court marker can read them first (fast mode, with the computer playing no stretch).
  const bool namedByWeighing =
      !IsFreeThrowCall(g.OffenseCall) && g.FastMode != 0 && g.ComputerPlaysUntil == StopPoint::None;
  const bool freeThrow = StartPlay(p, namedByWeighing);
  if (freeThrow) {
    ShootFreeThrow(p);
  } else {
    if (!WeighCompetingChances(p)) return;
    if (!CheckBeforeDraw(p)) {
      CountStrategyUsage(p);
      switch (DrawCompetingResult(p)) {
        case DrawOutcome::Delay:
          break;
        case DrawOutcome::DoubleFoul:
          PickDoubleFoulPlayers(p);
          break;
        case DrawOutcome::Foul:
          DrawnFoul(p);
          break;
        case DrawOutcome::Turnover:
          Turnover(p);
          break;
        case DrawOutcome::Shot:
          ResolveShot(p);
          break;
      }
      ApplyResultOverrides(p);
      CheckBlockedShot(p);
      if (s.ShotBlocked) ZQFINDTOOLS::FindShotBlocker(p);
    }
  }
  // A free throw too passes the burn override (its roll is drawn; no free-throw call burns).
  ApplyBurnOverride(p);
  OpenScoringPlay(p);
  if (!freeThrow) g.TechnicalFreeThrow = 0;
  AfterPlay(p, freeThrow);
}

}  // namespace ZQPLAYBYPLAY
