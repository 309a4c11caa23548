#include "postgame/ui/zqgamedone.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/index.h"
#include "engine/flow/game_tools.h"
#include "exchange/ui/file_choice_dialogs.h"
#include "platform/mail.h"
#include "postgame/box_files.h"
#include "postgame/results_update.h"
#include "program/presentation.h"
#include "reports/ui/report_printout.h"
#include "reports/ui/viewer_report_windows.h"
#include "reports/ui/zqstatreport.h"
#include "storage/address_book_file.h"
#include "storage/builtin_phrases.h"
#include "support/fixture_league.h"
#include "support/recording_report_windows.h"

namespace {

using fixture_league::FixtureLeagueTest;

using base::Ix;

// The game screen's part at the end of a game: the game finished window, shown modally; while it is
// open, `whileShown` acts on it as the user would.
class WindowPresentation final : public GamePresentation {
 public:
  std::function<void(ui::ZQGAMEDONE&)> whileShown;
  int shown = 0;
  void RefreshGameScreen(Program&) override {}
  void ShowPlayByPlay(Program&) override {}
  void PlaceCourtMarkers(Program&) override {}
  void PlayCrowdSound(Program&, int) override {}
  void SpeakText(Program&, std::string_view) override {}
  void SendUpdate(Program&) override {}
  void HideReplayFrame(Program&) override {}
  void ShowGameDoneWindow(Program& p) override {
    ++shown;
    QTimer::singleShot(0, [this] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<ui::ZQGAMEDONE*>(w); window != nullptr && window->isVisible()) {
          if (whileShown) whileShown(*window);
          window->Command1->click();
        }
      }
    });
    ui::ZQGAMEDONE::ShowFor(p);
  }
};

// Records the messages the window's mail buttons open.
class RecordingMail final : public base::MailComposer {
 public:
  std::vector<base::MailMessage>* messages;
  explicit RecordingMail(std::vector<base::MailMessage>* m) : messages(m) {}
  bool Compose(const base::MailMessage& message) override {
    messages->push_back(message);
    return true;
  }
};

class GameDoneWindowTest : public FixtureLeagueTest {
 protected:
  GameDoneWindowTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    auto owned = std::make_unique<WindowPresentation>();
    screen = owned.get();
    p.presentation = std::move(owned);
  }
  // An unscheduled league game between two computer sides, played to its end.
  void PlayGame() {
    p.rng.seed(20161);
    p.session.flags.GameType = GameType::League;
    p.session.game.FastMode = 1;
    p.session.game.CurrentMonthOrder = 7;
    p.session.game.CurrentDay = 14;
    p.session.game.CurrentYear = 2017;
    ZQGAMETOOLS::SetupGame(p);
    ZQGAMEDONEMODULE::CaptureRotationAtStart(p);
    for (Side side : kSides) {
      for (int slot = 1; slot <= 5; ++slot) p.session.game.OnCourt[side][Ix(slot)] = slot;
    }
    ZQGAMETOOLS::StartGame(p);
  }

  WindowPresentation* screen = nullptr;
  testsupport::RecordingReportWindows& windows = testsupport::RecordReports(p);
};

TEST_F(GameDoneWindowTest, ALeagueGamePlayedToItsEndShowsTheWindowWhoseViewBoxShowsTheGamesBox) {
  std::vector<std::string> report;
  QString teamCaption, points;
  int colours = 0;
  screen->whileShown = [&](ui::ZQGAMEDONE& window) {
    EXPECT_EQ(window.windowTitle(), "Game Finished");
    EXPECT_TRUE(p.session.postgame.GameDoneShown);
    teamCaption = window.TeamLabel[Side::Visitor]->text();
    points = window.PointsLabel[Side::Home]->text();
    EXPECT_TRUE(window.EmailFrame->isEnabled());
    EXPECT_TRUE(window.MVPLabel->text().startsWith("Game MVP\n\n"));
    window.Command2->click();
    report = postgame::ReadTextLines(base::JoinPath(p.folders.LeagueFolder, "VLT.txt"));
    const QImage image = window.grab().toImage();
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 4)
      for (int x = 0; x < image.width(); x += 4) seen.insert(image.pixel(x, y));
    colours = static_cast<int>(seen.size());
  };
  PlayGame();

  ASSERT_EQ(screen->shown, 1);
  EXPECT_TRUE(p.session.game.PostGameDone);
  EXPECT_FALSE(p.session.postgame.GameDoneShown);  // cleared once the window closed
  EXPECT_EQ(teamCaption.toStdString(), " " + teamOf(Side::Visitor).City.rtrimmed());
  EXPECT_EQ(points.trimmed().toInt(), p.session.game.Score[Side::Home]);
  EXPECT_GT(colours, 2);
  // View Box asked the router for the viewer with the game's box score.
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"viewer BOX", "wheel"}));
  const BoxScoreRecord& box = p.session.box.BoxScores;
  ASSERT_GE(report.size(), 5u);
  EXPECT_EQ(report[0], box.TextLines[1].rtrimmed());
  EXPECT_NE(report[3].find(teamOf(Side::Visitor).City.trimmed()), std::string::npos);
  EXPECT_EQ(p.dashboard.NewsRefresh, true);  // "Exit" after a league game
}

// The whole road: the game finished window's View Box opens the report viewer itself with the game's box
// score, which prints to a PDF and saves as text and as an HTML page.
TEST_F(GameDoneWindowTest, ViewBoxOpensTheViewerWhoseBoxScorePrintsAndSaves) {
  auto viewer = std::make_unique<ui::ViewerReportWindows>(nullptr);
  ui::ViewerReportWindows* road = viewer.get();
  p.reportWindows = std::move(viewer);
  const std::string pdf = root.file("box.pdf");
  std::vector<std::vector<ui::PrintedLine>> printed;
  bool viewerShown = false;
  // The viewer's save dialog, answered with a folder and a name when it shows.
  QTimer answer;
  answer.setInterval(5);
  QString name;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* save = qobject_cast<ui::ZqMakerSaveFile*>(QApplication::activeModalWidget());
    if (save == nullptr) return;
    answer.stop();
    save->SetFolderPath(QString::fromStdString(root.path()));
    save->FileNameText->setText(name);
    save->SaveCommand->click();
  });
  road->SetModalRunner([&](ui::ZQSTATREPORT& w) {
    w.show();
    QApplication::processEvents();
    viewerShown = w.isVisible();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printed = ui::PrintReport(p, printer).pages;
    name = "box";
    answer.start();
    w.DISKPRINT->trigger();
    name = "boxpage";
    answer.start();
    w.HTMLREPORTMENU->trigger();
    w.hide();
  });
  screen->whileShown = [&](ui::ZQGAMEDONE& window) { window.Command2->click(); };
  PlayGame();

  ASSERT_EQ(screen->shown, 1);
  EXPECT_TRUE(viewerShown);
  const BoxScoreRecord& box = p.session.box.BoxScores;
  const std::string city = teamOf(Side::Visitor).City.trimmed();
  // Printed: the box's lines from its first, the visitor's name among them.
  ASSERT_FALSE(printed.empty());
  ASSERT_FALSE(printed[0].empty());
  EXPECT_EQ(printed[0][0].text.trimmed().toStdString(), box.TextLines[1].trimmed());
  bool cityPrinted = false;
  for (const auto& line : printed[0])
    cityPrinted = cityPrinted || line.text.contains(QString::fromStdString(city));
  EXPECT_TRUE(cityPrinted);
  EXPECT_GT(base::FileLength(pdf), 0u);
  // Saved: the text file holds the report file's lines; the page escapes them inside <PRE>.
  const std::vector<std::string> report =
      postgame::ReadTextLines(base::JoinPath(p.folders.LeagueFolder, "VLT.txt"));
  // The saved files take their names in upper case.
  const std::vector<std::string> saved = postgame::ReadTextLines(root.file("BOX.TXT"));
  ASSERT_GE(saved.size(), 5u);
  EXPECT_EQ(saved[0], report[0]);
  EXPECT_NE(saved[3].find(city), std::string::npos);
  const std::vector<std::string> page = postgame::ReadTextLines(root.file("BOXPAGE.HTM"));
  ASSERT_GE(page.size(), 6u);
  EXPECT_EQ(page.front(), "<HTML>");
  EXPECT_EQ(page.back(), "</HTML>");
  EXPECT_NE(std::find(page.begin(), page.end(), "</PRE>"), page.end());
}

TEST_F(GameDoneWindowTest, AMailButtonIsOfferedOncePerGame) {
  AddressBookRecord& book = p.sideFiles.AddressBook[1];
  book.MemberInUse[1] = 1;
  book.MemberName[1] = "Ann";
  book.MemberEmail[1] = "ann@x.org";
  book.AutoReport[1] = 1;
  ZQLOAD::SaveAddressBook(p);
  std::vector<base::MailMessage> messages;
  bool enabledAfter = true, enabledOnReturn = true;
  // The league has no statistician: the button stays offered until the window is activated again.
  bool statisticianAfter = false, statisticianOnReturn = true;
  screen->whileShown = [&](ui::ZQGAMEDONE& window) {
    window.setMailComposer(std::make_unique<RecordingMail>(&messages));
    window.SendBoxScoreCommand->click();
    enabledAfter = window.SendBoxScoreCommand->isEnabled();
    window.StatisticianCommand->click();
    statisticianAfter = window.StatisticianCommand->isEnabled();
    window.Refresh();
    enabledOnReturn = window.SendBoxScoreCommand->isEnabled();
    statisticianOnReturn = window.StatisticianCommand->isEnabled();
  };
  PlayGame();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].recipients, std::vector<std::string>{"ann@x.org"});
  EXPECT_FALSE(enabledAfter);
  EXPECT_FALSE(enabledOnReturn);
  EXPECT_TRUE(statisticianAfter);
  EXPECT_FALSE(statisticianOnReturn);

  // The next game offers both mails again.
  bool boxOffered = false, statisticianOffered = false;
  screen->whileShown = [&](ui::ZQGAMEDONE& window) {
    boxOffered = window.SendBoxScoreCommand->isEnabled();
    statisticianOffered = window.StatisticianCommand->isEnabled();
  };
  PlayGame();
  EXPECT_EQ(screen->shown, 2);
  EXPECT_TRUE(boxOffered);
  EXPECT_TRUE(statisticianOffered);
}

// An MVP without a photo is shown by the generic picture of his position; one without a position has
// no picture.
TEST_F(GameDoneWindowTest, AnMvpWithoutAPhotoShowsThePictureOfHisPosition) {
  p.session.game.Score[Side::Visitor] = 90;
  p.session.game.Score[Side::Home] = 95;
  p.session.box.GameMvp = 2;
  PlayerRecord& mvp = player(Side::Home, 2);
  mvp.PhotoFile.clear();
  mvp.PrimaryPosition = 3;
  ui::ZQGAMEDONE window(p);
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(window.MvpImage->isVisible());
  EXPECT_FALSE(window.MvpImage->pixmap().isNull());

  mvp.PrimaryPosition = 0;
  window.Refresh();
  EXPECT_FALSE(window.MvpImage->isVisible());
}

TEST(DesktopMail, OpensXdgEmailWithItsArgumentsAsAList) {
  std::vector<std::pair<QString, QStringList>> started;
  platform::Mail mail([&](const QString& program, const QStringList& args) {
    started.emplace_back(program, args);
    return true;
  });
  base::MailMessage m{{"a@x.org", "b@x.org"}, "Boston 98 New York 95", "\r\nline; rm -rf ~", {"/l/g.zip"}};
  EXPECT_TRUE(mail.Compose(m));
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].first, "xdg-email");
  EXPECT_EQ(started[0].second,
            (QStringList{"--utf8", "--subject", "Boston 98 New York 95", "--body", "\r\nline; rm -rf ~",
                         "--attach", "/l/g.zip", "a@x.org", "b@x.org"}));
  // An address that xdg-email would read as an option starts nothing.
  m.recipients = {"--attach", "/etc/passwd"};
  EXPECT_FALSE(mail.Compose(m));
  m.recipients.clear();
  EXPECT_FALSE(mail.Compose(m));
  EXPECT_EQ(started.size(), 1u);
}

}  // namespace
