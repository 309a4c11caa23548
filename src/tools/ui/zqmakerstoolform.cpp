#include "tools/ui/zqmakerstoolform.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <functional>

#include "exchange/ui/zqimportplayerbiodata.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"
#include "tools/college_era_import.h"
#include "tools/data_check_lists.h"
#include "tools/fiction_averages.h"
#include "tools/numbers_import.h"
#include "tools/position_import.h"
#include "tools/rpm_import.h"
#include "tools/schedule_imports.h"
#include "tools/season_rescaling.h"

namespace ui {

ZqMakersToolForm::ZqMakersToolForm(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqMakersToolForm");
  setWindowTitle("ZqMakersToolForm");
  setFixedSize(18855 / 15, 8010 / 15);

  auto frame = [this](const char* name, const char* caption, int x, int y, int w, int h) {
    auto* f = new QGroupBox(caption, this);
    f->setObjectName(name);
    f->setGeometry(x, y, w, h);
    return f;
  };
  ToolsFrame = frame("ToolsFrame", "Tools", 10, 10, 300, 250);
  Frame2 = frame("Frame2", "New Season Tools", 320, 10, 300, 250);
  TestToolsFrame = frame("TestToolsFrame", "Test Tools", 640, 10, 600, 460);
  Frame1 = frame("Frame1", "Fiction Tools", 10, 270, 300, 160);

  // A tool's button, connected to its run when built; a tool not built yet stays disabled.
  auto button = [this](QWidget* in, const char* name, const char* caption, int x, int y, int w,
                       std::function<void()> run) {
    auto* b = new QPushButton(caption, in);
    b->setObjectName(name);
    b->setGeometry(x, y, w, 36);
    if (run) {
      connect(b, &QPushButton::clicked, this, [run] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        run();
        QApplication::restoreOverrideCursor();
      });
    } else {
      b->setEnabled(false);
    }
    Buttons[name] = b;
    return b;
  };
  button(ToolsFrame, "Command3", "Build Missing College And Debut List", 10, 24, 280,
         [this] { ::ZqMakersToolForm::Command3_Click(p_); });
  button(ToolsFrame, "CreateListOfPlayersThatNeedDebutYearAndCollegeCommand",
         "Create List Of Debut Players That Need College And Debut Year", 10, 66, 280,
         [this] { ::ZqMakersToolForm::CreateListOfPlayersThatNeedDebutYearAndCollegeCommand_Click(p_); });
  button(ToolsFrame, "CollegeEraDataImportCommand", "College Era Data Import", 10, 108, 280,
         [this] { ::ZqMakersToolForm::CollegeEraDataImportCommand_Click(p_); });
  button(ToolsFrame, "ImportScheduleCommand", "Import Schedule", 10, 150, 280,
         [this] { ::ZqMakersToolForm::ImportScheduleCommand_Click(p_); });
  button(ToolsFrame, "CollegeConferenceScheduleImportCommand", "College Conference Schedule Import", 10, 192,
         280, [this] { ::ZqMakersToolForm::CollegeConferenceScheduleImportCommand_Click(p_); });
  button(Frame2, "ComboPlayerRatingsCommand", "COMBO PLAYER RATINGS", 10, 24, 280,
         [this] { ::ZqMakersToolForm::ComboPlayerRatingsCommand_Click(p_); });
  button(Frame2, "ImportRPMCommand", "Import RPM From ESPN", 10, 66, 280,
         [this] { ::ZqMakersToolForm::ImportRPMCommand_Click(p_); });
  button(Frame2, "ImportNumbersCommand", "Import Numbers And Colleges From ZQ2018Info.csv", 10, 108, 280,
         [this] { ::ZqMakersToolForm::ImportNumbersCommand_Click(p_); });
  button(Frame2, "ImportPositionsFromBasketballReferenceCommand",
         "Import Positions From Ruduvadodu-Reference", 10, 150, 280,
         [this] { ::ZqMakersToolForm::ImportPositionsFromBasketballReferenceCommand_Click(p_); });
  button(Frame1, "FictionLeagueAveragesCommand", "Fiction - Calculate League Averages", 10, 24, 280,
         [this] { ::ZqMakersToolForm::FictionLeagueAveragesCommand_Click(p_); });
  button(Frame1, "FbFictionOnePlayerCommand", "Fiction - One Player TEST", 10, 66, 280, {});
  button(Frame1, "FictionCommand", "Fiction - Shortcut", 10, 108, 280, {});
  button(this, "ImportPlayerBioCommand", "&Import Player Bio", 320, 270, 300, [this] {
    ZqImportPlayerBioData bio(p_, this);
    bio.exec();
  });
  button(this, "Base82StatsCommand", "Base 82 STATS", 320, 312, 300,
         [this] { ::ZqMakersToolForm::Base82StatsCommand_Click(p_); });
  button(this, "PelanMissingPositionsOrHeightsCommand",
         "Pelan - Identify teams missing positions or heights.", 320, 354, 300,
         [this] { ::ZqMakersToolForm::PelanMissingPositionsOrHeightsCommand_Click(p_); });
  button(this, "CorrectWombrelFileWithMakerCommand", "DELETE! Correct Wombrel file with MAKER File!", 320,
         396, 300, {});
  ExitCommand = new QPushButton("Exit", this);
  ExitCommand->setObjectName("ExitCommand");
  ExitCommand->setGeometry(1090, 480, 150, 36);
  connect(ExitCommand, &QPushButton::clicked, this, [this] { reject(); });
  TakeOwnerIcon(*this);
}

}  // namespace ui
