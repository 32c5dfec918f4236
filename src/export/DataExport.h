#pragma once
// The PSTH numbers and the experiment's results to a text file and to the clipboard. The texts
// themselves are built in persistence/DataText.h.

#include "model/Model.h"

#include <string>

namespace virelon {

inline constexpr const char* DataSaveFilter = "TXT file (*.txt)|*.txt|";

// Write the file text to the dialog's name with ".txt". A failure throws VirelonError with the
// text of these commands ("Access denied", "File not found", "Disk Full" or the system's reason)
// and leaves any previous file as it was.
void SavePsthData(const Model& m, const std::string& dialogName);
void SaveExperimentData(const Model& m, const std::string& dialogName);

// Put the clipboard text on the system clipboard; the PSTH text keeps its trailing NULs.
void CopyPsthDataToClipboard(const Model& m);
void CopyExperimentDataToClipboard(const Model& m);

} // namespace virelon
