#pragma once
// Real spreadsheet importers from Debian reading a CSV file as a user's spreadsheet would, in a
// given locale: Gnumeric's text importer (ssconvert) and LibreOffice Calc (soffice, headless). The
// cells each makes, keyed by (row, column) from 0.
//
// Gnumeric's importer cannot be told the separator. For a name ending in ".csv" it splits at
// commas unless a quoted cell shows another separator; for any other name it guesses, trying the
// locale's list separator first (";" where the decimal sign is ","), and reads each column's
// numbers with the decimal sign the column shows. LibreOffice's CSV filter is told the separator
// and the language of the numbers, as a user chooses them in its import dialog.

#include "support/FileTestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <filesystem>
#include <locale.h>
#include <map>
#include <string>
#include <utility>

namespace virelon::test {

struct SheetCell {
    bool number = false;
    std::string text; // the value as the importer stores it: a number in "." decimals, or the text
    bool operator==(const SheetCell&) const = default;
};
using SheetCells = std::map<std::pair<int, int>, SheetCell>;

inline void PrintTo(const SheetCell& c, std::ostream* out) { *out << (c.number ? "number " : "text ") << c.text; }

// Why an importer cannot run here, or "" when it can: the program or the locale is missing.
inline std::string ImporterMissing(const char* program, const char* locale)
{
    if (QStandardPaths::findExecutable(QString::fromUtf8(program)).isEmpty())
        return std::string(program) + " is not installed (scripts/install-packages.sh installs it)";
    if (locale_t l = newlocale(LC_ALL_MASK, locale, nullptr))
        freelocale(l);
    else
        return std::string("the locale ") + locale + " is not generated on this machine";
    return {};
}

// Runs `program` with `arguments` in `locale`; "" when it ended well, else what went wrong.
inline std::string RunInLocale(const char* program, const QStringList& arguments, const char* locale)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QString::fromUtf8(locale));
    env.insert(QStringLiteral("LANG"), QString::fromUtf8(locale));
    process.setProcessEnvironment(env);
    process.start(QString::fromUtf8(program), arguments);
    if (!process.waitForFinished(180000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::string(program) + " failed: " + process.readAllStandardError().toStdString();
    return {};
}

// Gnumeric's text importer on `file` (under the name it has) in `locale`.
inline SheetCells GnumericCells(const std::string& file, const char* locale, std::string& problem)
{
    const std::string xml = file + "." + locale + ".gnumeric.xml";
    problem = RunInLocale("ssconvert",
                          {QStringLiteral("-I"), QStringLiteral("Gnumeric_stf:stf_csvtab"), QStringLiteral("-T"),
                           QStringLiteral("Gnumeric_XmlIO:sax"), QString::fromStdString(file), QString::fromStdString(xml)},
                          locale);
    if (!problem.empty())
        return {};
    SheetCells cells;
    static const QRegularExpression cell(
        QStringLiteral("<gnm:Cell Row=\"(\\d+)\" Col=\"(\\d+)\" ValueType=\"(\\d+)\">([^<]*)</gnm:Cell>"));
    constexpr int Number = 40;
    const QString text = QString::fromStdString(ReadFile(xml));
    for (auto it = cell.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        cells[{match.captured(1).toInt(), match.captured(2).toInt()}] = {match.captured(3).toInt() == Number,
                                                                          match.captured(4).toStdString()};
    }
    return cells;
}

// LibreOffice Calc's CSV filter on `file` in `locale`: cells separated by `separator`, quoted with
// '"', UTF-8, the numbers read in the language `language` (1031 German, 1033 US English).
inline SheetCells LibreOfficeCells(const std::string& file, const char* locale, char separator, int language,
                                   std::string& problem)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(file).parent_path() / (std::string("libreoffice-") + locale);
    fs::create_directories(folder);
    // A profile of its own, so that the user's and other runs' settings play no part.
    const QString profile = QStringLiteral("-env:UserInstallation=file://") + QString::fromStdString((folder / "profile").string());
    const QString filter = QStringLiteral("CSV:%1,34,76,1,,%2").arg(int(separator)).arg(language);
    problem = RunInLocale("soffice",
                          {profile, QStringLiteral("--headless"), QStringLiteral("--infilter=") + filter,
                           QStringLiteral("--convert-to"), QStringLiteral("fods"), QStringLiteral("--outdir"),
                           QString::fromStdString(folder.string()), QString::fromStdString(file)},
                          locale);
    const fs::path fods = folder / (fs::path(file).stem().string() + ".fods");
    if (problem.empty() && !fs::exists(fods))
        problem = "soffice wrote no " + fods.string();
    if (!problem.empty())
        return {};
    SheetCells cells;
    QXmlStreamReader xml(QString::fromStdString(ReadFile(fods.string())));
    int row = -1, column = 0, times = 1;
    QString type, value, text;
    bool inCell = false;
    int inParagraph = 0; // a cell's text is that of its paragraphs, not the layout between them
    auto repeated = [&](const char* name) {
        const auto n = xml.attributes().value(QString::fromUtf8(name));
        return n.isEmpty() ? 1 : n.toInt();
    };
    auto isCell = [&] {
        return xml.qualifiedName() == QLatin1String("table:table-cell")
               || xml.qualifiedName() == QLatin1String("table:covered-table-cell");
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.qualifiedName() == QLatin1String("table:table-row")) {
            // Empty rows come as one element repeated.
            row += repeated("table:number-rows-repeated");
            column = 0;
        } else if (xml.isStartElement() && isCell()) {
            times = repeated("table:number-columns-repeated");
            type = xml.attributes().value(QStringLiteral("office:value-type")).toString();
            value = xml.attributes().value(QStringLiteral("office:value")).toString();
            text.clear();
            inCell = true;
        } else if (xml.isStartElement() && xml.qualifiedName() == QLatin1String("text:p")) {
            inParagraph += 1;
        } else if (xml.isEndElement() && xml.qualifiedName() == QLatin1String("text:p")) {
            inParagraph -= 1;
        } else if (xml.isCharacters() && inCell && inParagraph > 0) {
            text += xml.text();
        } else if (xml.isEndElement() && isCell()) {
            const bool number = type == QLatin1String("float");
            if (!type.isEmpty())
                for (int i = 0; i < times; ++i)
                    cells[{row, column + i}] = {number, (number ? value : text).toStdString()};
            column += times;
            inCell = false;
        }
    }
    if (xml.hasError())
        problem = "the converted sheet is not well-formed: " + xml.errorString().toStdString();
    return cells;
}

} // namespace virelon::test
