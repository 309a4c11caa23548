// ZQCREATEWEBSITE ("Create Website"): the user ticks the pages of the league web site and the box scores
// to publish, and "&Build Website" writes them into the league folder's WEBSITE folder. Kept after its
// first showing: the ticks and the box-score choice stay for the next build.
#pragma once

#include <QDialog>

#include "cards/export/web_site.h"
#include "shell/ui/command_registry.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZQCREATEWEBSITE : public QDialog {
  Q_OBJECT
 public:
  explicit ZQCREATEWEBSITE(Program& p, QWidget* parent = nullptr);

  // The choices as the boxes hold them.
  ::ZQCREATEWEBSITE::SiteChoices Choices() const;

  QGroupBox* Frame1 = nullptr;
  QCheckBox* TeamCompareCheck = nullptr;
  QCheckBox* LeadersCheck = nullptr;
  QCheckBox* RecordsCheck = nullptr;
  QCheckBox* StandingsCheck = nullptr;  // always ticked; the user cannot change it
  QLabel* Label2 = nullptr;
  QComboBox* GameList = nullptr;
  QCheckBox* TeamPagesCheck = nullptr;
  QPushButton* Command1 = nullptr;  // "&Build Website"
  QPushButton* Command2 = nullptr;  // "&Cancel"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Command1Click();

  Program& p_;
};

// The Internet menu's "Create &Website": the owner's window (made on first use) shown through `runModal`.
void ShowCreateWebsite(Program& p, QWidget* owner, const ModalRunner& runModal);

}  // namespace ui
