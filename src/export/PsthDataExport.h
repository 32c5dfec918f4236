#pragma once
// The PSTH numbers as text: every element of PSTHOutput, one line per output point.

#include "model/Model.h"
#include "persistence/AtomicFile.h"

#include <string>

namespace virelon {

inline constexpr const char* PsthDataSaveFilter = "TXT file (*.txt)|*.txt|";

// "i, value" lines with CR LF, no header; the file ends with the line end of the last point.
std::string PsthDataFileText(const Model& m);

// "i<TAB> value" lines with CR LF, followed by three NUL characters that belong to the text.
std::string PsthDataClipboardText(const Model& m);

// The texts this command has always shown for a file it cannot open or write: "Access denied",
// "File not found", "Disk Full" or the system's reason.
std::string PsthFileErrorText(const FileWriteError& e);

// Writes the file text to the dialog's name with ".txt". A failure throws VirelonError with the
// text of this command ("Access denied", "File not found", "Disk Full" or the system's reason)
// and leaves any previous file as it was.
void SavePsthData(const Model& m, const std::string& dialogName);

// Puts the clipboard text, trailing NULs included, on the system clipboard.
void CopyPsthDataToClipboard(const Model& m);

} // namespace virelon
