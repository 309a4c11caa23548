#include "gamescreen/playbyplay/spoken_calls.h"

#include <array>
#include <string>

#include "base/numtext.h"
#include "engine/control/display_calls.h"
#include "gamescreen/playbyplay/line_effects.h"
#include "gamescreen/playbyplay/pbp_screen.h"
#include "program/program.h"

namespace ZQshowPBP {

namespace {

// A spoken call: its text, whether its narrator setting is on, and how the text is emptied once said
// (the substitution sentence is the lineup chooser's).
struct Call {
  const std::string* text;
  int on;
  void (*clear)(Program&);
};

std::array<Call, 5> Calls(const Program& p) {
  const SetupRecord& s = p.settings.QXsetup;
  const std::string& substitution = p.session.lineups.SubstitutionCallText;
  return {{{&p.pbp.ScoreCallText, s.NarratorScoring, [](Program& q) { q.pbp.ScoreCallText.clear(); }},
           {&p.pbp.FoulCallText, s.NarratorFouls, [](Program& q) { q.pbp.FoulCallText.clear(); }},
           {&p.session.narration.PossessionCallText, s.NarratorMisc,
            [](Program& q) { q.session.narration.PossessionCallText.clear(); }},
           {&p.pbp.PeriodEndCallText, s.NarratorQuarterScores,
            [](Program& q) { q.pbp.PeriodEndCallText.clear(); }},
           {&substitution, s.NarratorLineupChanges, ZQGAMECALLS::ClearSubstitutionCall}}};
}

bool Counts(const Call& c) { return c.on == 1 && numtext::CharCount(*c.text) > 3; }

}  // namespace

void ClearPlayCalls(Program& p) {
  for (const Call& c : Calls(p)) c.clear(p);
}

void SpeakPlayCalls(Program& p, PbpScreen& screen) {
  const auto calls = Calls(p);
  bool any = false;
  for (const Call& c : calls) any = any || Counts(c);
  if (any) {
    p.pbp.SkipStatPanels = 1;
    screen.RefreshGameScreen(p);
    p.pbp.SkipStatPanels = 0;
  }
  for (const Call& c : calls) {
    if (p.settings.QXsetup.NarratorOn == 1 && Counts(c)) {
      p.pbp.SpeechFlags = 1;
      screen.SpeakText(p, numtext::Trim(*c.text));
      screen.Sleep(p, CallPauseMs(static_cast<int>(numtext::CharCount(*c.text))));
      screen.Yield(p);
    }
    c.clear(p);
  }
}

}  // namespace ZQshowPBP
