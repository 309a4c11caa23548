// The answers of the two file-choice dialogs that come before a report is written to a file: the save
// dialog's folder and file name and the overwrite dialog's choice. The dialogs write no file; the
// report viewer writes it from these.
#pragma once

#include <string>

// What to do with a report file that exists already.
enum class WriteModeChoice { Output, Append, Cancel };  // "OUTPUT" replace, "APPEND" add, "CANCEL" none

struct ExportState {
  std::string ExportExtension;   // set by the caller before the save dialog: ".txt" or ".htm"
  std::string ExportFolder;      // the chosen folder; empty after Cancel
  std::string ExportFileName;    // the typed name and ExportExtension; empty after Cancel or a close
  bool ExportCancelled = false;  // the save dialog was cancelled or closed (also named SaveCancelled)
  // The overwrite dialog's answer (also named DiskChoice); the caller sets Output itself when it does
  // not ask.
  WriteModeChoice ExportWriteMode = WriteModeChoice::Output;
};
