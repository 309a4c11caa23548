#include "cards/photos/player_photos.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "cards/playercard/player_card.h"
#include "program/program.h"

namespace ZQPHOTOS {

namespace {

using base::Ix;
using numtext::LCase;
using numtext::Trim;

bool RosterPlace(int place) { return place >= 1 && place <= 30; }

PlayerRecord* Player(Program& p, TeamSlot slot, int place) {
  if (!RosterPlace(place) || !slot.InRange()) return nullptr;
  return &p.teamSlots.Player(slot, place);
}

// The first piece of `s` of `part`'s length, from a start before the end of s less that length, equal
// to `part` without regard to case.
bool HoldsPiece(const std::string& s, const std::string& part) {
  if (part.size() >= s.size()) return false;
  const std::string a = LCase(s), b = LCase(part);
  for (std::size_t k = 0; k + b.size() < a.size(); ++k)
    if (a.compare(k, b.size(), b) == 0) return true;
  return false;
}

}  // namespace

std::vector<int> PlayerRows(const Program& p, TeamSlot slot, int team) {
  std::vector<int> rows;
  if (!slot.InRange()) return rows;
  for (int place = 1; place <= 30; ++place)
    if (p.teamSlots.Player(slot, place).TeamNumber == team) rows.push_back(place);
  const auto last = [&](int place) {
    const FixedText<15>& n = p.teamSlots.Player(slot, place).LastName;
    return std::string(n.bytes, n.size());
  };
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i + 1; j < rows.size(); ++j)
      if (last(rows[j]) < last(rows[i])) std::swap(rows[i], rows[j]);
  return rows;
}

std::string PlayerListEntry(const PlayerRecord& r) {
  return r.LastName.trimmed() + "," + r.FirstName.trimmed();
}

std::vector<std::string> ListPhotoFolder(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return files;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.' || !it->is_regular_file(ec)) continue;
    if (files.size() < static_cast<std::size_t>(kMaxPhotoFiles)) {
      files.push_back(name);
    } else {
      files.back() = name;
    }
  }
  return files;
}

int PhotoListOf(int j, int count) {
  const double r = count > 0 ? static_cast<double>(j) / count : 0.0;
  return r <= 0.333 ? 1 : r <= 0.666 ? 2 : 3;
}

int MatchLevel(const std::string& file, const PlayerRecord& r) {
  const std::string s = file + std::string(30, ' ');
  const std::string first = r.FirstName.trimmed(), last = r.LastName.trimmed();
  if (!HoldsPiece(s, last)) return 0;
  return HoldsPiece(s, first) ? 1 : 2;
}

std::vector<std::string> SuggestedPhotos(const std::vector<std::string>& files, const PlayerRecord& r) {
  std::vector<int> level;
  const std::size_t n = std::min<std::size_t>(files.size(), kMaxPhotoFiles - 1);
  for (std::size_t j = 0; j < n; ++j) level.push_back(MatchLevel(files[j], r));
  std::vector<std::string> out;
  for (int want : {1, 2})
    for (std::size_t j = 0; j < n; ++j)
      if (level[j] == want) out.push_back(files[j]);
  return out;
}

int PhotoEntryOf(const std::vector<std::string>& files, const PlayerRecord& r) {
  const std::string photo = LCase(r.PhotoFile.rtrimmed());
  const std::size_t n = std::min<std::size_t>(files.size(), kMaxPhotoFiles - 1);
  for (std::size_t j = 0; j < n; ++j)
    if (LCase(files[j]) == photo) return static_cast<int>(j) + 1;
  return 0;
}

std::string NicknameToStore(const std::string& text) {
  const std::string t = Trim(text);
  const bool opens = !t.empty() && t.front() == '\'';
  const bool closes = !t.empty() && t.back() == '\'';
  return (opens ? "" : "'") + t + (closes ? "" : "'");
}

std::string UniformToStore(const std::string& text) {
  if (text.empty()) return "";
  return numtext::Left(numtext::CStr(numtext::Val(text)), 2);
}

void SetNickname(Program& p, TeamSlot slot, int place, const std::string& text) {
  PlayerRecord* r = Player(p, slot, place);
  if (r == nullptr) return;
  const std::string stored = NicknameToStore(text);
  if (slot.Number() <= 3) p.teamSlots.PlayerNicknames[slot][Ix(place)] = stored;
  r->Nickname.set(stored);
}

void SetUniform(Program& p, TeamSlot slot, int place, const std::string& text) {
  if (PlayerRecord* r = Player(p, slot, place)) r->UniformNumber.set(UniformToStore(text));
}

bool UsePhoto(Program& p, TeamSlot slot, int place, const std::string& chosen) {
  if (chosen.empty()) {
    const std::string text = "No Photo Selected!";
    p.prompts->Message(text, text);
    return false;
  }
  PlayerRecord* r = Player(p, slot, place);
  if (r == nullptr) return false;
  r->PhotoFile.set(chosen);
  return true;
}

void DeletePhoto(Program& p, TeamSlot slot, int place) {
  if (PlayerRecord* r = Player(p, slot, place)) r->PhotoFile.set("");
}

bool DeleteAllPhotos(Program& p, TeamSlot slot) {
  const std::string question = "Delete Photo Assignments For All Players?";
  if (!p.prompts->AskYesNo(question, question)) return false;
  for (int place = 1; place <= 30; ++place)
    if (PlayerRecord* r = Player(p, slot, place)) r->PhotoFile.set("Blank.jpg");
  return true;
}

bool AssignPhotoToAll(Program& p, TeamSlot slot, const std::string& chosen) {
  const std::string question = "Assign " + chosen + " to ALL players?";
  if (!p.prompts->AskYesNo(question, question)) return false;
  for (int place = 1; place <= 30; ++place)
    if (PlayerRecord* r = Player(p, slot, place)) r->PhotoFile.set(chosen);
  return true;
}

std::string DefaultPhotoName(const DefaultNames& d, const std::string& first, const std::string& last,
                             int year) {
  std::string n = d.FirstLast       ? first + "_" + last
                  : d.LastFirst     ? last + "_" + first
                  : d.ComaFirstLast ? first + "," + last
                                    : last + "," + first;
  if (!d.CustomSuffix.empty()) {
    n += d.CustomSuffix;
  } else {
    if (d.YearPrefix) n = std::to_string(year) + "-" + n;
    if (d.YearSuffix) n += "-" + std::to_string(year);
  }
  // The name part is cut first, so a name part of 25 characters or more keeps nothing of its type.
  n = Trim(numtext::Left(n, 25));
  return numtext::Left(n + "." + d.Type, 25);
}

bool DefaultPhotoCommand(Program& p, TeamSlot slot, const DefaultNames& d) {
  const int formats = int(d.FirstLast) + int(d.LastFirst) + int(d.ComaFirstLast) + int(d.ComaLastFirst);
  if (formats != 1) {
    const std::string text =
        formats == 0 ? "You must select a photo format!" : "You may select only one photo format!";
    p.prompts->Message(text, text);
    return false;
  }
  const std::string question =
      "Assign photo names in the format: " + DefaultPhotoName(d, "John", "Smith", 1957) + "?";
  if (!p.prompts->AskYesNo(question, question)) return false;
  for (int place = 1; place <= 30; ++place) {
    PlayerRecord* r = Player(p, slot, place);
    if (r == nullptr) continue;
    r->PhotoFile.set(DefaultPhotoName(d, r->FirstName.trimmed(), r->LastName.trimmed(), r->BaseYear));
  }
  const std::string done = "Player Photos Have Been Reset!";
  p.prompts->Message(done, done);
  return true;
}

}  // namespace ZQPHOTOS

namespace ZqPlayerPhotoAssignment {

namespace {

std::string NameOf(const PlayerRecord& r) { return r.FirstName.trimmed() + " " + r.LastName.trimmed(); }

bool IsAssignablePicture(const std::string& name) {
  const std::string end = numtext::UCase(numtext::Right(name, 4));
  return end == ".BMP" || end == ".JPG" || end == ".JPE" || end == ".GIF" || end == "JPEG";
}

}  // namespace

std::vector<std::string> PhotoFiles(const std::string& folder) {
  std::vector<std::string> out;
  for (const std::string& name : ZQPHOTOS::ListPhotoFolder(folder)) {
    const std::string l = numtext::LCase(name);
    if (l.find(".jpg") != std::string::npos || l.find(".jpeg") != std::string::npos ||
        l.find(".bmp") != std::string::npos)
      out.push_back(name);
  }
  return out;
}

Captions Activate(const Program& p, TeamSlot slot, int place, Window& w) {
  const std::string name = NameOf(p.teamSlots.Player(slot, place));
  w = Window{};
  return {"Assign Photo For " + name, "Assign Above Photo To " + name, "Delete Current Photo For " + name,
          "Find " + name + " Photos Online"};
}

std::string FileClick(const std::string& folder, const std::string& name, Window& w) {
  w.ChosenFile = name;
  w.ChosenFileLength = 0;
  if (!IsAssignablePicture(name) || !base::IsBareFileName(name) || folder.empty()) return "";
  const std::string path = base::ExistingPath(base::JoinPath(folder, name));
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return "";
  const auto length = std::filesystem::file_size(path, ec);
  if (ec || length <= 100) return "";
  w.ChosenFileLength = static_cast<long long>(length);
  return path;
}

void PreviewFailed(Window& w) { w.ChosenFileLength = 0; }

bool Assign(Program& p, TeamSlot slot, int place, const Window& w) {
  if (w.ChosenFileLength < 50) {
    const std::string text = "Can't assign a blank image!";
    p.prompts->Message(text, text);
    return false;
  }
  p.teamSlots.Player(slot, place).PhotoFile.set(w.ChosenFile);
  return true;
}

void Delete(Program& p, TeamSlot slot, int place) {
  p.teamSlots.Player(slot, place).PhotoFile.set("Blank.jpg");
}

std::string InternetAddress(const Program& p, TeamSlot slot, int place) {
  if (place < 1 || place > 30) return ZQPLAYERCARD::WebSearchAddress("   Ruduvadodu Images ");
  return ZQPLAYERCARD::WebSearchAddress(" " + NameOf(p.teamSlots.Player(slot, place)) + " Ruduvadodu Images");
}

}  // namespace ZqPlayerPhotoAssignment

namespace ZqChangeOriginalTeamForm {

std::string Caption(const Program& p, TeamSlot slot, int place) {
  const PlayerRecord& r = p.teamSlots.Player(slot, place);
  return "Change Original Team For " + r.FirstName.trimmed() + " " + r.LastName.trimmed();
}

std::string Text(const Program& p, TeamSlot slot, int place) {
  return p.teamSlots.Player(slot, place).OriginalTeam.trimmed();
}

void Save(Program& p, TeamSlot slot, int place, const std::string& text) {
  p.teamSlots.Player(slot, place).OriginalTeam.set(numtext::Trim(text));
}

}  // namespace ZqChangeOriginalTeamForm
