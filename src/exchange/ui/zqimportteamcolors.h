// The window "Import Team Colors, Nicknames and Logos": a folder list opened at the seasons folder;
// "Import" takes the nicknames, abbreviations, colours and logo names of the league folder highlighted
// in it, or of the folder it has open when none is highlighted, and tells how many teams took them.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;
class QShowEvent;
struct Program;

namespace ui {

class ZqImportTeamColorsNicknamesLogos : public QDialog {
  Q_OBJECT
 public:
  explicit ZqImportTeamColorsNicknamesLogos(Program& p, QWidget* parent = nullptr);

  void ShowModal() { exec(); }

  // The folder the list has open; setting it lists its folders.
  void SetFolderPath(const QString& path);
  QString FolderPath() const { return folderPath_; }

  QListWidget* Dir1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* CurrentLeagueLabel = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ImportClick();

  Program& p_;
  QString folderPath_;
};

}  // namespace ui
