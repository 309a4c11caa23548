#include "storage/editors/rules_editor.h"

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <string_view>

#include "base/numtext.h"
#include "base/paths.h"
#include "program/folders.h"
#include "program/league_limits.h"

namespace ZQRULESFORM {
namespace {

std::string N(int n) { return std::to_string(n); }

// "No Shot Clock", "1 Second", "2 Seconds" ... "45 Seconds".
std::vector<std::string> ShotClockEntries() {
  std::vector<std::string> e{"No Shot Clock", "1 Second"};
  for (int n = 2; n <= 45; ++n) e.push_back(N(n) + " Seconds");
  return e;
}

// `first` followed by the numbers 1..15 alone.
std::vector<std::string> TimeoutEntries(const char* first) {
  std::vector<std::string> e{first};
  for (int n = 1; n <= 15; ++n) e.push_back(N(n));
  return e;
}

std::vector<std::string> MinutesEntries() {
  std::vector<std::string> e;
  for (int n = 1; n <= 20; ++n) e.push_back(N(n) + " Minutes");
  return e;
}

constexpr const char* kReachWords[6] = {"Points", "Rebounds", "Assists", "Blocks", "Steal", "Turnovers"};

// How a list's entry index follows from its field.
enum class Encoding {
  Identity,     // index = value
  MinusOne,     // index = value - 1
  Periods,      // index = value / 2 - 1, nearest with halves to even
  RosterLimit,  // 0 -> 0, else value - 7
};

Encoding EncodingOf(RulesList list) {
  switch (list) {
    case RulesList::PeriodList:
      return Encoding::Periods;
    case RulesList::MinuteList:
    case RulesList::OverTimeList:
    case RulesList::TechnicalFTslist:
      return Encoding::MinusOne;
    case RulesList::RosterLimitList:
      return Encoding::RosterLimit;
    default:
      return Encoding::Identity;
  }
}

bool IsRowList(RulesList list) {
  switch (list) {
    case RulesList::FoulLimit:
    case RulesList::Penalty:
    case RulesList::SeasonUsageGamesList:
    case RulesList::SeasonUsageMinutesList:
    case RulesList::PlayerReachesList:
      return true;
    default:
      return false;
  }
}

std::uint8_t& ListField(RulesRecord& r, RulesList list, int row) {
  switch (list) {
    case RulesList::PeriodList:
      return r.PeriodsPerGame;
    case RulesList::MinuteList:
      return r.MinutesPerPeriod;
    case RulesList::OverTimeList:
      return r.OvertimeMinutes;
    case RulesList::ShotClockList:
      return r.ShotClockSeconds;
    case RulesList::ShotClockResetList:
      return r.ReboundReset;
    case RulesList::TimeoutList:
      return r.TimeoutsRegulation;
    case RulesList::LastPeriodTimeoutList:
      return r.TimeoutsLastPeriod;
    case RulesList::Last3MinTimeoutList:
      return r.TimeoutsLastThreeMinutes;
    case RulesList::OvertimeTimeoutList:
      return r.TimeoutsOvertime;
    case RulesList::UniversalDurabilityList:
      return r.UniversalDurability;
    case RulesList::RosterLimitList:
      return r.RosterLimit;
    case RulesList::JumpBallList:
      return r.JumpBallRule;
    case RulesList::GameEraList:
      return r.GameEra;
    case RulesList::IllegalDefenseList:
      return r.IllegalDefense;
    case RulesList::DqList:
      return r.DisqualificationLevel;
    case RulesList::TechList:
      return r.TechEjections;
    case RulesList::TechnicalFTslist:
      return r.TechnicalFreeThrows;
    case RulesList::FoulLimit:
      return r.TeamFoulLimits[row];
    case RulesList::Penalty:
      return r.FoulPenalty[row];
    case RulesList::SeasonUsageGamesList:
      return r.UsageGamesLevels[row];
    case RulesList::SeasonUsageMinutesList:
      return r.UsageMinutesLevels[row];
    case RulesList::SeasonUsageGamesExemptionList:
      return r.UsageGamesExemption;
    case RulesList::SeasonUsageMinutesExemptionList:
      return r.UsageMinutesExemption;
    case RulesList::MinutesPerGameExemptionList:
      return r.MinutesPerGameExemption;
    case RulesList::SalaryValueList:
      return r.SalaryValue;
    case RulesList::KeyPlayPauseTimeList:
      return r.KeyPlayPauseTime;
    case RulesList::PlayerReachesList:
      assert(row >= 0 && row <= 5);
      return r.PausePlayerReaches[row];
    case RulesList::Pause4thQuarterTimeList:
      return r.PauseLastPeriodTime;
    case RulesList::Pause4thQuarterScoreList:
      return r.PauseLastPeriodScore;
  }
  assert(false);
  return r.PeriodsPerGame;
}

// How a check box shows its field.
enum class CheckEncoding {
  Value,     // state = value (2 grayed)
  OneOnly,   // 1 checked, every other value unchecked
  MinusOne,  // state = value - 1
};

CheckEncoding CheckEncodingOf(RulesCheck check) {
  switch (check) {
    case RulesCheck::AutomaticTimeoutsCheck:
    case RulesCheck::NeutralCheck:
      return CheckEncoding::OneOnly;
    case RulesCheck::TechnicalPFCheck:
      return CheckEncoding::MinusOne;
    default:
      return CheckEncoding::Value;
  }
}

std::uint8_t& CheckField(RulesRecord& r, RulesCheck check) {
  using C = RulesCheck;
  switch (check) {
    case C::AutomaticTimeoutsCheck:
      return r.MediaTimeouts;
    case C::DisplayTenthsCheck:
      return r.DisplayTenths;
    case C::AllowComputerGeneralManagerRosterChangesCheck:
      return r.SpareRulesCheck;
    case C::TransactionDatesCheck:
      return r.UseTransactionDates;
    case C::TemporaryGameInjuriesCheck:
      return r.TemporaryInjuries;
    case C::TickerCheck:
      return r.ScoreTicker;
    case C::QuarterJumpCheck:
      return r.PeriodJump;
    case C::ZoneLegalCheck:
      return r.ZoneLegal;
    case C::ThreePointCheck:
      return r.ThreePointShot;
    case C::NeutralCheck:
      return r.NeutralCourts;
    case C::TraditionalPosCheck:
      return r.TraditionalPositions;
    case C::AlternateRealityCheck:
      return r.AlternateReality;
    case C::ReplayReviewsCheck:
      return r.ReplayReviews;
    case C::AllTimeRecordCheck:
      return r.AllTimeRecords;
    case C::AllowComputerManMatchupsCheck:
      return r.ComputerMatchups;
    case C::SuspensionsCheck:
      return r.Suspensions;
    case C::FlagrantCheck:
      return r.FlagrantFouls;
    case C::BackcourtTwoShotsCheck:
      return r.BackcourtTwoShots;
    case C::OneShotPrePenaltyCheck:
      return r.OneShotPrePenalty;
    case C::ThreeToMakeTwoCheck:
      return r.ThreeToMakeTwo;
    case C::PenaltyUnderTwoMinutesCheck:
      return r.PenaltyUnderTwoMinutes;
    case C::TechnicalPFCheck:
      return r.TechnicalCountsAsFoul;
    case C::TwoToMakeOneCheck:
      return r.TwoToMakeOne;
    case C::ThreeToMakeTwoBackcourtCheck:
      return r.BackcourtThreeToMakeTwo;
    case C::OffensiveFoulTeamFoulCheck:
      return r.OffensiveFoulTeamFoul;
    case C::OneShotOnOffensiveFoulBeforePenalty:
      return r.OffensiveFoulOneShot;
    case C::OnePlusOneAfterPenaltyONOffensiveFouls:
      return r.OffensiveFoulOnePlusOne;
    case C::SeasonUsagePenaltiesCheck:
      return r.UsagePenalties;
    case C::HighlightAllTeamsCheck:
      return r.HighlightAllTeams;
    case C::GameFilmsHuman:
      return r.FilmsHumanGames;
    case C::GameFilmsComputer:
      return r.FilmsComputerGames;
    case C::PrivateLeaguePhotoFolderCheck:
      return r.PrivatePhotoFolder;
    case C::HideRealStatsCheck:
      return r.HideRealStats;
    case C::BlowoutSkipPauseCheck:
      return r.SkipPausesInBlowouts;
    case C::PauseEndOfQuarterCheck:
      return r.PauseEndOfPeriod;
    case C::endOfGameCheck:
      return r.PauseEndOfGame;
    case C::DoubleDoubleAchievedCheck:
      return r.PauseDoubleDouble;
    case C::TripleDoubleAchievedCheck:
      return r.PauseTripleDouble;
    case C::InjuryCheck:
      return r.PauseInjury;
    case C::EjectionCheck:
      return r.PauseEjection;
  }
  assert(false);
  return r.MediaTimeouts;
}

std::string Lower(std::string_view s) { return numtext::LCase(s); }

}  // namespace

const std::vector<ListRow>& AllLists() {
  using L = RulesList;
  static const std::vector<ListRow> kAll = [] {
    std::vector<ListRow> v;
    for (L l : {L::PeriodList, L::MinuteList, L::OverTimeList, L::ShotClockList, L::ShotClockResetList,
                L::TimeoutList, L::LastPeriodTimeoutList, L::Last3MinTimeoutList, L::OvertimeTimeoutList,
                L::UniversalDurabilityList, L::RosterLimitList, L::JumpBallList, L::GameEraList,
                L::IllegalDefenseList, L::DqList, L::TechList, L::TechnicalFTslist}) {
      v.push_back({l, 0});
    }
    for (int i = 1; i <= 3; ++i) v.push_back({L::FoulLimit, i});
    for (int i = 1; i <= 3; ++i) v.push_back({L::Penalty, i});
    for (int i = 1; i <= 3; ++i) v.push_back({L::SeasonUsageGamesList, i});
    for (int i = 1; i <= 3; ++i) v.push_back({L::SeasonUsageMinutesList, i});
    for (L l : {L::SeasonUsageGamesExemptionList, L::SeasonUsageMinutesExemptionList,
                L::MinutesPerGameExemptionList, L::SalaryValueList, L::KeyPlayPauseTimeList}) {
      v.push_back({l, 0});
    }
    for (int k = 0; k <= 5; ++k) v.push_back({L::PlayerReachesList, k});
    v.push_back({L::Pause4thQuarterTimeList, 0});
    v.push_back({L::Pause4thQuarterScoreList, 0});
    return v;
  }();
  return kAll;
}

const std::vector<RulesCheck>& AllChecks() {
  static const std::vector<RulesCheck> kAll = [] {
    std::vector<RulesCheck> v;
    for (int c = static_cast<int>(RulesCheck::AutomaticTimeoutsCheck);
         c <= static_cast<int>(RulesCheck::EjectionCheck); ++c) {
      v.push_back(static_cast<RulesCheck>(c));
    }
    return v;
  }();
  return kAll;
}

std::string ControlName(RulesList list, int row) {
  static const char* const kNames[] = {"PeriodList",
                                       "MinuteList",
                                       "OverTimeList",
                                       "ShotClockList",
                                       "ShotClockResetList",
                                       "TimeoutList",
                                       "LastPeriodTimeoutList",
                                       "Last3MinTimeoutList",
                                       "OvertimeTimeoutList",
                                       "UniversalDurabilityList",
                                       "RosterLimitList",
                                       "JumpBallList",
                                       "GameEraList",
                                       "IllegalDefenseList",
                                       "DqList",
                                       "TechList",
                                       "TechnicalFTslist",
                                       "FoulLimit",
                                       "Penalty",
                                       "SeasonUsageGamesList",
                                       "SeasonUsageMinutesList",
                                       "SeasonUsageGamesExemptionList",
                                       "SeasonUsageMinutesExemptionList",
                                       "MinutesPerGameExemptionList",
                                       "SalaryValueList",
                                       "KeyPlayPauseTimeList",
                                       "PlayerReachesList",
                                       "Pause4thQuarterTimeList",
                                       "Pause4thQuarterScoreList"};
  std::string name = kNames[static_cast<int>(list)];
  if (IsRowList(list)) name += "_" + N(row);
  return name;
}

std::string ControlName(RulesCheck check) {
  static const char* const kNames[] = {"AutomaticTimeoutsCheck",
                                       "DisplayTenthsCheck",
                                       "AllowComputerGeneralManagerRosterChangesCheck",
                                       "TransactionDatesCheck",
                                       "TemporaryGameInjuriesCheck",
                                       "TickerCheck",
                                       "QuarterJumpCheck",
                                       "ZoneLegalCheck",
                                       "ThreePointCheck",
                                       "NeutralCheck",
                                       "TraditionalPosCheck",
                                       "AlternateRealityCheck",
                                       "ReplayReviewsCheck",
                                       "AllTimeRecordCheck",
                                       "AllowComputerManMatchupsCheck",
                                       "SuspensionsCheck",
                                       "FlagrantCheck",
                                       "BackcourtTwoShotsCheck",
                                       "OneShotPrePenaltyCheck",
                                       "ThreeToMakeTwoCheck",
                                       "PenaltyUnderTwoMinutesCheck",
                                       "TechnicalPFCheck",
                                       "TwoToMakeOneCheck",
                                       "ThreeToMakeTwoBackcourtCheck",
                                       "OffensiveFoulTeamFoulCheck",
                                       "OneShotOnOffensiveFoulBeforePenalty",
                                       "OnePlusOneAfterPenaltyONOffensiveFouls",
                                       "SeasonUsagePenaltiesCheck",
                                       "HighlightAllTeamsCheck",
                                       "GameFilmsHuman",
                                       "GameFilmsComputer",
                                       "PrivateLeaguePhotoFolderCheck",
                                       "HideRealStatsCheck",
                                       "BlowoutSkipPauseCheck",
                                       "PauseEndOfQuarterCheck",
                                       "endOfGameCheck",
                                       "DoubleDoubleAchievedCheck",
                                       "TripleDoubleAchievedCheck",
                                       "InjuryCheck",
                                       "EjectionCheck"};
  return kNames[static_cast<int>(check)];
}

std::vector<std::string> ListEntries(RulesList list, int row) {
  using L = RulesList;
  std::vector<std::string> e;
  switch (list) {
    case L::UniversalDurabilityList:
      e = {"Use Player Ratings", "All Players Rated 1 (Low)"};
      for (int n = 2; n <= 9; ++n) e.push_back("All Players Rated " + N(n));
      e.push_back("All Players Rated 10 (High)");
      break;
    case L::Pause4thQuarterTimeList:
      e = {std::string(35, '-'), "1 Minute"};
      for (int n = 2; n <= 14; ++n) e.push_back(N(n) + " Minutes");
      // The sixteenth entry stores 15 minutes, so it says so.
      e.push_back("15 Minutes");
      break;
    case L::Pause4thQuarterScoreList:
      e = {"Tied"};
      for (int n = 1; n <= 30; ++n) e.push_back("Within " + N(n));
      break;
    case L::KeyPlayPauseTimeList:
      e = {"Click To Continue", "1 Second"};
      for (int n = 2; n <= 15; ++n) e.push_back(N(n) + " Seconds");
      break;
    case L::PlayerReachesList: {
      assert(row >= 0 && row <= 5);
      const std::string word = kReachWords[row];
      e = {word + ": None"};
      for (int n = 1; n <= 50; ++n) e.push_back(word + ": " + N(n));
      break;
    }
    case L::RosterLimitList:
      e = {"No Limit"};
      for (int n = 8; n <= 20; ++n) e.push_back(N(n) + " Players");
      break;
    case L::SeasonUsageGamesList:
      for (int pct = 100; pct <= 200; ++pct) e.push_back("Over " + N(pct) + "% Of Real Life Games");
      break;
    case L::SeasonUsageMinutesList:
      for (int pct = 100; pct <= 200; ++pct) e.push_back("Over " + N(pct) + "% Of Real Life Minutes");
      break;
    case L::MinutesPerGameExemptionList:
      e = {"No Exemptions", "1 Minute/Game"};
      for (int n = 2; n <= 50; ++n) e.push_back(N(n) + " Minutes/Game");
      break;
    case L::SeasonUsageGamesExemptionList:
      e = {"No Exemptions"};
      for (int n = 1; n <= 80; ++n) e.push_back(N(n) + " Games");
      break;
    case L::SeasonUsageMinutesExemptionList:
      e = {"No Exemptions"};
      for (int m = 100; m <= 4000; m += 100) e.push_back(N(m) + " Minutes");
      break;
    case L::TechList:
      e = {"No Ejections", "1 Technical", "2 Technicals", "3 Technicals"};
      break;
    case L::DqList:
      e = {"None"};
      for (int n = 1; n <= 10; ++n) e.push_back(N(n) + " Fouls");
      break;
    case L::PeriodList:
      e = {"2 Per Game", "4 Per Game"};
      break;
    case L::TimeoutList:
      e = TimeoutEntries("None");
      break;
    case L::LastPeriodTimeoutList:
    case L::Last3MinTimeoutList:
      e = TimeoutEntries("-----");
      break;
    case L::OvertimeTimeoutList:
      e = {"-----", "1", "2", "3", "+1", "+2"};
      break;
    case L::OverTimeList:
    case L::MinuteList:
      e = MinutesEntries();
      break;
    case L::FoulLimit:
      for (int n = 0; n <= 15; ++n) e.push_back(N(n) + " Fouls");
      break;
    case L::Penalty:
      e = {"No Free Throws", "1 Shot", "1 And 1", "2 Shots"};
      break;
    case L::SalaryValueList:
      e = {"VLT Value", "User\\Real Salary"};
      break;
    case L::IllegalDefenseList:
      e = {"None", "One Warning", "No Warnings"};
      break;
    case L::JumpBallList:
      e = {"Jump Ball", "Alternating Possession"};
      break;
    case L::GameEraList:
      e = {"Blended Off/Def Era",
           "Average Historical Era",
           "1950's",
           "1960's",
           "1970's",
           "1980's",
           "1990's",
           "2000's"};
      break;
    case L::TechnicalFTslist:
      e = {"1 Shot", "2 Shots"};
      break;
    case L::ShotClockList:
    case L::ShotClockResetList:
      e = ShotClockEntries();
      break;
  }
  return e;
}

int ShownIndex(const RulesRecord& rules, RulesList list, int row) {
  const int value = ListField(const_cast<RulesRecord&>(rules), list, row);
  int index = value;
  switch (EncodingOf(list)) {
    case Encoding::Identity:
      break;
    case Encoding::MinusOne:
      index = value - 1;
      break;
    case Encoding::Periods:
      index = numtext::CInt(value / 2.0 - 1.0);
      break;
    case Encoding::RosterLimit:
      index = value == 0 ? 0 : value - 7;
      // 1..7 would select "No Limit" and store 0 on Save: show no entry instead.
      if (value != 0 && index < 1) index = -1;
      break;
  }
  const int count = static_cast<int>(ListEntries(list, row).size());
  return index >= 0 && index < count ? index : -1;
}

void StoreIndex(RulesRecord& rules, RulesList list, int index, int row) {
  const int count = static_cast<int>(ListEntries(list, row).size());
  if (index < 0 || index >= count) return;
  int value = index;
  switch (EncodingOf(list)) {
    case Encoding::Identity:
      break;
    case Encoding::MinusOne:
      value = index + 1;
      break;
    case Encoding::Periods:
      value = (index + 1) * 2;
      break;
    case Encoding::RosterLimit:
      value = index == 0 ? 0 : index + 7;
      break;
  }
  ListField(rules, list, row) = static_cast<std::uint8_t>(value);
}

ShownCheck ShowCheck(const RulesRecord& rules, RulesCheck check) {
  const int value = CheckField(const_cast<RulesRecord&>(rules), check);
  switch (CheckEncodingOf(check)) {
    case CheckEncoding::OneOnly:
      return {value == 1 ? CheckState::Checked : CheckState::Unchecked, true};
    case CheckEncoding::MinusOne:
    case CheckEncoding::Value: {
      const int state = CheckEncodingOf(check) == CheckEncoding::MinusOne ? value - 1 : value;
      switch (state) {
        case 0:
          return {CheckState::Unchecked, true};
        case 1:
          return {CheckState::Checked, true};
        case 2:
          return {CheckState::Grayed, true};
        default:
          return {CheckState::Unchecked, false};
      }
    }
  }
  return {CheckState::Unchecked, false};
}

void StoreCheck(RulesRecord& rules, RulesCheck check, CheckState state) {
  int value = state == CheckState::Checked ? 1 : state == CheckState::Grayed ? 2 : 0;
  switch (CheckEncodingOf(check)) {
    case CheckEncoding::OneOnly:
      value = state == CheckState::Checked ? 1 : 0;
      break;
    case CheckEncoding::MinusOne:
      value += 1;
      break;
    case CheckEncoding::Value:
      break;
  }
  CheckField(rules, check) = static_cast<std::uint8_t>(value);
}

std::vector<ValueOutOfRange> ValuesOutOfRange(const RulesRecord& rules) {
  std::vector<ValueOutOfRange> out;
  RulesRecord copy = rules;
  // A value lies within its control's range when showing it and storing the shown choice gives it back.
  for (const ListRow& l : AllLists()) {
    const int value = ListField(copy, l.list, l.row);
    StoreIndex(copy, l.list, ShownIndex(rules, l.list, l.row), l.row);
    const bool kept = ShownIndex(rules, l.list, l.row) >= 0 && ListField(copy, l.list, l.row) == value;
    if (!kept) out.push_back({ControlName(l.list, l.row), value});
  }
  for (RulesCheck c : AllChecks()) {
    const int value = CheckField(copy, c);
    const ShownCheck shown = ShowCheck(rules, c);
    StoreCheck(copy, c, shown.state);
    if (!shown.showable || CheckField(copy, c) != value) out.push_back({ControlName(c), value});
  }
  if (ShownInjuryOption(rules) < 0) out.push_back({"InjuryOption", rules.InjuryMode});
  if (ShownStandingsOption(rules) < 0) out.push_back({"StandingsOption", rules.StandingsMode});
  return out;
}

bool WritesAtOnce(RulesList list) {
  using L = RulesList;
  switch (list) {
    case L::PeriodList:
    case L::MinuteList:
    case L::OverTimeList:
    case L::ShotClockList:
    case L::ShotClockResetList:
    case L::DqList:
    case L::TechList:
    case L::TechnicalFTslist:
    case L::FoulLimit:
    case L::Penalty:
    case L::GameEraList:
      return true;
    default:
      return false;
  }
}

bool WritesAtOnce(RulesCheck check) {
  using C = RulesCheck;
  switch (check) {
    case C::QuarterJumpCheck:
    case C::ZoneLegalCheck:
    case C::ThreePointCheck:
    case C::FlagrantCheck:
    case C::BackcourtTwoShotsCheck:
    case C::OneShotPrePenaltyCheck:
    case C::ThreeToMakeTwoCheck:
    case C::PenaltyUnderTwoMinutesCheck:
    case C::TwoToMakeOneCheck:
    case C::TechnicalPFCheck:
    case C::AlternateRealityCheck:
      return true;
    default:
      return false;
  }
}

const std::vector<SaveStep>& SaveOrder() {
  static const std::vector<SaveStep> kOrder = [] {
    using L = RulesList;
    using C = RulesCheck;
    std::vector<SaveStep> v;
    auto list = [&](L l, int row = 0) { v.push_back({SaveStep::List, l, row, C::HideRealStatsCheck}); };
    auto check = [&](C c) { v.push_back({SaveStep::Check, L::PeriodList, 0, c}); };
    check(C::HideRealStatsCheck);
    list(L::UniversalDurabilityList);
    check(C::AllowComputerGeneralManagerRosterChangesCheck);
    list(L::TimeoutList);
    list(L::LastPeriodTimeoutList);
    list(L::Last3MinTimeoutList);
    list(L::OvertimeTimeoutList);
    list(L::RosterLimitList);
    list(L::IllegalDefenseList);
    list(L::SalaryValueList);
    check(C::SuspensionsCheck);
    list(L::KeyPlayPauseTimeList);
    check(C::endOfGameCheck);
    check(C::BlowoutSkipPauseCheck);
    check(C::InjuryCheck);
    check(C::PauseEndOfQuarterCheck);
    list(L::Pause4thQuarterTimeList);
    list(L::Pause4thQuarterScoreList);
    for (int k = 0; k <= 5; ++k) list(L::PlayerReachesList, k);
    check(C::DoubleDoubleAchievedCheck);
    check(C::TripleDoubleAchievedCheck);
    check(C::EjectionCheck);
    check(C::TickerCheck);
    check(C::SeasonUsagePenaltiesCheck);
    for (int i = 1; i <= 3; ++i) {
      list(L::SeasonUsageGamesList, i);
      list(L::SeasonUsageMinutesList, i);
    }
    list(L::SeasonUsageGamesExemptionList);
    list(L::SeasonUsageMinutesExemptionList);
    list(L::MinutesPerGameExemptionList);
    check(C::AllowComputerManMatchupsCheck);
    check(C::DisplayTenthsCheck);
    list(L::JumpBallList);
    check(C::AllTimeRecordCheck);
    check(C::PrivateLeaguePhotoFolderCheck);
    check(C::TemporaryGameInjuriesCheck);
    check(C::OneShotOnOffensiveFoulBeforePenalty);
    check(C::OnePlusOneAfterPenaltyONOffensiveFouls);
    check(C::ReplayReviewsCheck);
    check(C::OffensiveFoulTeamFoulCheck);
    check(C::ThreeToMakeTwoBackcourtCheck);
    check(C::HighlightAllTeamsCheck);
    check(C::GameFilmsHuman);
    check(C::GameFilmsComputer);
    check(C::NeutralCheck);
    check(C::AutomaticTimeoutsCheck);
    check(C::TraditionalPosCheck);
    check(C::TransactionDatesCheck);
    v.push_back({SaveStep::Standings, L::PeriodList, 0, C::HideRealStatsCheck});
    return v;
  }();
  return kOrder;
}

int ShownInjuryOption(const RulesRecord& rules) { return rules.InjuryMode <= 2 ? rules.InjuryMode : -1; }
int ShownStandingsOption(const RulesRecord& rules) {
  return rules.StandingsMode <= 1 ? rules.StandingsMode : -1;
}
void StoreInjuryOption(RulesRecord& rules, int button) {
  if (button >= 0 && button <= 2) rules.InjuryMode = static_cast<std::uint8_t>(button);
}
void StoreStandingsOption(RulesRecord& rules, int button) {
  if (button >= 0 && button <= 1) rules.StandingsMode = static_cast<std::uint8_t>(button);
}

bool AlternateRealityEnabled(const std::vector<TeamRecord>& teams) {
  const int last = std::min<int>(kLeagueTeams, static_cast<int>(teams.size()) - 1);
  for (int t = 1; t <= last; ++t) {
    if (teams[t].Wins > 0 || teams[t].Losses > 0) return false;
  }
  return true;
}

std::string AlternateRealityCaption(bool enabled) {
  return enabled ? "Alternate Reality (Play Analysis Disabled)" : "Alternate Reality (Season Started!)";
}

bool LeagueMixesSeasons(const std::vector<TeamRecord>& teams) {
  const int last = std::min<int>(kLeagueTeams, static_cast<int>(teams.size()) - 1);
  int reference = 0;
  for (int t = 1; t <= last; ++t) {
    if (teams[t].InUse != 1) continue;
    if (reference == 0) {
      reference = teams[t].SeasonYear;
    } else if (teams[t].SeasonYear != reference) {
      return true;
    }
  }
  return false;
}

bool EraListRed(bool mixed, int eraIndex) { return mixed && eraIndex != 1; }

bool SettleOffensiveFoulOptions(RulesRecord& rules) {
  const CheckState shown = ShowCheck(rules, RulesCheck::OffensiveFoulTeamFoulCheck).state;
  if (shown == CheckState::Unchecked) {
    rules.OffensiveFoulOneShot = 0;
    rules.OffensiveFoulOnePlusOne = 0;
  }
  return shown == CheckState::Checked;
}

ListedTeamOrder BuildListedTeams(const std::vector<TeamRecord>& teams) {
  ListedTeamOrder out;
  out.teams.assign(kLeagueTeams + 2, 0);
  const int last = std::min<int>(kLeagueTeams, static_cast<int>(teams.size()) - 1);
  for (int t = 1; t <= last; ++t) {
    if (teams[t].InUse == 1) out.teams[++out.count] = t;
  }
  // The full blank-padded names compared as text: UTF-8 byte order is character code order.
  auto name = [&](int entry) { return teams[out.teams[entry]].City.str(); };
  for (int i = 1; i <= out.count; ++i) {
    for (int j = i; j <= out.count; ++j) {
      if (name(i) > name(j)) std::swap(out.teams[i], out.teams[j]);
    }
  }
  return out;
}

std::string TeamRowText(const TeamRecord& team, bool trimBothSides) {
  return trimBothSides ? team.City.trimmed() : team.City.rtrimmed();
}

void SetAllFavoriteTeams(RulesRecord& rules, bool selected) {
  for (int t = 1; t <= kLeagueTeams; ++t) rules.FavoriteTeams[t] = selected ? 255 : 0;
}

void SetAllPauseTeams(RulesRecord& rules, bool selected) {
  for (int t = 1; t <= kLeagueTeams; ++t) rules.PauseTeams[t] = selected ? 255 : 0;
}

std::string LeagueLogoFile(const RulesRecord& rules) {
  std::string name = rules.LeagueLogo.trimmed();
  // Kept (d): a stored name that is a path (or "..") would open a picture outside the logo folder; it
  // shows none, as a missing file does.
  if (!name.empty() && !base::IsBareFileName(name)) return {};
  return name;
}

void AssignLeagueLogo(RulesRecord& rules, const std::string& fileName) { rules.LeagueLogo.set(fileName); }

bool IsLogoListFile(const std::string& fileName) {
  const auto dot = fileName.find_last_of('.');
  if (dot == std::string::npos) return false;
  const std::string ext = Lower(fileName.substr(dot + 1));
  for (const char* start : {"jpg", "wmf", "bmp", "gif"}) {
    if (ext.rfind(start, 0) == 0) return true;
  }
  return false;
}

std::vector<std::string> LogoFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code ec;
  const std::string resolved = base::ResolveCase(folder);
  if (folder.empty() || !fs::is_directory(resolved, ec)) return files;
  for (fs::directory_iterator it(resolved, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string name = it->path().filename().string();
    if (IsLogoListFile(name)) files.push_back(name);
  }
  std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    return la != lb ? la < lb : a < b;
  });
  return files;
}

bool IsPreviewableLogo(const std::string& fileName, std::uintmax_t length) {
  if (fileName.size() < 4 || length < 20) return false;
  const std::string tail = numtext::UCase(fileName.substr(fileName.size() - 4));
  return tail == ".JPG" || tail == ".BMP" || tail == ".GIF" || tail == ".WMF";
}

std::string PhotoFolderOnSave(const Folders& folders, const RulesRecord& rules) {
  std::string photos = base::JoinPath(folders.DataRoot, kPlayerPhotosFolderName) + "/";
  if (rules.PrivatePhotoFolder == 1) {
    const std::string name = base::LastComponent(folders.LeagueFolder);
    // Kept (d): a league folder named ".." would make the data root the league's photo folder.
    if (name != "..") {
      photos += name + "/";
      if (!folders.DataRoot.empty()) base::EnsureFolder(photos);  // errors ignored
    }
  }
  return photos;
}

}  // namespace ZQRULESFORM
