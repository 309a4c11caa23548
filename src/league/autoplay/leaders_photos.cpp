#include "league/autoplay/leaders_photos.h"

#include <filesystem>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "storage/league_file_path.h"
#include "storage/records/player_record.h"

namespace ZQAUTOPLAY {

namespace {
using base::Ix;

}  // namespace

bool AcceptablePhotoName(const FixedText<25>& stored) {
  const std::string raw = stored.str();
  const std::string name = numtext::Trim(raw);
  const std::string four = numtext::UCase(numtext::Right(name, 4));
  const bool picture = four == ".JPG" || four == ".JPE" || four == ".GIF" || four == ".BMP" ||
                       four == ".WMF" || numtext::UCase(numtext::Right(name, 5)) == ".JPEG";
  if (!picture || name.size() < 6) return false;
  const char first = raw.empty() ? ' ' : raw.front();
  const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
  if (!letter && !(first >= '1' && first <= '9')) return false;
  return name.find('/') == std::string::npos;
}

std::string PhotoPath(const std::string& photoFolder, const std::string& name) {
  // A name with a "\" names a file in a subfolder of the folder; none outside it.
  return base::PathInFolder(photoFolder, name);
}

std::string DefaultPhotoName(const std::string& firstName, const std::string& lastName) {
  const std::string base =
      numtext::Trim(numtext::Left(numtext::Trim(lastName) + "_" + numtext::Trim(firstName), 26));
  FixedText<25> stored;
  stored = base + ".jpg";
  return stored.trimmed();
}

std::array<LeaderPhotoView, 6> DisplayLeaderPhotos(Program& p, const LeadersView& leaders) {
  std::array<LeaderPhotoView, 6> panels{};
  for (int c = 1; c <= 5; ++c) {
    LeaderPhotoView& panel = panels[Ix(c)];
    const int id = leaders.Lists.LeaderPlayerId(c, 1);
    if (id <= 0) continue;
    // A player number beyond the league-wide table is read from the player file for this panel alone.
    PlayerRecord outside{};
    PlayerRecord* player = nullptr;
    if (Ix(id) < p.league.AllPlayers.size()) {
      player = &p.league.AllPlayers[Ix(id)];
    } else {
      base::RecordFile(base::ResolveCase(ZQLOAD::LeagueFilePath(p.folders.LeagueFolder, kPlayerFileName)),
                       kPlayerRecordLength)
          .readRecord(id, outside);
      player = &outside;
    }
    panel.ToolTip = " " + player->FirstName.trimmed() + " " + player->LastName.trimmed() + " - " +
                    leaders.Grids[Ix(c)].Cells[1][2] + kLeaderPhotoEndings[Ix(c)];
    if (!AcceptablePhotoName(player->PhotoFile)) {
      player->PhotoFile = DefaultPhotoName(player->FirstName.str(), player->LastName.str());
    } else {
      const std::string path =
          base::ExistingPath(PhotoPath(p.folders.PhotoFolder, player->PhotoFile.trimmed()));
      std::error_code error;
      if (!path.empty() && std::filesystem::is_regular_file(path, error) && base::FileLength(path) >= 20) {
        panel.PhotoPath = path;
        panel.Shown = true;
      }
    }
    // The position's picture stands in for a photo that is missing or cannot be read.
    if (player->PrimaryPosition >= 1 && player->PrimaryPosition <= 5) {
      panel.GenericPosition = player->PrimaryPosition;
      panel.Shown = true;
    }
  }
  return panels;
}

}  // namespace ZQAUTOPLAY
