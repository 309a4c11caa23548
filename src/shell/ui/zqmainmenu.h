// The main window.
#pragma once

#include <QMainWindow>

struct Program;

class ZQMAINMENU : public QMainWindow {
  Q_OBJECT
 public:
  explicit ZQMAINMENU(Program& p, QWidget* parent = nullptr);

 private:
  Program& p_;
};
