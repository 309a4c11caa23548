#include "league/player_editing/player_editor.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "league/player_editing/grid_cells.h"
#include "program/program.h"
#include "storage/defense_value.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

namespace ZqModifyPlayer {

const std::array<const char*, kStatBoxes> kStatCaptions = {"G",   "GS",  "Min", "FGA", "FGM", "3PA",
                                                           "3PM", "FTA", "FTM", "Reb", "Off", "Ast",
                                                           "To",  "St",  "Bk",  "Pf",  "DQ"};
const std::array<const char*, kRatingLists> kRatingCaptions = {
    "Offense",    "Inside",       "Outside", "Drive",      "Three",         "Fastbreak",
    "Passing",    "Dunk",         "Clutch",  "Durability", "Sportsmanship", "Def-Outside",
    "Def-Inside", "Def-Force To", "Reb-Def", "Reb-Off",    "Real Inside%"};
const std::array<const char*, kAttributeLists> kAttributeCaptions = {
    "Scoring", "Reb", "Assists", "Steals", "Blocks", "PF", "Draw FTA", "Inside", "Outside", "Three"};

namespace {

constexpr int kOffense = 0, kDefOutside = 11, kDefInside = 12, kRealInside = 16;

// The rating byte each rating list edits.
std::uint8_t& RatingByte(PlayerRecord& r, int element) {
  switch (element) {
    case 0:
      return r.OffenseRating;
    case 1:
      return r.InsideRating;
    case 2:
      return r.OutsideRating;
    case 3:
      return r.DriveRating;
    case 4:
      return r.ThreeRating;
    case 5:
      return r.FastbreakRating;
    case 6:
      return r.PassingRating;
    case 7:
      return r.DunkRating;
    case 8:
      return r.ClutchRating;
    case 9:
      return r.DurabilityRating;
    case 10:
      return r.SportsmanshipRating;
    case 11:
      return r.ManDefense;
    case 12:
      return r.InsideDefense;
    case 13:
      return r.ForceTurnoverRating;
    case 14:
      return r.DefReboundRating;
    case 15:
      return r.OffReboundRating;
    default:
      return r.RealInsidePct;
  }
}

// A list position for a stored value: the value itself when the list has that entry, else none.
int Within(int value, int last) { return value >= 0 && value <= last ? value : -1; }

std::vector<std::string> Numbers(int from, int to, int step = 1, const char* prefix = "") {
  std::vector<std::string> v;
  for (int k = from; k <= to; ++k) v.push_back(prefix + std::to_string(k * step));
  return v;
}

std::string WholeText(double x) { return std::to_string(static_cast<long long>(x)); }

// Halves go up: the whole part of x + 0.5.
double RoundUp(double x) { return std::floor(x + 0.5); }

// Guard (b): a defence rating chosen on an unmarked record would be derived anew, and lost, at the
// team's next load.
void KeepDefenceRatings(PlayerRecord& r) { r.DefenseMarker = 99; }

bool AcceptedPhotoName(const std::string& name) {
  if (name.size() <= 5) return false;
  const std::string end = numtext::UCase(name.substr(name.size() - 4));
  for (const char* type : {".BMP", ".JPG", ".JPE", ".GIF", "JPEG", ".WMF"})
    if (end == type) return true;
  return false;
}

}  // namespace

Lists BuildLists(const Program& p) {
  Lists l;
  l.PlayerType = {"Pro", "College", "ABA", "Olympic"};
  l.Sex = {"M", "W"};
  l.FavoriteShot = {"None", "Inside", "Outside", "Three", "Drive", "Dunk"};
  l.Positions = {"None"};
  for (int k = 1; k <= 5; ++k) l.Positions.push_back(p.settings.PositionNames[base::Ix(k)]);
  l.Feet = Numbers(0, 8);
  l.Inches = Numbers(0, 11);
  l.Weight = Numbers(0, 500);
  l.Age = Numbers(1, 99);
  l.Year = Numbers(1900, 2050);
  l.Rating = Numbers(0, 20);
  l.RealInside = Numbers(0, 10, 10);
  l.Attribute = {"---", "--", "-", "Avg", "+", "++", "+++"};
  l.Games = Numbers(0, 99);
  l.Minutes = Numbers(0, 50);
  for (int m = 1; m <= 12; ++m) l.Months.push_back(p.phrases.MonthNames[base::Ix(m)]);
  l.Days = Numbers(1, 31, 1, " ");
  l.InactiveMonths = {"None"};
  l.InactiveMonths.insert(l.InactiveMonths.end(), l.Months.begin(), l.Months.end());
  l.InactiveDays = {"None"};
  l.InactiveDays.insert(l.InactiveDays.end(), l.Days.begin(), l.Days.end());
  return l;
}

PlayerRecord& Editor::Player() { return p_.teamSlots.Player(slot_, place_); }

void Editor::Tell(const std::string& text, const std::string& title) { p_.prompts->Message(text, title); }

void Editor::Form_Activate(TeamSlot slot, RosterPlace place, int team) {
  slot_ = TeamSlot{std::clamp(slot.Number(), 0, TeamSlots::kSlotCount - 1)};
  place_ = std::clamp(place.Number(), 0, TeamSlots::kPlacesPerSlot - 1);
  team_ = team;
  const PlayerRecord& r = Player();
  const std::string name = r.FirstName.trimmed() + " " + r.LastName.trimmed();
  form.Caption = "Modify Player: " + name;
  form.PlayerLabel = name;
  form.TeamLabel.clear();
  if (team_ >= 0 && team_ < static_cast<int>(p_.league.Teams.size())) {
    const TeamRecord& t = p_.league.Teams.at(base::Ix(team_));
    form.TeamLabel = t.City.trimmed();
    // The home foreground colour is the labels' background, the home background their text.
    form.LabelBackColor = t.HomeForeColor;
    form.LabelForeColor = t.HomeBackColor;
  }
  DisplayPlayer();
}

void Editor::DisplayPlayer() {
  PlayerRecord& r = Player();
  Form& f = form;
  if (r.VersionMarker2 != 99) r.UseFirstName = 0;
  f.UseFirstName = r.UseFirstName == 1;

  f.Salary.clear();
  const int salaryChoice = p_.league.LeagueRules.SalaryValue;
  if (salaryChoice == 0) {
    f.Salary = std::to_string(r.Salary);
    f.SalaryEnabled = false;
  } else if (salaryChoice == 1) {
    f.Salary = std::to_string(r.RealSalary);
    f.SalaryEnabled = true;
  }

  const std::string type = r.PlayerType.str();
  f.PlayerType = type == "O" ? 3 : type == "C" ? 1 : type == "A" ? 2 : 0;
  f.Sex = r.Sex.str() == "W" ? 1 : 0;
  f.OriginalTeam = r.OriginalTeam.trimmed();
  f.ChosenPhoto.clear();
  f.Suspension = std::to_string(r.SuspensionGames);
  f.FirstName = r.FirstName.trimmed();
  f.LastName = r.LastName.trimmed();
  f.ShortName = r.ShortName.trimmed();
  f.Nickname = numtext::Trim(p_.teamSlots.PlayerNicknames[slot_][base::Ix(place_)]);
  f.Uniform = r.UniformNumber.trimmed();
  f.College = r.College.trimmed();
  f.Notes = r.Notes.trimmed();
  f.DebutYear = r.DebutYear >= 1 && r.DebutYear <= 2050 ? std::to_string(r.DebutYear) : "0";
  f.FavoriteShot = Within(r.FavoriteShotType, 5);
  f.FavoriteShotText = r.FavoriteShot.trimmed();
  f.Age = Within(r.Age - 1, 98);
  f.Year = Within(r.BaseYear - 1900, 150);
  f.HeightFeet = Within(r.HeightFeet, 8);
  f.HeightInches = Within(r.HeightInches, 11);
  f.Weight = Within(r.Weight, 500);
  f.Primary = Within(r.PrimaryPosition, 5);
  f.Secondary = Within(r.SecondaryPosition, 5);
  f.Spot = Within(r.SpotPosition, 5);
  for (int k = 0; k < kRatingLists; ++k) {
    const int byte = RatingByte(r, k);
    if (k == kOffense || k == kRealInside)
      f.Ratings[base::Ix(k)] = Within(numtext::CInt(byte / 10.0), k == kOffense ? 20 : 10);
    else
      f.Ratings[base::Ix(k)] = Within(byte, 20);
  }
  // The lists' own handling of these choices writes them back and fills the overall labels.
  if (f.Primary >= 0) r.PrimaryPosition = static_cast<std::uint8_t>(f.Primary);
  if (f.Ratings[kDefOutside] >= 0) r.ManDefense = static_cast<std::uint8_t>(f.Ratings[kDefOutside]);
  if (f.Ratings[kDefInside] >= 0) r.InsideDefense = static_cast<std::uint8_t>(f.Ratings[kDefInside]);
  DisplayOverallDefenseLabels();

  // The picture of the stored name in the photo folder. Guard (d): a stored name with a folder part
  // ("..\x.jpg") is not opened, so a league file cannot point the editor outside the photo folder.
  const std::string photo = r.PhotoFile.trimmed();
  f.PhotoPath = !photo.empty() && base::IsBareFileName(photo)
                    ? base::ResolveCase(base::JoinPath(p_.folders.PhotoFolder, photo))
                    : std::string();
  f.Photos.clear();
  std::error_code ec;
  for (std::filesystem::directory_iterator it(p_.folders.PhotoFolder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->is_regular_file(ec)) f.Photos.push_back(it->path().filename().string());
  }
  std::sort(f.Photos.begin(), f.Photos.end());

  f.StartMonth = Within(r.AvailableStartMonth - 1, 11);
  f.EndMonth = Within(r.AvailableEndMonth - 1, 11);
  f.StartDay = Within(r.AvailableStartDay - 1, 30);
  f.EndDay = Within(r.AvailableEndDay - 1, 30);
  for (int k = 1; k <= 5; ++k) {
    if (r.InactiveStopMonth[k] < 1 || r.InactiveStopMonth[k] > 12) {
      r.InactiveStartMonth[k] = r.InactiveStopMonth[k] = 0;
      r.InactiveStartDay[k] = r.InactiveStopDay[k] = 0;
    }
    f.InactiveStartMonth[base::Ix(k)] = Within(r.InactiveStartMonth[k], 12);
    f.InactiveStopMonth[base::Ix(k)] = Within(r.InactiveStopMonth[k], 12);
    f.InactiveStartDay[base::Ix(k)] = Within(r.InactiveStartDay[k], 31);
    f.InactiveStopDay[base::Ix(k)] = Within(r.InactiveStopDay[k], 31);
  }
  const GridEditing::LineCounts real = GridEditing::CountsOf(r.Stats[kRealSet]);
  for (int k = 0; k < kStatBoxes; ++k)
    f.Stats[base::Ix(k)] = std::to_string(real[base::Ix(GridEditing::kBoxToLine[base::Ix(k)])]);
}

void Editor::PrimaryPositionList_Click(int index) {
  form.Primary = index;
  if (index >= 0) Player().PrimaryPosition = static_cast<std::uint8_t>(index);
  DisplayOverallDefenseLabels();
}

void Editor::RatingList_Click(int element, int index) {
  if (element < 0 || element >= kRatingLists) return;
  form.Ratings[base::Ix(element)] = index;
  if (element != kDefOutside && element != kDefInside) return;
  if (index >= 0) {
    RatingByte(Player(), element) = static_cast<std::uint8_t>(index);
    KeepDefenceRatings(Player());
  }
  DisplayOverallDefenseLabels();
}

void Editor::DisplayOverallDefenseLabels() {
  const PlayerRecord& r = Player();
  const int positions[4] = {0, r.PrimaryPosition, r.SecondaryPosition, r.SpotPosition};
  ZQLOAD::SetOverallDefenseSource(p_, ZQLOAD::kDefenseSourcePlayer);
  for (int k = 1; k <= 3; ++k) {
    const double value = ZQLOAD::CalculateOverallDefense(p_, positions[k], place_, slot_);
    form.OverallLabels[base::Ix(k)] = numtext::Format(value, "#0.0");
  }
}

std::string Editor::ImageList_Click(const std::string& fileName) {
  form.ChosenPhoto = fileName;
  const std::string name = numtext::Trim(fileName);
  if (name.empty() || !base::IsBareFileName(name)) return std::string();
  return base::ResolveCase(base::JoinPath(p_.folders.PhotoFolder, name));
}

bool Editor::SaveCommand_Click() {
  Form& f = form;
  if (f.PlayerType == 2 && f.Sex == 1) {
    Tell("Invalid Player Type!", "Invalid Player Type!");
    return false;
  }
  std::array<double, kStatBoxes> stat{};
  for (int k = 0; k < kStatBoxes; ++k) {
    const double n = numtext::Val(f.Stats[base::Ix(k)]);
    stat[base::Ix(k)] = n;
    const bool madeAboveAttempts = (k == 4 || k == 6 || k == 8) && n > stat[base::Ix(k - 1)];
    if (n < 0 || n >= 9999 || madeAboveAttempts) {
      Tell(std::string("Invalid ") + kStatCaptions[base::Ix(k)] + " stats!");
      return false;
    }
  }
  if (stat[0] < stat[1]) {
    Tell("Invalid GS stats!");
    return false;
  }
  if (f.Primary < 1) {
    Tell("You Must Select A Primary Position!");
    return false;
  }

  PlayerRecord& r = Player();
  r.PlayerType.set(f.PlayerType == 1 ? "C" : f.PlayerType == 2 ? "A" : f.PlayerType == 3 ? "O" : "P");
  r.Sex.set(f.Sex == 1 ? "W" : "M");
  const double suspension = numtext::Val(f.Suspension);
  if (suspension >= 0 && suspension <= 99)
    r.SuspensionGames = static_cast<std::uint8_t>(numtext::CInt(suspension));
  r.UseFirstName = f.UseFirstName ? 1 : 0;
  r.OriginalTeam.set(numtext::Trim(f.OriginalTeam));
  StatLine real = r.Stats[kRealSet];
  GridEditing::LineCounts counts = GridEditing::CountsOf(real);
  for (int k = 0; k < kStatBoxes; ++k)
    counts[base::Ix(GridEditing::kBoxToLine[base::Ix(k)])] =
        static_cast<std::int16_t>(numtext::CInt(stat[base::Ix(k)]));
  GridEditing::SetCounts(real, counts);
  r.Stats[kRealSet] = real;
  const double salary = numtext::Val(f.Salary);
  if (p_.league.LeagueRules.SalaryValue == 1 && salary >= 0 &&
      salary <= std::numeric_limits<std::int32_t>::max())
    r.RealSalary = numtext::CLng(salary);
  r.FirstName.set(numtext::Trim(f.FirstName));
  r.LastName.set(numtext::Trim(f.LastName));
  r.ShortName.set(numtext::Trim(f.ShortName));
  std::string& nickname = p_.teamSlots.PlayerNicknames[slot_][base::Ix(place_)];
  nickname = numtext::Trim(f.Nickname);
  r.Nickname.set(nickname);
  r.College.set(f.College);
  r.Notes.set(f.Notes);
  // A year that no 16-bit field holds leaves the debut year as it was.
  const double debut = numtext::RoundHalfEven(numtext::Val(f.DebutYear));
  if (debut >= -32768 && debut <= 32767) r.DebutYear = static_cast<std::int16_t>(debut);
  if (f.FavoriteShot >= 0) r.FavoriteShotType = static_cast<std::uint8_t>(f.FavoriteShot);
  r.FavoriteShot.set(numtext::Trim(f.FavoriteShotText));
  r.UniformNumber.set(numtext::Trim(f.Uniform));
  if (f.HeightFeet >= 0) r.HeightFeet = static_cast<std::uint8_t>(f.HeightFeet);
  if (f.HeightInches >= 0) r.HeightInches = static_cast<std::uint8_t>(f.HeightInches);
  if (f.Weight >= 0) r.Weight = static_cast<std::int16_t>(f.Weight);
  if (f.Age >= 0) r.Age = static_cast<std::uint8_t>(f.Age + 1);
  if (f.Year >= 0) r.BaseYear = static_cast<std::int16_t>(f.Year + 1900);
  if (AcceptedPhotoName(f.ChosenPhoto)) r.PhotoFile.set(f.ChosenPhoto);
  r.AvailableStartMonth = static_cast<std::uint8_t>(f.StartMonth + 1);
  r.AvailableStartDay = static_cast<std::uint8_t>(f.StartDay + 1);
  r.AvailableEndMonth = static_cast<std::uint8_t>(f.EndMonth + 1);
  r.AvailableEndDay = static_cast<std::uint8_t>(f.EndDay + 1);
  for (int k = 1; k <= 5; ++k) {
    const auto i = base::Ix(k);
    if (f.InactiveStartMonth[i] >= 0)
      r.InactiveStartMonth[k] = static_cast<std::uint8_t>(f.InactiveStartMonth[i]);
    if (f.InactiveStartDay[i] >= 0) r.InactiveStartDay[k] = static_cast<std::uint8_t>(f.InactiveStartDay[i]);
    if (f.InactiveStopMonth[i] >= 0)
      r.InactiveStopMonth[k] = static_cast<std::uint8_t>(f.InactiveStopMonth[i]);
    if (f.InactiveStopDay[i] >= 0) r.InactiveStopDay[k] = static_cast<std::uint8_t>(f.InactiveStopDay[i]);
  }
  r.PrimaryPosition = static_cast<std::uint8_t>(f.Primary);
  if (f.Secondary >= 0) r.SecondaryPosition = static_cast<std::uint8_t>(f.Secondary);
  if (f.Spot >= 0) r.SpotPosition = static_cast<std::uint8_t>(f.Spot);
  for (int k = 0; k < kRatingLists; ++k) {
    const int index = std::max(f.Ratings[base::Ix(k)], 0);  // a list without a choice stores 0
    const bool scaled = k == kOffense || k == kRealInside;
    RatingByte(r, k) = static_cast<std::uint8_t>(scaled ? index * 10 : index);
  }
  return true;
}

void Editor::ProjectionAdjustmentCommand_Click(int index) {
  if (!form.AllowStatEditing) {
    Tell("Stat Editing Not Allowed!", "Invalid Choice!");
    return;
  }
  const double percent = numtext::Val(form.Projection);
  double factor = 1 + percent / 100;
  if (index == 0) {
    if (percent > 99) {
      Tell("To much adjustment!");
      return;
    }
    factor = 1 - percent / 100;
  }
  if (numtext::Val(form.Stats[0]) * factor > 199) {
    Tell("Invalid Adjustment!");
    return;
  }
  for (std::string& box : form.Stats) box = WholeText(RoundUp(numtext::Val(box) * factor));
}

}  // namespace ZqModifyPlayer
