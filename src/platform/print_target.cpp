#include "platform/print_target.h"

#include <QPrintDialog>
#include <utility>

namespace platform {

bool DialogPrintTarget::Choose(QWidget* owner) {
  QPrintDialog dialog(&Printer(), owner);
  return dialog.exec() == QDialog::Accepted;
}

PdfPrintTarget::PdfPrintTarget(std::string stem) : stem_(std::move(stem)) {
  Printer().setOutputFormat(QPrinter::PdfFormat);
}

bool PdfPrintTarget::Choose(QWidget* owner) {
  (void)owner;
  return true;
}

void PdfPrintTarget::BeforeJob(int job) { Printer().setOutputFileName(QString::fromStdString(JobFile(job))); }

std::string PdfPrintTarget::JobFile(int job) const { return stem_ + "-" + std::to_string(job) + ".pdf"; }

}  // namespace platform
