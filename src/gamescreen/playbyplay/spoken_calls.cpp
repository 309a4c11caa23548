#include "gamescreen/playbyplay/spoken_calls.h"

#include <array>
#include <string>

#include "base/numtext.h"
#include "gamescreen/playbyplay/line_effects.h"
#include "gamescreen/playbyplay/pbp_screen.h"
#include "program/program.h"

namespace ZQshowPBP {

namespace {

struct Call {
  std::string* text;
  int on;
};

std::array<Call, 5> Calls(Program& p) {
  const SetupRecord& s = p.settings.QXsetup;
  return {{{&p.pbp.ScoreCallText, s.NarratorScoring},
           {&p.pbp.FoulCallText, s.NarratorFouls},
           {&p.session.narration.PossessionCallText, s.NarratorMisc},
           {&p.pbp.PeriodEndCallText, s.NarratorQuarterScores},
           {&p.session.lineups.SubstitutionCallText, s.NarratorLineupChanges}}};
}

bool Counts(const Call& c) { return c.on == 1 && numtext::CharCount(*c.text) > 3; }

}  // namespace

void ClearPlayCalls(Program& p) {
  for (const Call& c : Calls(p)) c.text->clear();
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
    c.text->clear();
  }
}

}  // namespace ZQshowPBP
