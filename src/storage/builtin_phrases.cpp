#include "storage/builtin_phrases.h"

#include <string>

#include "program/phrase_state.h"

namespace ZQLOAD {

namespace {

// The built-in phrase of slots 1..253, by slot.
constexpr const char* kDefaultPhrases[PhraseState::kBuiltinSlots] = {
    "passes to",                                // 1
    "stolen by",                                // 2
    "steals it",                                // 3
    "blocked by",                               // 4
    "blocks it!",                               // 5
    "rebounded by",                             // 6
    "with the rebound",                         // 7
    "takes it away",                            // 8
    "in the lane",                              // 9
    "in the low post",                          // 10
    "at the foul line",                         // 11
    "top of the key",                           // 12
    "on the baseline",                          // 13
    "in the corner",                            // 14
    "under the hoop",                           // 15
    "foul line extended",                       // 16
    "on the wing",                              // 17
    "beyond the arc",                           // 18
    "deep in the corner",                       // 19
    "in the paint",                             // 20
    "ball fakes and drives the lane",           // 21
    "with a mismatch against",                  // 22
    "fantastic pass to",                        // 23
    "dazzling pass by",                         // 24
    "gets the assist",                          // 25
    "assisted by",                              // 26
    "dunks it!",                                // 27
    "it bounces out of bounds",                 // 28
    "high off the rim",                         // 29
    "posting up against",                       // 30
    "in trouble",                               // 31
    "puts it back up",                          // 32
    "there's a battle for the rebound",         // 33
    "with the ball",                            // 34
    "drives to the basket",                     // 35
    "passes inside to",                         // 36
    "fires a three",                            // 37
    "air ball",                                 // 38
    "shoots",                                   // 39
    "drives to the basket",                     // 40
    "shoots the jump shot",                     // 41
    "tips it in",                               // 42
    "off the glass",                            // 43
    "off the rim",                              // 44
    "and in",                                   // 45
    "good",                                     // 46
    "lays it up",                               // 47
    "dunks it!",                                // 48
    "lays it up and in",                        // 49
    "nothing but net",                          // 50
    "and he's fouled by",                       // 51
    "but he's fouled by",                       // 52
    "it's a brick",                             // 53
    "he's fouled out",                          // 54
    "comes out with it",                        // 55
    "loose ball",                               // 56
    "takes it away",                            // 57
    "will shoot two",                           // 58
    "will shoot one",                           // 59
    "will shoot three",                         // 60
    "will shoot one and one",                   // 61
    "will get three to make two",               // 62
    "no good",                                  // 63
    "and out",                                  // 64
    "missed it!",                               // 65
    "in and out",                               // 66
    "shoots a one hand runner",                 // 67
    "fouled by",                                // 68
    "shoots the 15 footer",                     // 69
    "shoots the short jumper",                  // 70
    "are fighting for the ball",                // 71
    "traveled",                                 // 72
    "threw it away",                            // 73
    "open jump shot",                           // 74
    "open three",                               // 75
    "gets his own rebound",                     // 76
    "guarded by",                               // 77
    "loosely guarded by",                       // 78
    "tightly guarded by",                       // 79
    "double teamed",                            // 80
    "on the break",                             // 81
    "traveled",                                 // 82
    "threw it away",                            // 83
    "shoots on the run",                        // 84
    "there's a whistle",                        // 85
    "is all over him",                          // 86
    "got his own rebound",                      // 87
    "strong move to the basket",                // 88
    "it's knocked out of bounds",               // 89
    "shot clock violation",                     // 90
    "they won't get the shot off",              // 91
    "double dribbled",                          // 92
    "lost it out of bounds",                    // 93
    "controls the jump",                        // 94
    "the referee tosses it up",                 // 95
    "we're ready for action",                   // 96
    "shot clock winding down",                  // 97
    "Game Over",                                // 98
    "Overtime!",                                // 99
    "at the buzzer!",                           // 100
    "that was a ticky-tack foul",               // 101
    "that's as good as a layup",                // 102
    "that's a double-double for",               // 103
    "that's a triple-double for",               // 104
    "he's hot!",                                // 105
    "pump fakes",                               // 106
    "came down on top of him",                  // 107
    "reverse layup",                            // 108
    "knocked it away",                          // 109
    "out of bounds",                            // 110
    "off the hands of",                         // 111
    "can't come up with it",                    // 112
    "steals it!",                               // 113
    "goaltending!",                             // 114
    "good!",                                    // 115
    "bad pass",                                 // 116
    "takes it away from",                       // 117
    "cuts him off",                             // 118
    "met by",                                   // 119
    "blows the layup!",                         // 120
    "alley ooped to",                           // 121
    "tie game",                                 // 122
    "it's garbage time",                        // 123
    "nervous time",                             // 124
    "sends it back air mail!",                  // 125
    "tough shot",                               // 126
    "unbelievable!",                            // 127
    "sets up the offense",                      // 128
    "telegraphed that pass",                    // 129
    "they're looking pretty sloppy out there",  // 130
    "in a halfcourt press",                     // 131
    "in a halfcourt trap",                      // 132
    "in a fullcourt press",                     // 133
    "in a fullcourt trap",                      // 134
    "reaching foul on",                         // 135
    "with the short jump shot",                 // 136
    "with the jump shot",                       // 137
    "with the layup",                           // 138
    "he'll go in uncontested!",                 // 139
    "steps to the line",                        // 140
    "shoots the free throw",                    // 141
    "drives",                                   // 142
    "grabs him",                                // 143
    "grabbed by",                               // 144
    "at halfcourt",                             // 145
    "throws it up from there",                  // 146
    "didn't like that call",                    // 147
    "easy rebound for",                         // 148
    "looking to pass",                          // 149
    "working for the last shot",                // 150
    "tough in the clutch",                      // 151
    "with the offensive rebound",               // 152
    "elbows flying",                            // 153
    "looking real tired",                       // 154
    "that was an ugly looking shot",            // 155
    "around the rim",                           // 156
    "off the glass and in",                     // 157
    "called for the offensive foul",            // 158
    "offensive foul on",                        // 159
    "nice assist by",                           // 160
    "is setting up a play",                     // 161
    "kicks it out to",                          // 162
    "no call",                                  // 163
    "is knocked to the floor",                  // 164
    "will take it all the way",                 // 165
    "they're working the clock",                // 166
    "away from the ball",                       // 167
    "pick and roll with",                       // 168
    "there's a fight on the court!",            // 169
    "order is being restored",                  // 170
    "we'll have some ejections",                // 171
    "is ejected",                               // 172
    "wanted a foul called",                     // 173
    "illegal screen called on",                 // 174
    "is called for an illegal screen",          // 175
    "is dribbling out the clock",               // 176
    "trying to foul him",                       // 177
    "is on him tight",                          // 178
    "is well off him",                          // 179
    "is guarding him",                          // 180
    "a tough defender",                         // 181
    "a weak defender",                          // 182
    "he's an enforcer!",                        // 183
    "bounces it to",                            // 184
    "gets it to",                               // 185
    "dishes the ball to",                       // 186
    "rebounded inside by",                      // 187
    "rebounded outside by",                     // 188
    "rebounded beyond the arc by",              // 189
    "pulls up for three",                       // 190
    "pull up three",                            // 191
    "shoots the deep jumper",                   // 192
    "with the deep jump shot",                  // 193
    "and he passes it back out",                // 194
    "brings it up",                             // 195
    "jump ball",                                // 196
    "is unable to foul",                        // 197
    "outlet pass",                              // 198
    "got him with the body",                    // 199
    "he collided with",                         // 200
    "gives the ball to",                        // 201
    "sends it to",                              // 202
    "swings it to",                             // 203
    "bounces it to",                            // 204
    "gets it in to",                            // 205
    "brings the ball up for",                   // 206
    "clears the glass",                         // 207
    "rebound right to",                         // 208
    "shoots from 15",                           // 209
    "shoots from way outside",                  // 210
    "shoots wildly",                            // 211
    "over the backboard",                       // 212
    "pinned to the backboard",                  // 213
    "shoots the open jumper",                   // 214
    "shoots the wide open jumper",              // 215
    "shoots the open three",                    // 216
    "shoots the wide open three",               // 217
    "takes it to the hoop",                     // 218
    "uncontested layup",                        // 219
    "hits another three!",                      // 220
    "chance for a four point play!",            // 221
    "for the lead",                             // 222
    "powers to the basket",                     // 223
    "settles for a short jumper",               // 224
    "pulls up and drains it",                   // 225
    "good and he's fouled by",                  // 226
    "and he's fouled hard by",                  // 227
    "there's a scramble on the floor",          // 228
    "with the tough defense",                   // 229
    "he's cold",                                // 230
    "knocked out of bounds",                    // 231
    "looked like a flop by",                    // 232
    "exchanging words",                         // 233
    "exchanging blows!",                        // 234
    "threw a punch!",                           // 235
    "has a few words for the refs",             // 236
    "he's really barking at the ref!",          // 237
    "they'll review that hard foul",            // 238
    "is called for a flagrant 1!",              // 239
    "is called for a flagrant 2!",              // 240
    "ruled a common foul on",                   // 241
    "is hammered by",                           // 242
    "is hurting",                               // 243
    "but he'll remain in the game",             // 244
    "the play is under review",                 // 245
    "illegal defense called on",                // 246
    "delay of game called on",                  // 247
    "rolls to the basket",                      // 248
    "is setting up their offense",              // 249
    "sets a screen for",                        // 250
    "steps back",                               // 251
    "hustles for the rebound",                  // 252
    "for the win",                              // 253
};

}  // namespace

void FillOrdinalWords(PhraseState& phrases) {
  static constexpr const char* kFirst[13] = {"1st", "2nd", "3rd",  "4th",  "5th",  "6th", "7th",
                                             "8th", "9th", "10th", "11th", "12th", "13th"};
  for (int i = 1; i <= 13; ++i) phrases.OrdinalWords[i] = kFirst[i - 1];
  for (int i = 14; i <= 99; ++i) {
    const char* suffix = "th";
    switch (i % 10) {
      case 1:
        suffix = "st";
        break;
      case 2:
        suffix = "nd";
        break;
      case 3:
        suffix = "rd";
        break;
      default:
        break;
    }
    phrases.OrdinalWords[i] = std::to_string(i) + suffix;
  }
}

void FillPassPhrases(PhraseState& phrases) {
  static constexpr const char* kPass[20] = {"passes to",
                                            "gives the ball to",
                                            "dishes the ball to",
                                            "swings it to",
                                            "bounces it to",
                                            "quickly gets it over to",
                                            "throws a touch pass to",
                                            "gets it in to",
                                            "throws a pass to",
                                            "feeds it to",
                                            "gets the ball over to",
                                            "gives it to",
                                            "swings the ball to",
                                            "sends it to",
                                            "passes to",
                                            "hands it off to",
                                            "dumps it off to",
                                            "passes to",
                                            "lobs a soft pass to",
                                            "zips it to"};
  for (int i = 1; i <= 20; ++i) phrases.PassPhrases[i] = kPass[i - 1];
}

void FillMissPhrases(PhraseState& phrases) {
  for (int i = 1; i <= 20; ++i) phrases.MissPhrases[i] = "no good";
  static constexpr const char* kMiss[6] = {"he missed it",         "won't go", "won't go down",
                                           "can't get it to fall", "misses",   "missed it"};
  for (int i = 1; i <= 6; ++i) phrases.MissPhrases[i] = kMiss[i - 1];
}

void FillDefaultPhrases(PhraseState& phrases) {
  for (std::string& phrase : phrases.DefaultPhrases) phrase.clear();
  for (int s = 1; s <= PhraseState::kBuiltinSlots; ++s) phrases.DefaultPhrases[s] = kDefaultPhrases[s - 1];
}

void FillMonthNames(PhraseState& phrases) {
  static constexpr const char* kMonths[12] = {"September", "October",  "November", "December",
                                              "January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August"};
  for (int m = 1; m <= 12; ++m) phrases.MonthNames[m] = kMonths[m - 1];
}

}  // namespace ZQLOAD
