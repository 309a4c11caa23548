// Where a run of print jobs goes: the printer the user picks in the print dialog, or PDF files (one a job).
// The caller paints each job on Printer() between a painter's begin and end.
#pragma once

#include <QPrinter>
#include <string>

class QWidget;

namespace platform {

class PrintTarget {
 public:
  PrintTarget() : printer_(QPrinter::HighResolution) {}
  virtual ~PrintTarget() = default;
  PrintTarget(const PrintTarget&) = delete;
  PrintTarget& operator=(const PrintTarget&) = delete;

  // Before the first job: false when there is nothing to print on (the user cancelled the choice).
  virtual bool Choose(QWidget* owner) = 0;
  // Before job `job` (1, 2, ...) begins on Printer().
  virtual void BeforeJob(int job) { (void)job; }
  // True when every job would go to the one file the printer writes (the print dialog's print to file),
  // each replacing the one before: the caller then puts them into one job, a page after another.
  virtual bool JobsShareFile() const { return !printer_.outputFileName().isEmpty(); }
  QPrinter& Printer() { return printer_; }

 private:
  QPrinter printer_;
};

// The print dialog's printer; every job goes to it.
class DialogPrintTarget final : public PrintTarget {
 public:
  bool Choose(QWidget* owner) override;
};

// PDF files "<stem>-<job>.pdf", with no dialog.
class PdfPrintTarget final : public PrintTarget {
 public:
  explicit PdfPrintTarget(std::string stem);
  bool Choose(QWidget* owner) override;
  void BeforeJob(int job) override;
  bool JobsShareFile() const override { return false; }  // each job names its own file
  std::string JobFile(int job) const;

 private:
  std::string stem_;
};

}  // namespace platform
