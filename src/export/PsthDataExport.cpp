/*
 * Writes the PSTH output as numbered text lines, either to a .txt file or to the clipboard. Both
 * routes share one line builder and differ in separator and in the NULs that end the clipboard
 * form. A write failure comes in as FileWriteError and goes out as VirelonError, worded by the
 * stage and errno it carries.
 */
#include "export/PsthDataExport.h"

#include "model/Errors.h"
#include "model/NumberText.h"
#include "persistence/AtomicFile.h"
#include "persistence/FileNames.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace virelon {

namespace {

std::string PsthLines(const Model& m, std::string_view separator)
{
    std::string text;
    // A guess of 24 bytes a line saves regrowth; longer lines still fit, since the string grows.
    text.reserve(static_cast<std::size_t>(PSTHPointCount) * 24);
    for (int i = 0; i < PSTHPointCount; ++i) {
        text += IntToText(i);
        text += separator;
        text += FloatToText(m.PSTHOutput[static_cast<std::size_t>(i)]);
        text += "\r\n";
    }
    return text;
}

} // namespace

std::string PsthFileErrorText(const FileWriteError& e)
{
    const int errnum = e.errnum();
    // The stage decides first: ENOSPC while creating gives the system's reason, and "Disk Full"
    // belongs to later stages.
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

std::string PsthDataFileText(const Model& m) { return PsthLines(m, ", "); }

std::string PsthDataClipboardText(const Model& m)
{
    std::string text = PsthLines(m, "\t ");
    // The count form is needed, as appending a literal of NULs would stop at the first and add
    // nothing.
    text.append(3, '\0');
    return text;
}

void SavePsthData(const Model& m, const std::string& dialogName)
{
    const std::string text = PsthDataFileText(m);
    try {
        WriteFileAtomically(ChangeFileExt(dialogName, ".txt"), text);
    } catch (const FileWriteError& e) {
        throw VirelonError(PsthFileErrorText(e));
    }
}

void CopyPsthDataToClipboard(const Model& m)
{
    const std::string text = PsthDataClipboardText(m);
    // fromLatin1 with an explicit length keeps the NULs; fromUtf8 of a C string would stop at them.
    QGuiApplication::clipboard()->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace virelon
