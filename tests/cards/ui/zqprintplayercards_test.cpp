// The player card window on the shipped sample league, opened from the roster's "Print Player Cards" as
// the program opens it, printing to PDF files of a temporary folder.
#include "cards/ui/zqprintplayercards.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "dashboard/click_actions.h"
#include "league/ui/zqroster.h"
#include "platform/print_target.h"
#include "program/program.h"
#include "shell/startup.h"
#include "storage/records/setup_record.h"
#include "support/build_folders.h"
#include "support/drawn_image.h"
#include "support/sample_league.h"
#include "support/shown_whole.h"
#include "support/temp_folder.h"

namespace {

std::string PdfText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pages of a PDF file the printer wrote: its "/Type /Page" objects.
int PdfPages(const std::string& path) {
  const std::string text = PdfText(path);
  int pages = 0;
  for (std::size_t at = text.find("/Type /Page"); at != std::string::npos;
       at = text.find("/Type /Page", at + 1))
    if (text.compare(at, 12, "/Type /Pages") != 0) ++pages;
  return pages;
}

class ZqPrintPlayerCardsTest : public ::testing::Test {
 protected:
  ZqPrintPlayerCardsTest() {
    auto scripted = std::make_unique<base::ScriptedPrompts>();
    prompts = scripted.get();
    p.prompts = std::move(scripted);
    ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
    EXPECT_TRUE(testsupport::InstallSampleLeague(p));
  }
  // The roster of team 1 opened as the dashboard opens it, and from it "Print Player Cards", with `work`
  // done on the card window while it is shown. False when the card window did not show.
  bool openCards(const std::function<void(ui::ZQPrintPlayerCards&)>& work) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto* roster = qobject_cast<ui::ZQROSTER*>(QApplication::activeModalWidget());
      if (roster == nullptr) return;
      QTimer::singleShot(0, [&] {
        auto* cards = qobject_cast<ui::ZQPrintPlayerCards*>(QApplication::activeModalWidget());
        shown = cards != nullptr;
        if (cards != nullptr) {
          work(*cards);
          cards->Command1->click();
        }
      });
      QAction* entry = roster->MenuEntry("PrintPlayerCards");
      EXPECT_TRUE(entry->isEnabled());
      entry->trigger();
      roster->close();
    });
    ZQMAINMENU::DashboardWindows windows;
    windows.ShowRoster = [](Program& q) { ui::ZQROSTER::ShowFor(q, nullptr); };
    ZQMAINMENU::OpenTeamRoster(p, 1, windows);
    return shown;
  }
  // Prints through the window to "<name>-<job>.pdf" files of the temporary folder.
  void printTo(ui::ZQPrintPlayerCards& window, const std::string& stem) {
    window.MakePrintTarget = [stem] {
      auto target = std::make_unique<platform::PdfPrintTarget>(stem);
      target->Printer().setPageSize(QPageSize(QPageSize::Letter));
      return target;
    };
    prompts->yesNo.push_back(true);
    window.PrintCommand->click();
  }
  int selectedRows(const ui::ZQPrintPlayerCards& window) const {
    return static_cast<int>(window.PlayerList->selectedItems().size());
  }

  testsupport::TempFolder home;
  testsupport::TempFolder out;
  Program p;
  base::ScriptedPrompts* prompts = nullptr;
};

TEST_F(ZqPrintPlayerCardsTest, TheRostersPrintPlayerCardsPrintsTheTeamsSmallCardsToPdfTenASheet) {
  std::string city;
  int rows = 0;
  ASSERT_TRUE(openCards([&](ui::ZQPrintPlayerCards& window) {
    city = p.league.Teams[1].City.trimmed();
    rows = p.roster.RosterRowCount;
    EXPECT_TRUE(testsupport::Drawn(window.grab().toImage()));
    EXPECT_EQ(testsupport::ButtonsCut(window), "");
    EXPECT_EQ(window.windowTitle().toStdString(), "Print player cards for " + city);
    EXPECT_EQ(window.TeamLabel->text().toStdString(), "  " + city + " Player Cards  ");
    EXPECT_EQ(window.PrintCommand->text(), "Print Cards");
    EXPECT_EQ(window.Zlist->count(), 2);
    EXPECT_EQ(window.Zlist->currentText(), "Real Statistics");
    ASSERT_EQ(window.PlayerList->count(), rows);
    const PlayerRecord& first = p.teamSlots.Player(p.teamSlots.SlotIndex, p.roster.RosterOrder[1]);
    EXPECT_EQ(window.PlayerList->item(0)->text().toStdString(),
              first.LastName.trimmed() + "," + first.FirstName.trimmed());

    window.CardOption[0]->click();
    window.SelectAllCommand->click();
    printTo(window, out.file("cards"));
    const int sheets = (rows + 9) / 10;
    EXPECT_EQ(window.LastPrintout.jobs, sheets);
    for (int job = 1; job <= sheets; ++job)
      EXPECT_EQ(PdfPages(out.file("cards-" + std::to_string(job) + ".pdf")), 1);
    EXPECT_FALSE(std::filesystem::exists(out.file("cards-" + std::to_string(sheets + 1) + ".pdf")));
    EXPECT_EQ(prompts->Messages().back(), "Printing Complete!");
    EXPECT_EQ(selectedRows(window), rows);  // the selection stays
  }));
  ASSERT_GT(rows, 10);
}

// The print dialog's "Print to File": every sheet reaches the one file the user named, a page each.
TEST_F(ZqPrintPlayerCardsTest, PrintedToAFileFromThePrintDialogEverySheetIsAPageOfIt) {
  struct Case {
    int option;
    int perSheet;
    const char* file;
  };
  const Case cases[] = {{1, 4, "large.pdf"}, {0, 10, "small.pdf"}};
  int rows = 0;
  ASSERT_TRUE(openCards([&](ui::ZQPrintPlayerCards& window) {
    rows = window.PlayerList->count();
    window.SelectAllCommand->click();
    for (const Case& c : cases) {
      const std::string file = out.file(c.file);
      window.MakePrintTarget = [file] {
        auto target = std::make_unique<platform::DialogPrintTarget>();
        target->Printer().setPageSize(QPageSize(QPageSize::Letter));
        target->Printer().setOutputFileName(QString::fromStdString(file));
        return target;
      };
      QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr) dialog->accept();
      });
      window.CardOption[static_cast<std::size_t>(c.option)]->click();
      prompts->yesNo.push_back(true);
      window.PrintCommand->click();
      EXPECT_EQ(prompts->Messages().back(), "Printing Complete!") << c.file;
      EXPECT_EQ(window.LastPrintout.jobs, (rows + c.perSheet - 1) / c.perSheet) << c.file;
      EXPECT_EQ(PdfPages(file), (rows + c.perSheet - 1) / c.perSheet) << c.file;
    }
  }));
  ASSERT_GT(rows, 10);
}

TEST_F(ZqPrintPlayerCardsTest, LargeIsStoredAtOnceAndTheListsCommandsMarkEveryRow) {
  ASSERT_TRUE(openCards([&](ui::ZQPrintPlayerCards& window) {
    ASSERT_GE(window.PlayerList->count(), 12);
    for (int row : {0, 4, 7}) window.PlayerList->item(row)->setSelected(true);
    window.InvertCommand->click();
    EXPECT_EQ(selectedRows(window), window.PlayerList->count() - 3);
    EXPECT_FALSE(window.PlayerList->item(4)->isSelected());
    window.SelectAllCommand->click();
    EXPECT_EQ(selectedRows(window), window.PlayerList->count());
    window.UnselectCommand->click();
    EXPECT_EQ(selectedRows(window), 0);
    window.PrintCommand->click();
    EXPECT_EQ(prompts->Messages().back(), "No players have been selected to print!");

    testsupport::ClickAt(window, window.CardOption[1]);
    EXPECT_TRUE(window.CardOption[1]->isChecked());
  }));
  const std::string settings = base::ExistingPath(base::JoinPath(p.folders.ProgramFolder, kSetupFileName));
  std::ifstream in(settings, std::ios::binary);
  in.seekg(13090);
  EXPECT_EQ(in.get(), 1);
  ASSERT_TRUE(
      openCards([&](ui::ZQPrintPlayerCards& window) { EXPECT_TRUE(window.CardOption[1]->isChecked()); }));
}

TEST_F(ZqPrintPlayerCardsTest, LargeCardsPrintFourASheetPastAnUnreadablePhotoAndAFailedJobIsNotComplete) {
  ASSERT_TRUE(openCards([&](ui::ZQPrintPlayerCards& window) {
    const int rows = window.PlayerList->count();
    // The first card's photo is no picture; the second's is one.
    std::filesystem::create_directories(p.folders.PhotoFolder);
    std::ofstream(base::JoinPath(p.folders.PhotoFolder, "broken.jpg")) << std::string(200, 'x');
    QImage photo(40, 60, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    ASSERT_TRUE(photo.save(QString::fromStdString(base::JoinPath(p.folders.PhotoFolder, "good.jpg")), "JPG"));
    p.teamSlots.Player(p.teamSlots.SlotIndex, p.roster.RosterOrder[1]).PhotoFile.set("broken.jpg");
    p.teamSlots.Player(p.teamSlots.SlotIndex, p.roster.RosterOrder[2]).PhotoFile.set("good.jpg");

    window.CardOption[1]->click();
    window.Zlist->setCurrentIndex(1);
    window.SelectAllCommand->click();
    printTo(window, out.file("large"));
    EXPECT_EQ(window.LastPrintout.jobs, (rows + 3) / 4);
    EXPECT_EQ(PdfPages(out.file("large-1.pdf")), 1);
    EXPECT_EQ(prompts->Messages().back(), "Printing Complete!");

    // A printer that cannot take the job: no completion.
    printTo(window, out.file("missing/cards"));
    EXPECT_EQ(window.LastPrintout.jobs, 0);
    EXPECT_EQ(prompts->Messages().back(), "The cards could not be printed!");
  }));
}

}  // namespace
