#include "dashboard/views/leader_photo.h"

#include <filesystem>
#include <system_error>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "league/autoplay/leaders_photos.h"
#include "program/program.h"

namespace ZQMAINMENU {

namespace {

using base::Ix;

// The smallest photo file that is loaded.
constexpr std::uint64_t kSmallestPhotoBytes = 20;

}  // namespace

int LeaderCategoryOf(const std::string& word) {
  if (word == "SCORING") return static_cast<int>(LeaderCategory::Scoring);
  if (word == "ASSISTS") return static_cast<int>(LeaderCategory::Assists);
  if (word == "REBOUNDS") return static_cast<int>(LeaderCategory::Rebounds);
  if (word == "STEALS") return static_cast<int>(LeaderCategory::Steals);
  if (word == "BLOCKS") return static_cast<int>(LeaderCategory::Blocks);
  return 0;
}

void LoadLeaderPhoto(Program& p, NewsImage& image, int player) {
  image.File.clear();
  image.GenericPosition = 0;
  if (player < 1 || Ix(player) >= p.league.AllPlayers.size()) return;
  PlayerRecord& record = p.league.AllPlayers[Ix(player)];
  if (!ZQAUTOPLAY::AcceptablePhotoName(record.PhotoFile)) {
    record.PhotoFile = ZQAUTOPLAY::DefaultPhotoName(record.FirstName.str(), record.LastName.str());
    image.Visible = false;
  } else if (const std::string name =
                 ZQAUTOPLAY::PhotoPath(p.folders.PhotoFolder, record.PhotoFile.trimmed());
             !name.empty()) {
    // The photo folder followed by the name: a "\" in it names a sub-folder, never a place outside.
    const std::string path = base::ExistingPath(name);
    std::error_code error;
    if (!path.empty() && std::filesystem::is_regular_file(path, error) &&
        base::FileLength(path) >= kSmallestPhotoBytes) {
      image.File = path;
      image.Visible = true;
    }
  }
  // The position's picture stands in for a photo that is missing (the window also shows it for a file
  // it cannot decode).
  if (record.PrimaryPosition >= 1 && record.PrimaryPosition <= 5) {
    image.GenericPosition = record.PrimaryPosition;
    image.Visible = true;
  }
}

void LoadMainMenuLeaderPictures(Program& p, int category, int player, double pictureWidth) {
  if (category < 1 || category > 5) return;
  NewsLabels& news = p.dashboard.News;
  auto label = [&](int i) -> const NewsLabel& {
    static const NewsLabel none{};
    return i >= 1 && i <= NewsLabels::kLabels ? news.Llab[Ix(i)] : none;
  };
  NewsImage& image = news.LeaderImage[Ix(category)];
  const NewsImage& scoring = news.LeaderImage[Ix(static_cast<int>(LeaderCategory::Scoring))];
  const NewsImage& rebounds = news.LeaderImage[Ix(static_cast<int>(LeaderCategory::Rebounds))];
  if (player >= 1 && Ix(player) < p.league.AllPlayers.size()) {
    const PlayerRecord& r = p.league.AllPlayers[Ix(player)];
    image.ToolTip = " " + r.FirstName.trimmed() + " " + r.LastName.trimmed() + " ";
  }
  const NewsLabel& row = label(news.LabelIndex - 5);
  const NewsLabel& first = label(1);
  if (category == static_cast<int>(LeaderCategory::Scoring)) {
    image.Height = numtext::CLng(label(5).Top + 0.8 * first.Height - 20);
    image.Width = numtext::CLng(0.666 * image.Height);
  } else {
    image.Width = category == static_cast<int>(LeaderCategory::Rebounds) ? numtext::CLng(0.8 * scoring.Width)
                                                                         : rebounds.Width;
    image.Height = numtext::CLng(1.5 * image.Width);
  }
  const double top = static_cast<double>(row.Top) + first.Height - image.Height - 0.003 * pictureWidth;
  if (category <= static_cast<int>(LeaderCategory::Rebounds)) {
    image.Left = category == static_cast<int>(LeaderCategory::Scoring)
                     ? numtext::CLng(row.Left - 0.009 * pictureWidth)
                     : row.Left;
    const std::int32_t rounded = numtext::CLng(top);
    image.Top = rounded < 100 ? 100 : rounded;
  } else {
    image.Left = rebounds.Left;
    image.Top = numtext::CLng(top);
  }
  LoadLeaderPhoto(p, image, player);
}

}  // namespace ZQMAINMENU
