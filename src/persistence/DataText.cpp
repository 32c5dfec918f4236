/*
 * Turns model results into index-and-number lines and writes such text to disk. The file and
 * clipboard variants share NumberLines and differ in separator and, for the PSTH clipboard, in
 * trailing NULs. Experiment texts take their range from ComputedRadii. WriteDataFile hands the
 * text to WriteFileAtomically and rewords its errors through DataFileErrorText.
 */
#include "persistence/DataText.h"

#include "model/Errors.h"
#include "model/ExperimentRadii.h"
#include "model/NumberText.h"
#include "persistence/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace virelon {

namespace {

// "<index><separator><number text>\r\n" for each index of `values` in [first, end).
std::string NumberLines(const std::vector<double>& values, int first, int end, std::string_view separator)
{
    std::string text;
    end = std::min(end, static_cast<int>(values.size()));
    if (end <= first)
        return text;
    text.reserve(static_cast<std::size_t>(end - first) * 24);
    for (int i = first; i < end; ++i) {
        text += IntToText(i);
        text += separator;
        text += FloatToText(values[static_cast<std::size_t>(i)]);
        text += "\r\n";
    }
    return text;
}

} // namespace

std::string DataFileErrorText(const FileWriteError& e)
{
    const int errnum = e.errnum();
    if (e.stage() == FileWriteError::Stage::Create) {
        if (errnum == EACCES || errnum == EPERM || errnum == EROFS)
            return "Access denied";
        if (errnum == ENOENT || errnum == ENOTDIR)
            return "File not found";
        return std::strerror(errnum);
    }
    if (errnum == ENOSPC)
        return "Disk Full";
    return std::strerror(errnum);
}

std::string PsthDataFileText(const Model& m) { return NumberLines(m.PSTHOutput, 0, PSTHPointCount, ", "); }

std::string PsthDataClipboardText(const Model& m)
{
    std::string text = NumberLines(m.PSTHOutput, 0, PSTHPointCount, "\t ");
    // The count form is needed: appending a literal would stop at its first NUL and add nothing.
    text.append(3, '\0');
    return text;
}

bool HasExperimentData(const Model& m)
{
    const RadiusRange r = ComputedRadii(m);
    return r.end > r.first;
}

std::string ExperimentDataFileText(const Model& m)
{
    const RadiusRange r = ComputedRadii(m);
    return NumberLines(m.ExperimentResults, r.first, r.end, ", ");
}

std::string ExperimentDataClipboardText(const Model& m)
{
    const RadiusRange r = ComputedRadii(m);
    return NumberLines(m.ExperimentResults, r.first, r.end, "\t");
}

void WriteDataFile(const std::string& path, std::string_view text)
{
    try {
        WriteFileAtomically(path, text);
    } catch (const FileWriteError& e) {
        // The replacement carries only the text; stage and errno are gone for the caller.
        throw VirelonError(DataFileErrorText(e));
    }
}

} // namespace virelon
