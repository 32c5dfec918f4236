/*
 * Turns the kept curves into a text of blocks and reads it back strictly: the first thing that
 * does not fit ends the read with a sentence for the user. ReadKeptCurves loads the file and hands
 * its text to ParseKeptCurves, which first gathers the lines into Blocks and then has RunOf make a
 * KeptRun of each, with CountedOf adding the counted PSTH. One `problem` string is passed down
 * this path and filled by the step that fails. WriteKeptCurves goes the other way through
 * KeptCurvesText. Both directions must agree on key names, or the program refuses its own file.
 */
#include "persistence/KeptCurvesFile.h"

#include "model/Errors.h"
#include "model/NumberText.h"
#include "persistence/AtomicFile.h"
#include "persistence/CsvText.h"
#include "persistence/FileNames.h"
#include "persistence/IniFile.h"
#include "model/SpikeLimits.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>

namespace virelon {

namespace {

// The parser compares block headers with these same names, so a changed name makes files already
// written unreadable.
constexpr std::string_view KindName(RunKind kind) { return kind == RunKind::Experiment ? "experiment" : "psth"; }
constexpr RunKind Kinds[] = {RunKind::Experiment, RunKind::Psth};

// The keys of a block, in the order they are written: the parameters, then the curve.
std::vector<std::string> BlockKeys()
{
    // Known accepts these keys and RunOf demands every one of them, but KeptCurvesText writes them
    // with statements of its own. A key added only here makes new files fail as "missing"; one
    // added only there makes them fail as "not known".
    std::vector<std::string> keys;
    for (const ParameterRange& r : ParameterRanges)
        keys.emplace_back(r.Name);
    for (const char* key : {"StimulusType", "InvertedStimulus", "FirstPoint", "Values"})
        keys.emplace_back(key);
    return keys;
}

// The counted PSTH of a kept PSTH, in its block after the values when it has one: all of these
// keys or none.
constexpr const char* CountedKeys[] = {"CountedTrials", "CountedSeed", "CountedRefractoryPeriod", "CountedBinWidth",
                                       "CountedSpikes"};

// The counted keys are known in a psth block only. In an experiment block they are refused while
// parsing, so CountedOf finds none of them there.
bool Known(RunKind kind, std::string_view key)
{
    const auto keys = BlockKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end()
           || (kind == RunKind::Psth && std::find(std::begin(CountedKeys), std::end(CountedKeys), key) != std::end(CountedKeys));
}

// The whole text as one number of type T, or nothing.
template <typename T>
std::optional<T> Whole(std::string_view text)
{
    // from_chars ignores the locale and skips no leading blanks. The check of `end` refuses
    // trailing text, so "3x" gives nothing, as do an empty text, a number too large for T and, for
    // an unsigned T, a minus sign.
    T value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The '\r' is taken off the back only: lines are split at '\n', so a file with "\r\n" line ends
// leaves one on every line.
std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A block as it was read, before its values are checked. The values in Keys are views into the
// text given to ParseKeptCurves, so a Block must not outlive that text. std::less<> lets the map
// be searched by a plain C string or a view without building a std::string.
struct Block {
    RunKind Kind;
    int Number;
    int Line;
    std::map<std::string, std::string_view, std::less<>> Keys;
};

// Calls `take` with each item of a space-separated list until it returns false; false then.
template <typename Take>
bool EachItem(std::string_view list, Take take)
{
    while (!list.empty()) {
        // Without a further space `space` is npos: substr then takes the rest, and the list
        // becomes empty, which ends the loop. Two spaces in a row give an empty item, which is
        // skipped. An empty list returns true without a single call, so callers that need an item
        // must check for that themselves.
        const std::size_t space = list.find(' ');
        const std::string_view item = list.substr(0, space);
        list = space == std::string_view::npos ? std::string_view() : list.substr(space + 1);
        if (!item.empty() && !take(item))
            return false;
    }
    return true;
}

// The counted PSTH a block gives its run, if any; false with `problem` set when it is incomplete or
// does not fit the run.
bool CountedOf(const Block& b, KeptRun& run, std::string& problem)
{
    const std::string at = " in the block of line " + IntToText(b.Line);
    int given = 0;
    for (const char* key : CountedKeys)
        given += b.Keys.contains(key) ? 1 : 0;
    // No counted key at all is a valid block; one to four of them is not.
    if (given == 0)
        return true;
    if (given != static_cast<int>(std::size(CountedKeys))) {
        problem = "the counted PSTH needs all of CountedTrials, CountedSeed, CountedRefractoryPeriod, "
                  "CountedBinWidth and CountedSpikes" + at;
        return false;
    }
    KeptCounted c;
    // The find() results are used without a check against end(), which holds only because all five
    // keys were counted above.
    const auto trials = Whole<int>(b.Keys.find("CountedTrials")->second);
    const auto seed = Whole<std::uint32_t>(b.Keys.find("CountedSeed")->second);
    const auto refractory = Whole<double>(b.Keys.find("CountedRefractoryPeriod")->second);
    const auto width = Whole<double>(b.Keys.find("CountedBinWidth")->second);
    if (!trials || !seed || !refractory || !width) {
        problem = "a setting of the counted PSTH is not a number" + at;
        return false;
    }
    c.Trials = *trials;
    c.Seed = *seed;
    c.Refractory = *refractory;
    c.BinWidth = *width;
    // The lambda sets `problem` before it returns false, so the caller only has to pass the
    // failure on. The number of counts is checked inside the loop, so an overlong list stops
    // early.
    const bool counted = EachItem(b.Keys.find("CountedSpikes")->second, [&](std::string_view item) {
        const auto n = Whole<std::int64_t>(item);
        if (!n || c.Counts.size() > static_cast<std::size_t>(MaxCountedBins)) {
            problem = (n ? std::string("too many counts") : "\"" + std::string(item) + "\" is not a count") + at;
            return false;
        }
        c.Counts.push_back(*n);
        return true;
    });
    if (!counted)
        return false;
    // The counts are judged against the duration of the run itself. This is why RunOf calls
    // CountedOf last, when the run already has its parameters and values.
    if (const std::string wrong = KeptCountedProblem(c, run.PsthDuration()); !wrong.empty()) {
        problem = wrong + at;
        return false;
    }
    // Assigned only after every check, so a failure leaves `run` without a counted PSTH.
    run.Counted = std::move(c);
    return true;
}

// The run a complete block describes, or the problem with it.
std::optional<KeptRun> RunOf(const Block& b, std::string& problem)
{
    const std::string at = " in the block of line " + IntToText(b.Line);
    // Must come first: every find() below is dereferenced unchecked and relies on the key being
    // there.
    for (const std::string& key : BlockKeys())
        if (!b.Keys.contains(key)) {
            problem = "\"" + key + "\" is missing" + at;
            return std::nullopt;
        }
    KeptRun run;
    run.Number = b.Number;
    for (const ParameterRange& r : ParameterRanges) {
        const auto v = Whole<double>(b.Keys.find(r.Name)->second);
        if (!v) {
            problem = std::string("\"") + r.Name + "\" is not a number" + at;
            return std::nullopt;
        }
        run.Parameters[r.Id] = *v;
    }
    // Read as int, so "1.0" is refused here although it would pass as a parameter above.
    const auto type = Whole<int>(b.Keys.find("StimulusType")->second);
    const auto inverted = Whole<int>(b.Keys.find("InvertedStimulus")->second);
    const auto first = Whole<int>(b.Keys.find("FirstPoint")->second);
    if (!type || !inverted || !first) {
        problem = "a whole number is expected" + at;
        return std::nullopt;
    }
    run.Parameters.StimulusType = *type;
    run.Parameters.InvertedStimulus = *inverted;
    run.FirstPoint = *first;
    // A value the window could not have kept would half-apply when it is loaded, or reach the
    // pictures and the CSV as an overflow.
    if (const std::string wrong = ParameterSetProblem(run.Parameters); !wrong.empty()) {
        problem = wrong + at;
        return std::nullopt;
    }
    // The limit in the loop is the same for both kinds and only bounds the list; whether the
    // values fit the kind's own points is checked after it.
    const bool read = EachItem(b.Keys.find("Values")->second, [&](std::string_view item) {
        const auto v = Whole<double>(item);
        if (!v || run.Values.size() >= static_cast<std::size_t>(ExperimentPointCount)) {
            problem = (v ? "too many values" : "\"" + std::string(item) + "\" is not a number") + at;
            return false;
        }
        if (!SessionValue(*v)) {
            problem = "the value \"" + std::string(item) + "\" is out of range" + at;
            return false;
        }
        run.Values.push_back(*v);
        return true;
    });
    if (!read)
        return std::nullopt;
    const int points = b.Kind == RunKind::Experiment ? ExperimentPointCount : PSTHPointCount;
    // With 10 points and 4 values the first point may be 0 to 6, as 6 puts the last value on point
    // 9. Subtracting the size, rather than adding it to FirstPoint, cannot overflow however large
    // the number in the file is. More values than points make the right side negative, so every
    // first point is refused.
    if (run.Values.empty() || run.FirstPoint < 0 || run.FirstPoint > points - static_cast<int>(run.Values.size())) {
        problem = "the values do not fit points 0 to " + IntToText(points - 1) + at;
        return std::nullopt;
    }
    if (!CountedOf(b, run, problem))
        return std::nullopt;
    return run;
}

} // namespace

std::string KeptCurvesFileName(const std::string& settingsFileName)
{
    return ChangeFileExt(settingsFileName, ".kept-curves");
}

std::string KeptCurvesText(const KeptCurves& curves)
{
    // The parser skips this line because it starts with '#'. Experiments are written before PSTHs,
    // in the order of Kinds.
    std::string text = "# The curves Virelon keeps for comparison; written by the program.\n";
    for (RunKind kind : Kinds)
        for (const KeptRun& run : curves.Of(kind).Runs()) {
            text.append("\n[").append(KindName(kind)).append(" ").append(IntToText(run.Number)).append("]\n");
            for (const ParameterRange& r : ParameterRanges)
                text.append(r.Name).append("=").append(ExactNumberText(run.Parameters[r.Id])).append("\n");
            text.append("StimulusType=").append(IntToText(run.Parameters.StimulusType)).append("\n");
            text.append("InvertedStimulus=").append(IntToText(run.Parameters.InvertedStimulus)).append("\n");
            text.append("FirstPoint=").append(IntToText(run.FirstPoint)).append("\n");
            text.append("Values=");
            for (std::size_t i = 0; i < run.Values.size(); ++i)
                text.append(i == 0 ? "" : " ").append(ExactNumberText(run.Values[i]));
            text.append("\n");
            // The five keys are written together or not at all, the only two cases CountedOf
            // accepts.
            if (const std::optional<KeptCounted>& c = run.Counted) {
                text.append("CountedTrials=").append(IntToText(c->Trials)).append("\n");
                text.append("CountedSeed=").append(IntToText(c->Seed)).append("\n");
                text.append("CountedRefractoryPeriod=").append(ExactNumberText(c->Refractory)).append("\n");
                text.append("CountedBinWidth=").append(ExactNumberText(c->BinWidth)).append("\n");
                text.append("CountedSpikes=");
                for (std::size_t j = 0; j < c->Counts.size(); ++j)
                    text.append(j == 0 ? "" : " ").append(IntToText(c->Counts[j]));
                text.append("\n");
            }
        }
    return text;
}

std::optional<KeptCurves> ParseKeptCurves(std::string_view text, std::string& problem)
{
    // Blocks are only collected in this loop and checked in the next one, since a block is
    // complete only when the next header or the end of the text is reached. A malformed line is
    // therefore reported before a missing key, even one in an earlier block.
    std::vector<Block> blocks;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        const std::string at = " in line " + IntToText(lineNumber);
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[') {
            const std::size_t space = line.find(' ');
            if (line.back() != ']' || space == std::string_view::npos) {
                problem = "a block must start with [experiment N] or [psth N]" + at;
                return std::nullopt;
            }
            // In "[experiment 3]" the space is at 11 and the size is 14: the kind is the 10
            // characters from 1, the number the 14 - 11 - 2 = 1 character from 12. The length
            // cannot wrap below zero, as the last character is known to be ']' and so lies behind
            // the space. A second space would become part of the number and fail.
            const std::string_view kind = line.substr(1, space - 1);
            const auto number = Whole<int>(line.substr(space + 1, line.size() - space - 2));
            if ((kind != KindName(RunKind::Experiment) && kind != KindName(RunKind::Psth)) || !number) {
                problem = "a block must start with [experiment N] or [psth N]" + at;
                return std::nullopt;
            }
            if (*number < 1 || *number >= KeptRunNumberLimit) {
                problem = "a block's number must be from 1 to " + IntToText(KeptRunNumberLimit - 1) + at;
                return std::nullopt;
            }
            blocks.push_back({kind == KindName(RunKind::Experiment) ? RunKind::Experiment : RunKind::Psth, *number,
                              lineNumber, {}});
            continue;
        }
        const std::size_t equals = line.find('=');
        // A key line before the first header has no block to go to. The check also makes
        // blocks.back() valid below.
        if (blocks.empty() || equals == std::string_view::npos) {
            problem = "a line of a block must be name=value" + at;
            return std::nullopt;
        }
        const std::string key(Trimmed(line.substr(0, equals)));
        if (!Known(blocks.back().Kind, key)) {
            problem = "\"" + key + "\" is not known" + at;
            return std::nullopt;
        }
        // emplace does not replace an existing key but returns false. Unlike IniFile, where the
        // first of duplicate keys counts, a repeated key is an error here.
        if (!blocks.back().Keys.emplace(key, Trimmed(line.substr(equals + 1))).second) {
            problem = "\"" + key + "\" is given twice" + at;
            return std::nullopt;
        }
    }
    KeptCurves curves;
    for (const Block& b : blocks) {
        std::optional<KeptRun> run = RunOf(b, problem);
        if (!run)
            return std::nullopt;
        // Each kind has its own list, so an experiment and a PSTH may carry the same number.
        if (!curves.Of(b.Kind).Restore(std::move(*run))) {
            problem = "more than " + IntToText(KeptRunCapacity) + " curves of a kind, or a number given twice, in line "
                      + IntToText(b.Line);
            return std::nullopt;
        }
    }
    return curves;
}

KeptCurvesRead ReadKeptCurves(const std::string& path)
{
    KeptCurvesRead read;
    // IniFile serves only as a loader here, for its size limit and its error number; the blocks
    // are parsed from Text(), not looked up by key.
    const IniFile file(path);
    if (!file.Exists())
        return read;
    // A folder or a FIFO in its place: said at start, not only when the first keep fails.
    std::error_code ec;
    // IniFile reads such a path as empty, and an empty text parses as "nothing kept". Without this
    // check the path would not be reported as damaged.
    if (!std::filesystem::is_regular_file(path, ec)) {
        read.Damaged = true;
        read.Problem = "it is not a regular file";
        return read;
    }
    // An unreadable file has an empty text too, so this must also be checked before parsing.
    if (file.ReadErrno() != 0) {
        read.Damaged = true;
        read.Problem = std::strerror(file.ReadErrno());
        return read;
    }
    if (auto curves = ParseKeptCurves(file.Text(), read.Problem))
        read.Curves = std::move(*curves);
    else
        read.Damaged = true;
    return read;
}

void WriteKeptCurves(const KeptCurves& curves, const std::string& path)
{
    if (!curves.Empty()) {
        WriteFileAtomically(path, KeptCurvesText(curves));
        return;
    }
    // remove() reports no error for a file that is not there, so writing empty curves twice is
    // fine.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec)
        throw VirelonError("Unable to remove file \"" + path + "\": " + ec.message());
}

std::string DamagedKeptCurvesText(const std::string& path, const std::string& problem)
{
    // The caller has to keep this promise: WriteKeptCurves replaces or removes the file without
    // asking whether it was damaged.
    return "The kept curves file \"" + path + "\" cannot be read: " + problem
           + ". Virelon starts without kept curves, leaves that file as it is and keeps no curves in it "
             "during this session.";
}

} // namespace virelon
