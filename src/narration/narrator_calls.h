// The narrator's short calls, composed while a play is booked and spoken after it: the foul, the
// basket, the score at a period's end and the lineups. Meant for the ear: " , " marks a pause.
#pragma once

#include <string>

#include "program/side.h"

struct Program;

namespace ZqSoundSpeech {

// A player's name in a call: his last name, or two times in three his first name when he is often
// called by it (the draw is made for every player).
std::string CallName(Program& p, Side side, int place);

// FoulCallText: the fouler and his personal foul count, and the team's foul count when
// `teamFoulOrdinal` is not empty ("foul is on Alder , his 3rd personal , 5th team foul").
void ComposeFoulCall(Program& p, const std::string& teamFoulOrdinal);

// ScoreCallText: the scorer of the made field goal and the passer ("Alder for three  , from Birch").
void ComposeScoreCall(Program& p);

// PeriodEndCallText: the score at the end of the period, the leader first.
void ComposePeriodEndScore(Program& p);
// The one draw of that sentence: at half time the wording of the half, 1..10; 0 (no draw) at the end of
// any other period.
int DrawPeriodEndWording(Program& p);

// The lineups: the starting lineups in the first period, the five on court later.
std::string ComposeLineupIntro(Program& p);

}  // namespace ZqSoundSpeech
