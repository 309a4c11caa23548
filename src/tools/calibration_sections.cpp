// The calibration report's shot-location, three-point, free-throw, defence, engine-counter and
// two-point sections.
#include "base/index.h"
#include "program/program.h"
#include "tools/calibration_layout.h"
#include "tools/calibration_report.h"

namespace ZQMAINMENU {

using namespace calibration_layout;

void ShotLocationSections(const Program& p, CalibrationSums& s, CalibrationTallies& t,
                          std::vector<std::string>& out) {
  using K = CalibrationSums::Kind;
  const auto& abbrev = p.settings.PositionAbbrev;
  auto& att = s.ShotAttempts;
  const auto& made = s.ShotMakes;
  auto sum = [](const std::array<double, 6>& x) { return x[1] + x[2] + x[3] + x[4] + x[5]; };

  // How the replay attempts of each primary position divide among the shot kinds.
  Put(out, Separator());
  Put(out, Line().at(30) << "Shot Location Breakdown - ALL SHOTS");
  Put(out, "");
  {
    Line head;
    head.at(10);
    for (int pos = 1; pos <= 5; ++pos) head.at(7 * pos + 10) << R(abbrev[base::Ix(pos)], 7);
    head.at(55) << "  Total";
    Put(out, head);
  }
  for (int pos = 1; pos <= 5; ++pos) {
    if (s.PositionShotAttempts[base::Ix(pos)] == 0) s.PositionShotAttempts[base::Ix(pos)] = 1;
  }
  static constexpr const char* kLabels[CalibrationSums::kKinds] = {
      "   Off Reb(2)", "   Off Reb(3)",  "   Drive",        "   Inside",
      "   Outside",    "   Three(Play)", "   Fastbreak(2)", "   Fastbreak(3)"};
  for (int k = 0; k < CalibrationSums::kKinds; ++k) {
    const auto& a = att[base::Ix(k)];
    Line row;
    row << kLabels[k];
    for (int pos = 1; pos <= 5; ++pos) {
      const auto at = base::Ix(pos);
      row.at(7 * pos + 10) << R(F(100 * a[at] / s.PositionShotAttempts[at], "##0.0"), 7);
    }
    row.at(55) << R(F(100 * sum(a) / s.AllShotAttempts, "##0.0"), 7);
    Put(out, row);
  }
  Put(out, "");
  double h = sum(att[K::OffRebTwo]) + sum(att[K::Inside]) + sum(att[K::Outside]) + sum(att[K::Drive]) +
             sum(att[K::ThreePlay]);
  double h3 = sum(att[K::ThreePlay]);
  const double hm2 =
      sum(made[K::OffRebTwo]) + sum(made[K::Inside]) + sum(made[K::Outside]) + sum(made[K::Drive]);
  const double hm3 = sum(made[K::ThreePlay]);
  if (h3 < 1) h3 = 1;
  if (h < 1) h = 1;
  Put(out, "Halfcourt Offense Shots(2012 = 86.8): " + F(100 * h / s.AllShotAttempts, "##0.0"));
  Put(out, "              2's (2012 = 74.4  .468) " + F(100 * (h - h3) / h, "##0.0") + "   " +
               F(Div(hm2, h - h3), "#.000"));
  Put(out,
      "              3's (2012 = 25.6  .355) " + F(100 * h3 / h, "##0.0") + "   " + F(hm3 / h3, "#.000"));
  Put(out, "");
  double f3 = sum(att[K::FastbreakThree]), f2 = sum(att[K::FastbreakTwo]);
  const double fm2 = sum(made[K::FastbreakTwo]), fm3 = sum(made[K::FastbreakThree]);
  if (f3 < 1) f3 = 1;
  if (f2 < 1) f2 = 1;
  // Every attempt that is not a halfcourt shot; with hardly any attempts it can be 0 or below, and
  // the figures divided by it then print 0.0.
  const double b = s.AllShotAttempts - h;
  Put(out, "        Fastbreak Shots(2012 = 13.2): " + F(100 * b / s.AllShotAttempts, "##0.0"));
  Put(out, "              2's (2012 = 74.4  .468) " + F(b > 0 ? 100 * (b - f3) / b : 0, "##0.0") + "   " +
               F(fm2 / f2, "#.000"));
  Put(out, "              3's (2012 = 25.6  .381) " + F(b > 0 ? 100 * f3 / b : 0, "##0.0") + "   " +
               F(fm3 / f3, "#.000"));
  Put(out, "");

  // The players' formula shares of the two-point kinds over the shots the engine resolved, beside the
  // replay's actual shares.
  Put(out, Separator());
  Put(out, "Formula Estimated TWO POINT Attempt Breakdown");
  if (t.FormulaShotCount == 0) t.FormulaShotCount = 1;
  const double kinds[6] = {0,
                           sum(att[K::OffRebTwo]),
                           sum(att[K::Inside]),
                           sum(att[K::Outside]),
                           sum(att[K::Drive]),
                           sum(att[K::FastbreakTwo])};
  double total = kinds[1] + kinds[2] + kinds[3] + kinds[4] + kinds[5];
  if (total == 0) total = 1;
  Put(out, "                      Goal Estimated   Actual");
  struct Estimate {
    const char* label;
    int share;  // index of the formula share sum: 0 put-back, 1 drive, 2 fastbreak, 3 inside, 4 outside
  };
  static constexpr Estimate kEstimates[6] = {{"", 0},
                                             {"Estimated OffReb     (8.4) ", 0},
                                             {"Estimated Inside    (31.0) ", 3},
                                             {"Estimated Outside   (33.7) ", 4},
                                             {"Estimated Drive     (14.2) ", 1},
                                             {"Estimated Fastbreak (12.7) ", 2}};
  for (int k = 1; k <= 5; ++k) {
    const double estimate = 100 * t.FormulaShares[base::Ix(kEstimates[k].share)] / t.FormulaShotCount;
    Put(out,
        kEstimates[k].label + R(F(estimate, "##0.0"), 6) + "    " + R(F(100 * kinds[k] / total, "##0.0"), 6));
  }
  Put(out, "");

  Put(out, "Fastbreak Two's By Position(Estimated - Actual)");
  for (int pos = 1; pos <= 5; ++pos) {
    const auto at = base::Ix(pos);
    double& shots = t.FastbreakShotsByPosition[at];
    if (shots < 1) shots = 1;
    // The base has no guard of its own: a position left with no base prints 0.0.
    const double base = s.PositionShotAttempts[at] - att[K::ThreePlay][at] - att[K::FastbreakThree][at];
    Put(out, R(abbrev[at], 2) + " " + R(F(100 * t.FastbreakShareSumByPosition[at] / shots, "##0.0"), 5) +
                 " " + R(F(base > 0 ? 100 * att[K::FastbreakTwo][at] / base : 0, "##0.0"), 5));
  }

  // Three-point attempts as a share of field-goal attempts, real beside replay.
  Put(out, Separator());
  Put(out, "3 Point Attempts By Primary Position");
  for (int pos = 1; pos <= 5; ++pos) {
    const auto at = base::Ix(pos);
    const auto& threes = s.PositionThreeAttempts[at];
    const auto& fga = s.PositionFgaForThrees[at];
    Line row;
    row << R(pos, 2) << " ";
    if (threes[1] > 0 && threes[2] > 0) {
      row << abbrev[at] << " FGA:" << Plain(fga[1]) << Plain(fga[2]);
      row.at(25) << "   %" << F(100 * threes[1] / fga[1], "##0.0") << " - "
                 << F(100 * threes[2] / fga[2], "##0.0");
    }
    Put(out, row);
  }
  Put(out, "");
  struct ByRating {
    const char* heading;
    const CalibrationSums::ByLine<11>* threes;
    const CalibrationSums::ByLine<11>* fga;
    bool blankAfter;
  };
  const ByRating tables[5] = {
      {"3 Point Attempts By THREE POINT Rating", &s.ThreeAttemptsByThree, &s.FgaByThree, true},
      {"3 Point Attempts By PASS Rating", &s.ThreeAttemptsByPass, &s.FgaByPass, false},
      {"3 Point Attempts By OFFENSE Rating", &s.ThreeAttemptsByOffense, &s.FgaByOffense, false},
      {"3 Point Attempts By FASTBREAK Rating", &s.ThreeAttemptsByFastbreak, &s.FgaByFastbreak, false},
      {"3 Point Attempts By DRIVE Rating", &s.ThreeAttemptsByDrive, &s.FgaByDrive, false}};
  for (const ByRating& table : tables) {
    Put(out, Separator());
    Put(out, table.heading);
    for (int band = 10; band >= 1; --band) {
      const auto& threes = (*table.threes)[base::Ix(band)];
      const auto& fga = (*table.fga)[base::Ix(band)];
      Line row;
      row << R(band, 2) << " ";
      if (fga[1] > 0 && fga[2] > 0) {
        row << "FGA:" << Plain(fga[1]) << Plain(fga[2]);
        row.at(20) << "   %" << F(100 * threes[1] / fga[1], "##0.0") << " - "
                   << F(100 * threes[2] / fga[2], "##0.0");
      }
      Put(out, row);
    }
    if (table.blankAfter) Put(out, "");
  }
}

void RatingSections(const Program& p, CalibrationSums& s, CalibrationTallies& t,
                    std::vector<std::string>& out) {
  const auto& abbrev = p.settings.PositionAbbrev;
  Put(out, Separator());

  // Free throws attempted per 48 minutes by rating; the 0.1 keeps an empty band at 0.0.
  enum class After { Blank, BlankSeparatorBlank, Separator };
  struct FtTable {
    const char* title;
    const CalibrationSums::ByLine<21>* fta;
    const CalibrationSums::ByLine<21>* minutes;
    bool tens;  // labelled by bands of ten
    std::size_t width;
    After after;
  };
  const FtTable ftTables[6] = {
      {"FTA/48 Based On REAL INSIDE Rating", &s.FtaByRealInside, &s.MinutesByRealInside, true, 4,
       After::Blank},
      {"FTA/48 Based On OFFENSE Rating", &s.FtaByOffense, &s.MinutesByOffense, false, 3, After::Blank},
      {"FTA/48 Based On DRIVE Rating", &s.FtaByDrive, &s.MinutesByDrive, false, 2, After::Blank},
      {"FTA/48 Based On INSIDE Rating", &s.FtaByInside, &s.MinutesByInside, false, 2,
       After::BlankSeparatorBlank},
      {"FTA/48 Based On OUTSIDE Rating", &s.FtaByOutside, &s.MinutesByOutside, false, 2,
       After::BlankSeparatorBlank},
      {"FTA/48 Based On FASTBREAK Rating", &s.FtaByFastbreak, &s.MinutesByFastbreak, false, 2,
       After::Separator}};
  for (const FtTable& table : ftTables) {
    Put(out, table.title);
    for (int band = 10; band >= 0; --band) {
      const auto& f = (*table.fta)[base::Ix(band)];
      const auto& m = (*table.minutes)[base::Ix(band)];
      std::string row = R(table.tens ? 10 * band : band, table.width) + " ";
      for (int L = 1; L <= 2; ++L)
        row += R(F(48 * f[base::Ix(L)] / (m[base::Ix(L)] + 0.1), "##0.0"), 6) + " ";
      Put(out, row);
    }
    if (table.after == After::Separator) {
      Put(out, Separator());
    } else {
      Put(out, "");
      if (table.after == After::BlankSeparatorBlank) {
        Put(out, Separator());
        Put(out, "");
      }
    }
  }

  // The real season's minutes-weighted defensive ratings by primary position.
  Put(out, "Defensive Player Ratings");
  struct DefenseTable {
    const char* title;
    const std::array<double, 6>* sums;
    bool blankAfter;
  };
  const DefenseTable defense[3] = {{"Defense - Man", &s.PositionDefenseManSum, true},
                                   {"Defense - Force To", &s.PositionDefenseForceSum, true},
                                   {"Defense - Inside", &s.PositionDefenseInsideSum, false}};
  for (const DefenseTable& table : defense) {
    Put(out, table.title);
    double ratingSum = 0, minutesSum = 0;
    for (int pos = 1; pos <= 5; ++pos) {
      const auto at = base::Ix(pos);
      double& minutes = s.DefensePositionMinutes[at][1];
      if (minutes == 0) minutes = 1;
      Put(out, R(abbrev[at], 3) + " " + F((*table.sums)[at] / minutes, "#0.0"));
      minutesSum += minutes;
      ratingSum += (*table.sums)[at];
    }
    Put(out, "Tot " + F(ratingSum / minutesSum, "#0.0"));
    if (table.blankAfter) Put(out, "");
  }

  // How the man and force-to ratings 1 to 10 spread within each position.
  Put(out, Separator());
  Put(out, "Ratings Breakdown By Position");
  auto breakdown = [&](const char* title, auto counts) {
    for (int pos = 1; pos <= 5; ++pos) {
      const auto at = base::Ix(pos);
      int total = 0;
      for (int r = 1; r <= 10; ++r) total += counts(at, r);
      if (total == 0) total = 1;
      Put(out, title + abbrev[at]);
      for (int r = 10; r >= 1; --r) {
        const int c = counts(at, r);
        Put(out, R(r, 2) + " " + R(c, 3) + " " + R(F(100.0 * c / total, "##0.0"), 5) + "%");
      }
      Put(out, "");
    }
  };
  breakdown("Defense Man - ", [&](std::size_t at, int r) { return s.DefenseManCount[at][base::Ix(r)]; });
  Put(out, Separator());
  breakdown("Defense Force To - ",
            [&](std::size_t at, int r) { return s.DefenseForceCount[at][base::Ix(r)]; });
  Put(out, Separator());

  // A position that no player plays in the real season prints 0.0.
  Put(out, "Real Inside Rating");
  for (int pos = 1; pos <= 5; ++pos) {
    const auto at = base::Ix(pos);
    Put(out, R(abbrev[at], 2) + " " +
                 R(F(Div(s.PositionWeightedRealInside[at], s.PositionWeightedMinutes[at]), "##0.0"), 6));
  }
  Put(out, Separator());

  EngineCounterSections(p, t, out);

  Put(out, "Total Two Point Shooting By Rating - Note: This is not shooting by shot type!");
  struct TwoTable {
    const char* title;
    const CalibrationSums::ByLine<20>* makes;
    const CalibrationSums::ByLine<20>* attempts;
    bool tens;
  };
  const TwoTable twoTables[5] = {
      {"Drive   ", &s.TwoPointMakesByDrive, &s.TwoPointAttemptsByDrive, false},
      {"Inside   ", &s.TwoPointMakesByInside, &s.TwoPointAttemptsByInside, false},
      {"Outside   ", &s.TwoPointMakesByOutside, &s.TwoPointAttemptsByOutside, false},
      {"Fastbreak   ", &s.TwoPointMakesByFastbreak, &s.TwoPointAttemptsByFastbreak, false},
      {"Real Inside%   ", &s.TwoPointMakesByRealInside, &s.TwoPointAttemptsByRealInside, true}};
  for (int k = 0; k < 5; ++k) {
    const TwoTable& table = twoTables[k];
    Put(out, table.title);
    for (int r = 10; r >= 0; --r) {
      const auto& m = (*table.makes)[base::Ix(r)];
      const auto& a = (*table.attempts)[base::Ix(r)];
      Put(out, (table.tens ? R(10 * r, 4) : R(r, 3)) + " " + F(m[1] / (a[1] + 0.1), "#.000") + " " +
                   F(m[2] / (a[2] + 0.1), "#.000"));
    }
    if (k < 4) Put(out, "");
  }
}

void EngineCounterSections(const Program& p, CalibrationTallies& t, std::vector<std::string>& out) {
  CalibrationState& c = t.cal;
  const auto& abbrev = p.settings.PositionAbbrev;
  static constexpr const char* kRatingLabels[7] = {"",          "   OffReb", "    Drive", "   Inside",
                                                   "  Outside", "    Three", "Fastbreak"};
  static constexpr const char* kRowLabels[6] = {"",         "OffReb  ", "Drive   ",
                                                "Inside  ", "Outside ", "Three   "};
  static constexpr const char* kShortLabels[6] = {"", "OffReb", "Drive", "Inside", "Outside", "Three"};

  // The ball handler's rating for each kind of shot.
  Put(out, "Average Offensive Rating By Shot Type");
  for (int type = 1; type <= 6; ++type) {
    auto& count = c.PlayTypeCount[base::Ix(type)];
    if (count < 1) count = 1;
    Put(out, std::string(kRatingLabels[type]) + " " +
                 F(static_cast<double>(c.PlayTypeRatingSum[base::Ix(type)]) / count, "#0.0"));
  }
  Put(out, Separator());

  // The defender's and the help defenders' ratings by the ball handler's court slot and shot type.
  using Table = CalibrationState::BySlotType<std::int32_t>;
  struct Column {
    int start;
    const Table* sum;
  };
  const Column columns[7] = {{15, &c.SlotDefManSum},     {27, &c.SlotDefInSum},
                             {48, &c.HelpDefManOutside}, {58, &c.HelpDefManInside},
                             {74, &c.HelpDefInOutside},  {84, &c.HelpDefInInside},
                             {104, &c.SlotInsideOptions}};
  auto heads = [&out](Line first) {
    first.at(10) << "Defender-Out";
    first.at(25) << "Defender-In";
    first.at(43) << "OUTSIDE Rating Help PTS";
    first.at(70) << "INSIDE Rating Help PTS";
    first.at(99) << "Inside Players";
    Put(out, first);
    Line second;
    second.at(43) << "From: Outside - Inside";
    second.at(70) << "From: Outside - Inside";
    Put(out, second);
  };
  Put(out, "Defended By Position By Shot Type");
  Put(out, "");
  for (int slot = 1; slot <= 5; ++slot) {
    const auto j = base::Ix(slot);
    heads(Line() << R(abbrev[j], 2) << "   ");
    for (int type = 1; type <= 5; ++type) {
      const auto k = base::Ix(type);
      auto& n = c.SlotPlayCount[j][k];
      if (n == 0) n = 1;
      Line row;
      row << kRowLabels[type];
      for (int col = 0; col < 6; ++col) {
        row.at(columns[col].start) << R(F(static_cast<double>((*columns[col].sum)[j][k]) / n, "#0.0"), 4);
      }
      row.at(104) << F(static_cast<double>(c.SlotInsideOptions[j][k]) / n, "#0.0");
      Put(out, row);
    }
    Put(out, "");
  }
  Put(out, "");
  Put(out, "");
  heads(Line() << "TOTAL");
  for (int type = 1; type <= 5; ++type) {
    const auto k = base::Ix(type);
    double n = 0;
    for (int slot = 1; slot <= 5; ++slot) n += c.SlotPlayCount[base::Ix(slot)][k];
    Line row;
    row << kShortLabels[type];
    for (const Column& col : columns) {
      double v = 0;
      for (int slot = 1; slot <= 5; ++slot) v += (*col.sum)[base::Ix(slot)][k];
      row.at(col.start) << R(F(v / n, "#0.0"), 4);
    }
    Put(out, row);
  }
  Put(out, Separator());

  // How often the defender matched to each court slot guards the ball or helps.
  Put(out, "            Defensive Court Position Usage");
  Put(out, "");
  std::array<double, 6> usage{};
  for (int slot = 1; slot <= 5; ++slot) {
    const auto j = base::Ix(slot);
    for (int type = 1; type <= 5; ++type) {
      const auto k = base::Ix(type);
      usage[j] += c.OnBallMatchups[j][k] + c.OffBallOutsideMatchups[j][k] + c.OffBallInsideMatchups[j][k];
    }
    if (usage[j] == 0) usage[j] = 1;
  }
  {
    Line head;
    for (int slot = 1; slot <= 5; ++slot) head.at(22 * slot) << "  " << R(abbrev[base::Ix(slot)], 3);
    Put(out, head);
  }
  struct Role {
    const char* suffix;
    const Table* counts;
  };
  const Role roles[3] = {{"-Defender", &c.OnBallMatchups},
                         {"-Help-Out", &c.OffBallOutsideMatchups},
                         {"-Help-In", &c.OffBallInsideMatchups}};
  for (int type = 1; type <= 5; ++type) {
    for (const Role& role : roles) {
      Line row;
      row << kShortLabels[type] << role.suffix;
      for (int slot = 1; slot <= 5; ++slot) {
        const auto j = base::Ix(slot);
        row.at(22 * slot) << R(F(100.0 * (*role.counts)[j][base::Ix(type)] / usage[j], "##0.0"), 5);
      }
      Put(out, row);
    }
    Put(out, "");
  }
  Put(out, Separator());
}

}  // namespace ZQMAINMENU
