#include "league/draft/ui/zqdrafteligibility.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <array>
#include <exception>

#include "league/draft/eligibility.h"
#include "platform/form_kit.h"
#include "platform/qt_conversions.h"
#include "program/program.h"
#include "shell/ui/window_texture.h"

namespace ui {

ZqDraftEligibility::ZqDraftEligibility(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZqDraftEligibility");
  setWindowTitle("Set Draft Eligibility");
  setFixedSize(300, 230);
  Frame1 = platform::Frame(this, "Frame1", "Set Player Eligibility Range", 10, 8, 280, 170);
  platform::Label(Frame1, "Min", 100, 22, 60)->setObjectName("Label1");
  platform::Label(Frame1, "Max", 180, 22, 60)->setObjectName("Label2");
  const char* rows[4][3] = {{"Label3", "Year", "YearMinText"},
                            {"Label6", "Age", "AgeMinText"},
                            {"Label5", "Games", "GMinText"},
                            {"Label4", "Minutes", "MMinText"}};
  const char* maxNames[4] = {"YearMaxText", "AgeMaxText", "GMaxText", "MMaxText"};
  QLineEdit** mins[4] = {&YearMinText, &AgeMinText, &GMinText, &MMinText};
  QLineEdit** maxs[4] = {&YearMaxText, &AgeMaxText, &GMaxText, &MMaxText};
  for (int r = 0; r < 4; ++r) {
    const int y = 46 + 30 * r;
    platform::Label(Frame1, rows[r][1], 12, y, 80)->setObjectName(rows[r][0]);
    *mins[r] = new QLineEdit(Frame1);
    (*mins[r])->setObjectName(rows[r][2]);
    (*mins[r])->setGeometry(100, y, 70, 22);
    *maxs[r] = new QLineEdit(Frame1);
    (*maxs[r])->setObjectName(maxNames[r]);
    (*maxs[r])->setGeometry(180, y, 70, 22);
  }
  Command1 = platform::Button(this, "Command1", "Ok", 100, 190, 100);
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &ZqDraftEligibility::Command1Click);
  TakeOwnerIcon(*this);
}

void ZqDraftEligibility::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  TakeOwnerIcon(*this);
  const ::ZqDraftEligibility::Boxes texts = ::ZqDraftEligibility::BoxTexts(p_);
  QLineEdit* boxes[8] = {YearMinText, YearMaxText, AgeMinText, AgeMaxText,
                         GMinText,    GMaxText,    MMinText,   MMaxText};
  for (std::size_t i = 0; i < 8; ++i) boxes[i]->setText(platform::Q(texts[i]));
}

void ZqDraftEligibility::reject() { Command1Click(); }

void ZqDraftEligibility::closeEvent(QCloseEvent* event) {
  event->accept();
  done(QDialog::Rejected);
}

void ZqDraftEligibility::Command1Click() {
  QLineEdit* boxes[8] = {YearMinText, YearMaxText, AgeMinText, AgeMaxText,
                         GMinText,    GMaxText,    MMinText,   MMaxText};
  ::ZqDraftEligibility::Boxes texts;
  for (std::size_t i = 0; i < 8; ++i) texts[i] = boxes[i]->text().toStdString();
  try {
    ::ZqDraftEligibility::StoreBoxes(p_, texts);
  } catch (const std::exception& e) {
    p_.prompts->Message(e.what(), "Set Draft Eligibility");
    return;
  }
  done(QDialog::Accepted);
}

}  // namespace ui
