// The answers of the file-choice dialogs that ask where a report or an export is written.
#pragma once

// The reply to "the file already exists": replace it, add to its end, or write nothing.
enum class DiskReply { Output, Append, Cancel };

struct FileChoiceState {
  // The save dialog was cancelled or closed with its close box (also called ExportCancelled).
  bool SaveCancelled = false;
  // The reply of the overwrite question (also called ExportWriteMode): "OUTPUT", "APPEND", "CANCEL".
  DiskReply DiskChoice = DiskReply::Output;
};
