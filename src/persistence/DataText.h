#pragma once
// The numbers the program exports as text: the PSTH and the experiment's results, each as a file
// text and a clipboard text, and the writing of such a file. The window's export commands and the
// console companion both use these.

#include "model/Model.h"
#include "persistence/AtomicFile.h"

#include <string>
#include <string_view>

namespace virelon {

// Every element of PSTHOutput, one "i, value" line per output point with CR LF, no header; the
// text ends with the line end of the last point.
std::string PsthDataFileText(const Model& m);

// The same lines with TAB and a space as separator, followed by three NULs that belong to the text.
std::string PsthDataClipboardText(const Model& m);

// Whether a sweep has computed at least one radius.
bool HasExperimentData(const Model& m);

// One "radius, value" line per radius the last sweep computed, first to last, with CR LF and no
// header; empty when there is no experiment data.
std::string ExperimentDataFileText(const Model& m);

// The same lines as "radius<TAB>value", with nothing after the last line end, so the text pastes
// into a spreadsheet as two columns.
std::string ExperimentDataClipboardText(const Model& m);

// The texts the data commands have always shown for a file they cannot open or write:
// "Access denied", "File not found", "Disk Full" or the system's reason.
std::string DataFileErrorText(const FileWriteError& e);

// Writes `text` atomically to `path`. A failure throws VirelonError with the texts the data
// commands show ("Access denied", "File not found", "Disk Full" or the system's reason) and leaves
// any previous file as it was.
void WriteDataFile(const std::string& path, std::string_view text);

} // namespace virelon
