// Ruduvadodu: a desktop program for playing and managing basketball leagues.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/rng.h"
#include "folders/program_folders.h"
#include "platform/caption_font.h"
#include "platform/combo_popup_keys.h"
#include "platform/qt_prompts.h"
#include "program/program.h"
#include "shell/startup.h"
#include "shell/ui/zqmainmenu.h"

int main(int argc, char** argv) {
  // Without a display Qt would abort with a message about platform plugins: say plainly what is missing.
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
      std::getenv("QT_QPA_PLATFORM") == nullptr) {
    std::fprintf(stderr,
                 "Ruduvadodu is a desktop program and needs a display, but none is set (DISPLAY or "
                 "WAYLAND_DISPLAY). Start it from a desktop session, or under xvfb-run.\n");
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Ruduvadodu");
  platform::UseCaptionFonts();
  // In every window, Enter on an open drop-down list only chooses the item (the platform layer installs
  // the rule as the application starts; this keeps it linked in).
  platform::InstallComboPopupEnter();

  auto program = std::make_unique<Program>();
  auto prompts = std::make_unique<platform::QtPrompts>();
  platform::QtPrompts* qtPrompts = prompts.get();
  program->prompts = std::move(prompts);

  // The main window is the start-up object: creating it runs the start-up.
  const ZQMAINMENU::StartupOptions startup{ZQMAINMENU::HomeFolder(), RDD_DATA_DIR, base::StartupSeed(),
                                           ZQMAINMENU::MakerFolderSetting(),
                                           ZQMAINMENU::MakerToolsFolderSetting()};
  std::unique_ptr<ui::ZQMAINMENU> window;
  try {
    window = std::make_unique<ui::ZQMAINMENU>(*program, startup);
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, "Ruduvadodu", QString::fromStdString(e.what()));
    return 1;
  }
  qtPrompts->setParent(window.get());
  window->show();
  return app.exec();
}
