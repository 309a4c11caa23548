#include "reports/ui/zqstatreport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/paths.h"
#include "base/scripted_prompts.h"
#include "exchange/ui/file_choice_dialogs.h"
#include "folders/help_documents.h"
#include "program/program.h"
#include "reports/ui/box_page_view.h"
#include "reports/ui/report_page.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "support/temp_folder.h"

namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

class ZqStatReportTest : public ::testing::Test {
 protected:
  ZqStatReportTest() {
    p.folders.LeagueFolder = folder.path();
    p.folders.ProgramFolder = folder.path();
    p.settings.QXsetup.ReportViewerFontSize = 12;
    p.settings.QXsetup.ReportTipVersion = ZqAbout::kVersionMajor;
  }

  void Report(const std::string& key, const std::vector<std::string>& lines) {
    reports::WriteReportFile(p, lines);
    p.reports.ReportType = reports::ReportKindOfKey(key);
  }
  // The viewer as the router shows it, without running it modally.
  ui::ZQSTATREPORT& Open() {
    viewer = std::make_unique<ui::ZQSTATREPORT>(p);
    viewer->show();
    QApplication::processEvents();
    return *viewer;
  }
  const ui::ReportPage& Page() const { return *viewer->StatPage; }
  std::string Row(int k) const {
    const std::string& caption = Page().Row(k).caption;
    return caption.substr(0, caption.find_last_not_of(' ') + 1);
  }
  void Wheel(int angle) {
    QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewer->StatPage, &event);
  }
  void Press(Qt::MouseButton button) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), button, button, Qt::NoModifier);
    QApplication::sendEvent(viewer->StatPage, &event);
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }

  testsupport::TempFolder folder;
  Program p;
  std::unique_ptr<ui::ZQSTATREPORT> viewer;
};

TEST_F(ZqStatReportTest, ShowsTheReportFilesLinesWithTheirHeadings) {
  std::vector<std::string> lines = NumberedLines(30);
  lines[0] = "Standings";
  lines[2] = "Atlantic  W  L  Pct";
  Report("STANDINGS", lines);
  ui::ZQSTATREPORT& w = Open();

  EXPECT_EQ(w.windowTitle(), "Veltro! Ruduvadodu Stat Report");
  QStringList menus;
  for (QAction* a : w.MenuBar->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"&File", "Report Font Size", "Box Font Size", "E&xit"}));
  EXPECT_EQ(p.reports.ReportViewerActive, 1);
  EXPECT_EQ(w.VScroll1->maximum(), 30);
  EXPECT_EQ(w.TopLine, 1);
  EXPECT_EQ(Row(1), " Standings");
  EXPECT_EQ(Row(2), " line 2");
  EXPECT_EQ(Row(30), " line 30");
  EXPECT_EQ(Row(31), "");
  EXPECT_TRUE(Page().Row(1).style.emphasised);
  EXPECT_FALSE(Page().Row(2).style.emphasised);
  EXPECT_TRUE(Page().Row(3).style.emphasised);  // the won-lost heading
  // No headline and no logos: the rows start near the top.
  EXPECT_FALSE(Page().HeadlineLabel().visible);
  EXPECT_FALSE(Page().HeaderShapeVisible());
  EXPECT_EQ(Page().RowRect(1).top(), 60);
  EXPECT_EQ(Page().RowRect(2).top(), 60 + 366);

  // Drawn: the heading row is black, a plain row white with dark text in it.
  const QImage image = w.grab().toImage();
  const QPoint origin = Page().mapTo(&w, QPoint(0, 0));
  const auto pixels = [&](int k) {
    const QRect r = Page().RowRect(k);
    return QRect(origin.x() + r.x() / 15, origin.y() + r.y() / 15, r.width() / 15, r.height() / 15);
  };
  const auto count = [&](const QRect& r, auto&& test) {
    int n = 0;
    for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
      for (int x = r.left() + 2; x < r.left() + 200; ++x) n += test(QColor(image.pixel(x, y))) ? 1 : 0;
    return n;
  };
  const auto dark = [](const QColor& c) { return c.lightness() < 80; };
  const auto light = [](const QColor& c) { return c.lightness() > 200; };
  EXPECT_GT(count(pixels(1), dark), count(pixels(1), light));
  EXPECT_GT(count(pixels(2), light), count(pixels(2), dark));
  EXPECT_GT(count(pixels(2), dark), 10);  // the text of line 2
}

TEST_F(ZqStatReportTest, TheWheelAndTheKeysMoveThroughTheWholeReportInFiftySteps) {
  Report("DATABASE", NumberedLines(1000));
  ui::ZQSTATREPORT& w = Open();
  EXPECT_EQ(w.VScroll1->maximum(), 1000);

  Wheel(-120);  // one notch towards the user
  EXPECT_EQ(w.WheelList->currentIndex(), 1);
  EXPECT_EQ(w.VScroll1->value(), 20);
  EXPECT_EQ(w.TopLine, 20);
  EXPECT_EQ(p.reports.ReportScrolled, 1);
  EXPECT_EQ(Row(1), " line 20");
  EXPECT_FALSE(Page().Row(1).style.emphasised);  // the first row is no heading for being the first
  EXPECT_TRUE(Page().Row(6).style.underlined);   // line 25 begins with a name

  Wheel(-60);
  Wheel(-60);  // half notches add up
  EXPECT_EQ(w.VScroll1->value(), 40);
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(w.WheelList, &down);
  EXPECT_EQ(w.VScroll1->value(), 60);
  Wheel(120);
  EXPECT_EQ(w.VScroll1->value(), 40);
  Wheel(-120 * 60);  // past the last entry
  EXPECT_EQ(w.WheelList->currentIndex(), 50);
  EXPECT_EQ(w.VScroll1->value(), 1000);
  EXPECT_EQ(Row(1), " line 1000");
  EXPECT_EQ(Row(2), "");

  w.VScroll1->setValue(500);  // the scroll bar dragged
  EXPECT_EQ(w.TopLine, 500);
  EXPECT_EQ(Row(1), " line 500");
}

TEST_F(ZqStatReportTest, AReportOf6000LinesScrollsOverItsFirst5000) {
  Report("DATABASE", NumberedLines(6000));
  ui::ZQSTATREPORT& w = Open();
  EXPECT_EQ(w.VScroll1->maximum(), 5000);
  w.WheelList->setCurrentIndex(50);
  EXPECT_EQ(Row(1), " line 5000");
  EXPECT_EQ(Row(2), "");
}

// A report wider than the page has no sideways bar: its row keeps the line and is cut at the row's
// right edge; the only scroll bar is the vertical one.
TEST_F(ZqStatReportTest, AReportWiderThanThePageHasOnlyTheVerticalScrollBar) {
  std::vector<std::string> lines = NumberedLines(100);
  lines[1] = "Team" + std::string(200, ' ') + "WWWWWWWWWW";
  Report("STANDINGS", lines);
  ui::ZQSTATREPORT& w = Open();
  EXPECT_EQ(Row(2), " " + lines[1]);
  const QList<QScrollBar*> bars = w.findChildren<QScrollBar*>();
  ASSERT_EQ(bars.size(), 1);
  EXPECT_EQ(bars[0], w.VScroll1);
  EXPECT_EQ(bars[0]->orientation(), Qt::Vertical);
}

TEST_F(ZqStatReportTest, TheFontSizeMenuRedrawsTheRowsAndSavesTheChoice) {
  Report("DATABASE", NumberedLines(5));
  ui::ZQSTATREPORT& w = Open();
  ASSERT_EQ(w.FontSizeSetting.size(), 9u);
  EXPECT_EQ(w.FontSizeSetting[0]->text(), "6");
  EXPECT_EQ(w.FontSizeSetting[8]->text(), "14");
  w.FontSizeSetting[0]->trigger();
  EXPECT_EQ(Page().RowFontPoints(), 8);
  EXPECT_EQ(Page().RowRect(2).top() - Page().RowRect(1).top(), 210);
  const std::string settings = FileText(base::JoinPath(folder.path(), "ZqSetup2020.dat"));
  ASSERT_GT(settings.size(), 13508u);
  EXPECT_EQ(settings[13508], 6);

  // The box font sizes do nothing for a report that is no box score.
  p.settings.QXsetup.BoxFontSize = 0;
  w.LargeFontMenu->trigger();
  EXPECT_EQ(p.settings.QXsetup.BoxFontSize, 0);
}

TEST_F(ZqStatReportTest, AClickOrARightClickHidesItAndTheCloseBoxUnloadsIt) {
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    Report("STANDINGS", NumberedLines(3));
    ui::ZQSTATREPORT& w = Open();
    Press(button);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.Unloaded());
    EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "");
    EXPECT_EQ(p.reports.ReportLineCount, 0);
    EXPECT_EQ(p.reports.ReportViewerActive, 0);
  }
  EXPECT_TRUE(prompts().shown.empty());

  Report("STANDINGS", NumberedLines(3));
  p.settings.QXsetup.ReportTipVersion = 0;
  ui::ZQSTATREPORT& w = Open();
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(w.Unloaded());
  EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "");
  EXPECT_EQ(p.reports.ReportLineCount, 3);
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_EQ(prompts().shown[0].title, "Fast Loading Advice");
}

// Escape is none of the ways to close the viewer: it stays with its report.
TEST_F(ZqStatReportTest, EscapeLeavesTheViewerOpen) {
  Report("STANDINGS", NumberedLines(3));
  ui::ZQSTATREPORT& w = Open();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w.WheelList, &escape);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "STANDINGS");
  EXPECT_EQ(p.reports.ReportLineCount, 3);
  EXPECT_EQ(p.reports.ReportViewerActive, 1);
}

// Answers the modal dialogs the next act opens, in order: each step names the dialog it expects and
// what the user does in it; another dialog is closed. Every modal dialog that showed is listed.
class DialogScript {
 public:
  using Step = std::pair<QString, std::function<void(QWidget*)>>;
  explicit DialogScript(std::vector<Step> steps) : steps_(std::move(steps)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal == last_) return;
      last_ = modal;
      shown << modal->objectName();
      if (next_ < steps_.size() && steps_[next_].first == modal->objectName()) {
        steps_[next_++].second(modal);
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();  // not expected: closed, so that the test fails instead of waiting
      }
    });
    timer_.start();
  }
  bool Done() const { return next_ == steps_.size(); }
  QStringList shown;

 private:
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  QWidget* last_ = nullptr;
  QTimer timer_;
};

// The save dialog answered with a typed name and its Save button.
DialogScript::Step SaveAs(const QString& name) {
  return {"ZqMakerSaveFile", [name](QWidget* dialog) {
            auto* save = static_cast<ui::ZqMakerSaveFile*>(dialog);
            save->FileNameText->setText(name);
            save->SaveCommand->click();
          }};
}

// The overwrite dialog answered with one of its buttons.
DialogScript::Step DiskChoice(const char* button) {
  return {"ZQDISKCHOICE", [button](QWidget* dialog) { dialog->findChild<QPushButton*>(button)->click(); }};
}

TEST_F(ZqStatReportTest, SavesAsTextAndAsHtmlThroughItsOwnSaveAndOverwriteDialogs) {
  Report("STANDINGS", {"Title", ".hidden", "A & B"});
  ui::ZQSTATREPORT& w = Open();
  const std::string report = "Title\r\n.hidden\r\nA & B\r\n";
  {
    QString extension;
    DialogScript script({{"ZqMakerSaveFile", [&extension](QWidget* dialog) {
                            auto* save = static_cast<ui::ZqMakerSaveFile*>(dialog);
                            extension = save->FileNameExtLabel->text();
                            save->FileNameText->setText("Week1");
                            save->SaveCommand->click();
                          }}});
    w.DISKPRINT->trigger();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(extension, ".txt");
    EXPECT_EQ(FileText(folder.file("WEEK1.TXT")), report);  // a new file's name in upper case
    EXPECT_EQ(Row(1), " Title");                            // the page is drawn again
  }
  {
    // A file of 10 bytes is overwritten without a question.
    WriteBytes(folder.file("short.txt"), "0123456789");
    DialogScript script({SaveAs("short")});
    w.DISKPRINT->trigger();
    EXPECT_EQ(script.shown, QStringList{"ZqMakerSaveFile"});
    EXPECT_EQ(FileText(folder.file("short.txt")), report);
  }
  // One of 20 bytes is asked about once, in the overwrite dialog: overwrite, add to it, or leave it.
  const struct {
    const char* button;
    std::string result;
  } answers[] = {{"Command2", "01234567890123456789\r\n\r\n" + report},
                 {"Command1", report},
                 {"Command3", "01234567890123456789"}};
  for (const auto& a : answers) {
    WriteBytes(folder.file("long.txt"), "01234567890123456789");
    DialogScript script({SaveAs("long"), DiskChoice(a.button)});
    w.DISKPRINT->trigger();
    EXPECT_TRUE(script.Done()) << a.button;
    EXPECT_EQ(script.shown, (QStringList{"ZqMakerSaveFile", "ZQDISKCHOICE"})) << a.button;
    EXPECT_EQ(FileText(folder.file("long.txt")), a.result) << a.button;
  }
  {
    DialogScript script({{"ZqMakerSaveFile", [](QWidget* dialog) {
                            static_cast<ui::ZqMakerSaveFile*>(dialog)->CancelCommand->click();
                          }}});
    w.DISKPRINT->trigger();
    EXPECT_TRUE(script.Done());
  }
  {
    DialogScript script({SaveAs("page")});
    w.HTMLREPORTMENU->trigger();
    EXPECT_EQ(script.shown, QStringList{"ZqMakerSaveFile"});
    EXPECT_EQ(
        FileText(folder.file("PAGE.HTM")),
        "<HTML>\r\n<BASEFONT FACE=COURIER NEW>\r\n<BODY>\r\n<PRE>\r\n"
        "Title\r\n<HR>\r\nA & B\r\n</PRE>\r\n</BODY>\r\n</HTML>\r\n");
  }
  // Nothing else asked; the cancelled save wrote no file.
  EXPECT_TRUE(prompts().shown.empty());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}),
            5);  // VLT.txt and four saves
  EXPECT_TRUE(w.isVisible());
}

TEST_F(ZqStatReportTest, AOneTeamTeamReportIsHeadedByTheTeamReportsWindowsTeamLabel) {
  // What the team reports window shows as it builds a report of one team.
  p.teamReports.OneTeamOption = true;
  p.teamReports.TeamLabelCaption = "2019-20 Riverton Comets";
  p.teamReports.TeamLabelForeColor = 255;    // red on
  p.teamReports.TeamLabelBackColor = 65280;  // green
  Report("TEAMREPORT", {"Riverton      G", "Smith        3"});
  ui::ZQSTATREPORT& w = Open();
  EXPECT_TRUE(Page().HeadlineLabel().visible);
  EXPECT_EQ(Page().HeadlineLabel().caption, " 2019-20 Riverton Comets ");
  EXPECT_TRUE(Page().HeadlineLabel().teamLabelLook);
  EXPECT_EQ(Page().HeadlineLabel().fore, QColor(255, 0, 0));
  EXPECT_EQ(Page().HeadlineLabel().back, QColor(0, 255, 0));
  {
    // The leading blank of the caption shows the label's background inside the frame.
    const QImage image = w.grab().toImage();
    const QPoint at = Page().mapTo(
        &w, QPoint((Page().HeadlineLabel().left + 7) / 15 + 3, (Page().HeadlineLabel().top + 7) / 15 + 4));
    EXPECT_EQ(image.pixelColor(at), QColor(0, 255, 0));
  }
  viewer.reset();
  // A report of every team keeps the frame off.
  p.teamReports.OneTeamOption = false;
  Report("TEAMREPORT", {"Riverton      G"});
  Open();
  EXPECT_FALSE(Page().HeadlineLabel().teamLabelLook);
}

TEST_F(ZqStatReportTest, ABoxScoreShowsBothLogosAndTheResultOverTheBand) {
  p.folders.LogoFolder = folder.path();
  QImage logo(20, 20, QImage::Format_RGB32);
  logo.fill(Qt::red);
  ASSERT_TRUE(logo.save(QString::fromStdString(folder.file("BOSLOG.bmp"))));
  p.league.Teams[3].City.set("Boston A");
  p.league.Teams[3].LogoFile.set("BOSLOG.bmp");
  p.league.Teams[5].City.set("Chicago");
  p.league.Teams[5].LogoFile.set("B.gif");  // too short a name: never shown
  p.teamSlots.SlotTeam[Side::Visitor] = 3;
  p.teamSlots.SlotTeam[Side::Home] = 5;
  p.session.game.Score[Side::Visitor] = 102;
  p.session.game.Score[Side::Home] = 99;
  Report("BOX", {"Box score", "", "", "  Boston", "  Chicago", "  TOTALS     102"});
  Open();

  EXPECT_TRUE(Page().HeadlineLabel().visible);
  EXPECT_EQ(Page().HeadlineLabel().caption, "Boston 102 Chicago 99");
  EXPECT_TRUE(Page().TeamImage(1).visible);
  EXPECT_FALSE(Page().TeamImage(1).picture.isNull());
  EXPECT_FALSE(Page().TeamImage(2).visible);
  EXPECT_EQ(Page().TeamImage(1).box, QRect(150, 100, 1410, 1410));
  EXPECT_TRUE(Page().HeaderShapeVisible());
  EXPECT_EQ(Page().HeaderShape().height(), 100 + 1410 + 100);
  EXPECT_EQ(Page().RowRect(1).top(), 1610 + 60);
  // Shown as the graphical box score over the same band.
  EXPECT_EQ(p.reports.BoxPictureShown, 1);
  EXPECT_TRUE(viewer->BoxView->isVisible());
  EXPECT_FALSE(viewer->StatPage->isVisible());
}

}  // namespace
