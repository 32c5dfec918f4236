/*
 * Builds the rows of the CSV tables and joins them into text. Each row function turns one file or
 * seed into the cells of a FileResult; the two that need a lesson check their input against it,
 * then restart the window they are given, load the neuron there and read its model. The sharing
 * counts depend on the whole list, so they are added once all rows are in and before the text is
 * made. Cells are matched to columns by position alone, so the rows of one table must hold the
 * same columns in the same order.
 */
#include "batch/BatchTables.h"

#include "batch/LessonInput.h"
#include "batch/WindowStandIn.h"
#include "lesson/LessonScore.h"
#include "model/Errors.h"
#include "model/NumberText.h"
#include "persistence/CsvText.h"
#include "persistence/Lesson.h"
#include "persistence/LessonMap.h"
#include "analysis/SummationAnalysis.h"

#include <map>

namespace virelon::batch {

namespace {

std::string Number(double v) { return ExactNumberText(v); }

// How the map's own score lines compare with the score computed anew: "none" before a reveal,
// "agree", or each line that differs with what it should say.
std::string ScoreLinesComparison(const LessonMap& map, const std::vector<MapMark>& scored, const MapScore& score)
{
    // The comparisons below dereference map.Score, so a map without one has to leave here.
    if (!map.Score)
        return "none";
    std::vector<std::string> differences;
    // Marks are paired by index, so `scored` must hold the map's marks in the map's order. A mark
    // the file calls right and the new score calls wrong gives, for example, "ON 3 -2 right (is
    // wrong)".
    for (std::size_t i = 0; i < scored.size(); ++i)
        if (map.Marks[i].Right != scored[i].Right)
            differences.push_back(std::string(scored[i].On ? "ON " : "OFF ") + IntToText(scored[i].X) + " "
                                  + IntToText(scored[i].Y) + (map.Marks[i].Right ? " right" : " wrong") + " (is "
                                  + (scored[i].Right ? "right" : "wrong") + ")");
    auto count = [&](const char* name, int own, int anew) {
        if (own != anew)
            differences.push_back(std::string(name) + "=" + IntToText(own) + " (is " + IntToText(anew) + ")");
    };
    // The file holds the radii as FloatToText writes them: compared as written.
    auto radius = [&](const char* name, double own, double anew) {
        if (FloatToText(own) != FloatToText(anew))
            differences.push_back(std::string(name) + "=" + FloatToText(own) + " (is " + FloatToText(anew) + ")");
    };
    count("Right", map.Score->Right, score.Right);
    count("Made", map.Score->Made, score.Made);
    radius("TrueCentreRadius", map.Score->TrueCentreRadius, score.TrueCentreRadius);
    radius("MarkedCentreRadius", map.Score->MarkedCentreRadius, score.MarkedCentreRadius);
    if (differences.empty())
        return "agree";
    std::string text = "differ: ";
    for (std::size_t i = 0; i < differences.size(); ++i)
        text += (i == 0 ? "" : "; ") + differences[i];
    return text;
}

} // namespace

void AddAnalysisRow(const Model& m, const std::string& file, FileResult& result)
{
    const sim::SummationAnalysis analysis = sim::AnalyseCurve(sim::SweptCurve(m));
    result.row.push_back({"File", file, true});
    for (auto& [name, value] : sim::AnalysisValues(analysis))
        result.row.push_back({std::move(name), std::move(value)});
    // The hint is no column of the table; it travels with the result as a warning.
    if (!analysis.Hint.empty())
        result.warnings.push_back(analysis.Hint);
}

FileResult NeuronRow(const Options& o, const std::string& seedText, WindowStandIn& window)
{
    const Lesson lesson = ReadLesson(o.lesson);
    if (!DrawsNeuron(lesson))
        throw VirelonError(NoNeuronsToList);
    const std::uint32_t seed = SeedFromText(seedText);
    // The window may still hold the neuron of an earlier seed, so it is restarted before the
    // lesson's is loaded.
    window.Restart();
    LoadLessonNeuron(window, o.lesson, lesson, seed);
    const Model& m = window.model();
    FileResult result;
    result.row.push_back({"Seed", IntToText(seed)});
    // The columns follow the lesson's own list of ranges, so every seed of one lesson gives the
    // same header.
    for (const LessonRange& r : lesson.RandomRanges)
        result.row.push_back({RangeOf(r.Id).Name, Number(m.*RangeOf(r.Id).Value)});
    result.row.push_back({"RadiusOfReceptiveField", Number(m.RadiusOfReceptiveField)});
    result.row.push_back({"TrueCentreRadius", Number(lesson::TrueCentreRadius(m))});
    return result;
}

void AddSharingCounts(std::vector<FileResult>& rows)
{
    // A neuron is its drawn values: every cell after the seed.
    auto neuron = [](const FileResult& r) {
        // The comma after each value keeps neighbours apart: "1", "23" and "12", "3" would
        // otherwise give the same key.
        std::string key;
        for (std::size_t i = 1; i < r.row.size(); ++i)
            key += r.row[i].value + ",";
        return key;
    };
    // All rows are counted before any gets its new cell. Neurons A, B, A give 2, 1, 2; a seed
    // listed twice counts twice.
    std::map<std::string, int> seedsOf;
    for (const FileResult& r : rows)
        ++seedsOf[neuron(r)];
    for (FileResult& r : rows)
        r.row.push_back({"SeedsWithThisNeuron", IntToText(seedsOf[neuron(r)])});
}

FileResult MapRow(const Options& o, const std::string& file, WindowStandIn& window)
{
    const Lesson lesson = ReadLesson(o.lesson);
    const LessonMap map = ReadLessonMap(file);
    if (map.Title != MapLineText(lesson.Title))
        throw VirelonError("a map of another lesson: \"" + map.Title + "\", not \"" + MapLineText(lesson.Title) + "\"");
    // Past these two checks the map has a seed exactly when the lesson draws a neuron.
    if (DrawsNeuron(lesson) && !map.Seed)
        throw VirelonError("the map names no seed, and the lesson gives each student a neuron of their own");
    if (!DrawsNeuron(lesson) && map.Seed)
        throw VirelonError("the map names the seed " + IntToText(*map.Seed)
                           + ", but the lesson gives every student the same neuron");
    window.Restart();
    LoadLessonNeuron(window, o.lesson, lesson, map.Seed);
    // Scoring works on a copy, so the marks as the file states them remain for the comparison
    // below.
    std::vector<MapMark> scored = map.Marks;
    const MapScore score = lesson::ScoreMarks(window.model(), scored);
    FileResult result;
    // Made, Right and the radii come from the new score, even when the map has its own; a map
    // without a seed leaves that cell empty.
    result.row = {{"File", file, true},
                  {"Name", map.Name, true},
                  {"Seed", map.Seed ? IntToText(*map.Seed) : std::string()},
                  {"Made", IntToText(score.Made)},
                  {"Right", IntToText(score.Right)},
                  {"TrueCentreRadius", Number(score.TrueCentreRadius)},
                  {"MarkedCentreRadius", Number(score.MarkedCentreRadius)},
                  {"Revealed", map.Score ? "1" : "0"},
                  {"OwnScoreLines", ScoreLinesComparison(map, scored, score), true}};
    return result;
}

std::string TableText(const std::vector<FileResult>& rows, CsvDialect dialect)
{
    std::string text;
    // Without rows there is no header either, and front() below needs at least one.
    if (rows.empty())
        return text;
    std::vector<CsvCell> cells;
    for (const TableCell& c : rows.front().row)
        cells.push_back({c.column, true});
    text += CsvRow(cells, dialect);
    for (const FileResult& r : rows) {
        cells.clear();
        for (const TableCell& c : r.row)
            cells.push_back({c.value, c.text});
        text += CsvRow(cells, dialect);
    }
    return text;
}

} // namespace virelon::batch
