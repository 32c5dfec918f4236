// Lesson files in the companion: a student's neuron from the lesson and the seed, the answer key
// of a list of seeds, and the class's maps scored anew, against a small hand-made lesson whose
// field is worked out here from its formula.

#include "support/BatchProcess.h"
#include "support/FileTestSupport.h"
#include "support/ParameterFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace virelon::test {
namespace {

// Period 13 at the defaults; each student draws DistanceToSoma and Speed (Parameter #1).
const std::string LessonText = ParameterFileText() + "[Lesson]\nTitle=Map it\nHideReceptiveField=1\nAllowReveal=1\n"
                                                     "RandomSeedAsked=1\nRandomDistanceToSoma=5,30\nRandomSpeed=4,12\n";
// The [Lesson] section has no RandomSeedAsked and no Random range, so the neuron is the one
// ParameterFileText describes for everyone. The tests below use it for seeds that are not needed
// and for maps that name none.
const std::string SameForAllText = ParameterFileText() + "[Lesson]\nTitle=Map it\nHideReceptiveField=1\n";

// The answer key's rows for the lesson above, reviewed by hand: both values within their ranges
// and on their bars' whole steps, the field radius and ON centre as the formula below gives them.
// A change here changes every student's neuron of lessons already handed out.
const std::map<std::uint32_t, std::string> KeyRows = {
    {0, "0,19,10,96,27"},
    {1, "1,15,10,97,29"},
    {42, "42,14,12,117,37"},
    {4294967295u, "4294967295,7,11,108,36"},
};

// Splits the companion's CSV output into cells. A quote switches the quoted state and is itself
// dropped, and a comma inside quotes stays in its cell: 7,"a,b" gives the two cells 7 and a,b. The
// header comes back as row 0, so callers skip it or count it.
std::vector<std::vector<std::string>> CsvRows(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // getline takes off the \n alone, so a line ended by \r\n still has its \r here. It is
        // checked, then removed so that it does not stick to the last cell.
        EXPECT_TRUE(line.ends_with('\r')) << line;
        line.pop_back();
        std::vector<std::string> cells;
        std::string cell;
        bool quoted = false;
        for (char c : line) {
            if (c == '"')
                quoted = !quoted;
            else if (c == ',' && !quoted) {
                cells.push_back(cell);
                cell.clear();
            } else
                cell += c;
        }
        // No comma follows the last cell, so it is added after the loop. A line that ends in a
        // comma thus gets an empty last cell and keeps its number of columns.
        cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// The field's sign at (x, y) from the model's formula: cos(2 pi / (Speed * Period) * path), the
// path from the mark to the soma, inside the field's radius; 0 outside.
int FieldSign(double distanceToSoma, double speed, double period, double fieldRadius, int x, int y)
{
    // A point exactly on the radius still counts as inside, since only r > fieldRadius gives 0.
    // That 0 also ends the callers' walk outwards when no OFF ring comes first.
    const double r = std::hypot(x, y);
    if (r > fieldRadius)
        return 0;
    // The path is the hypotenuse of r and the distance to the soma. For seed 0 (distance 19, Speed
    // 10, period 13) the wavelength is 130, so the sign first turns at a path of 32.5, where r is
    // about 26.4: pixel 26 is ON, pixel 27 is OFF, and the key's centre radius is 27.
    const double w = std::cos(2 * std::numbers::pi / (speed * period) * std::hypot(r, distanceToSoma));
    return w > 0 ? 1 : w < 0 ? -1 : 0;
}

// Each test gets a fresh folder with one lesson that draws a neuron per seed, one that does not,
// and a plain parameter file. Run passes that folder along, which is why the arguments and the
// expected messages use bare file names.
class LessonCommands : public ::testing::Test {
protected:
    TempFolder folder;
    void SetUp() override
    {
        WriteFile(folder.File("lab.vlesson"), LessonText);
        WriteFile(folder.File("same.vlesson"), SameForAllText);
        WriteFile(folder.File("good.txt"), ParameterFileText());
    }
    BatchRun Run(const std::vector<std::string>& arguments) const { return RunBatch(arguments, folder.Path()); }
};

TEST_F(LessonCommands, TheAnswerKeyListsEachSeedsNeuron)
{
    // The seeds are joined in the map's ascending order, 0,1,42,4294967295, and the expected rows
    // are built from the same walk, so the rows must come in the order asked. The last seed is the
    // largest that 32 bits hold.
    std::string seeds;
    for (const auto& [seed, row] : KeyRows)
        seeds += (seeds.empty() ? "" : ",") + std::to_string(seed);
    const BatchRun run = Run({"neurons", "lab.vlesson", "--seeds", seeds});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::string expected = "Seed,DistanceToSoma,Speed,RadiusOfReceptiveField,TrueCentreRadius,SeedsWithThisNeuron\r\n";
    for (const auto& [seed, row] : KeyRows)
        expected += row + ",1\r\n";
    EXPECT_EQ(run.out, expected);

    // Each row's ON centre as the formula gives it: the pixels from the centre on whose sign is ON.
    for (const auto& row : CsvRows(run.out)) {
        if (row[0] == "Seed")
            continue;
        SCOPED_TRACE(row[0]);
        // Counts pixels along the x axis until the sign is no longer ON, so the result is the
        // first pixel outside the centre. This checks the hand-kept key rows against the formula
        // as well as against the companion's output.
        int centre = 0;
        while (FieldSign(std::stod(row[1]), std::stod(row[2]), 13, std::stod(row[3]), centre, 0) > 0)
            ++centre;
        EXPECT_EQ(std::to_string(centre), row[4]);
    }
}

TEST_F(LessonCommands, TheAnswerKeyCountsTheSeedsThatShareANeuron)
{
    // Two values of Speed and one of the distance: ten seeds make at most two neurons.
    WriteFile(folder.File("narrow.vlesson"), ParameterFileText() + "[Lesson]\nTitle=Narrow\nRandomSeedAsked=1\n"
                                                                   "RandomDistanceToSoma=18,18\nRandomSpeed=10,11\n");
    // The list mixes a range and a single seed: 1 to 9 and then 1 again make ten seeds, so eleven
    // rows with the header. A repeated seed is listed again, not merged.
    const BatchRun run = Run({"neurons", "narrow.vlesson", "--seeds", "1-9,1"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = CsvRows(run.out);
    ASSERT_EQ(rows.size(), 11u);
    // The distance can only be 18 in this lesson, so Speed alone tells the neurons apart, and
    // counting the rows per Speed gives the expected last column. The repeated seed 1 counts twice
    // here.
    std::map<std::string, int> speeds;
    for (std::size_t i = 1; i < rows.size(); ++i)
        ++speeds[rows[i][2]];
    // Both speeds must turn up among the ten seeds. With a single speed every row would say 10,
    // and the check below could not tell a count per neuron from a count of all rows.
    ASSERT_EQ(speeds.size(), 2u) << run.out;
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i][5], std::to_string(speeds[rows[i][2]])) << rows[i][0];
    EXPECT_EQ(rows[1], rows[10]); // seed 1 twice: the same row

    // Both ends of a range belong to it: 0-29 is thirty seeds, plus the header.
    const BatchRun wide = Run({"neurons", "lab.vlesson", "--seeds", "0-29"});
    ASSERT_EQ(wide.status, 0) << wide.err;
    EXPECT_EQ(CsvRows(wide.out).size(), 31u);
}

TEST_F(LessonCommands, ASeededPsthIsThatOfAParameterFileWithTheDrawnValues)
{
    for (const auto& [seed, row] : KeyRows) {
        SCOPED_TRACE(seed);
        // The key's rows carry no line end, so one is added for CsvRows. Cell 1 is then the
        // distance and cell 2 the Speed, which a parameter file calls Parameter1: 14 and 12 for
        // seed 42.
        std::vector<std::string> cells = CsvRows(row + "\r\n")[0];
        WriteFile(folder.File("drawn.txt"), ParameterFileText({{"DistanceToSoma", cells[1]}, {"Parameter1", cells[2]}}));
        for (const char* command : {"psth", "derived", "experiment"}) {
            SCOPED_TRACE(command);
            const BatchRun lesson = Run({command, "--seed", std::to_string(seed), "lab.vlesson"});
            const BatchRun plain = Run({command, "drawn.txt"});
            ASSERT_EQ(lesson.status, 0) << lesson.err;
            EXPECT_EQ(lesson.out, plain.out);
        }
    }
    // A lesson that gives everyone the same neuron is its parameter file.
    EXPECT_EQ(Run({"psth", "same.vlesson"}).out, Run({"psth", "good.txt"}).out);
}

TEST_F(LessonCommands, ASeedThatIsNeededOrUnusedIsSaidInOneLine)
{
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    };
    // Status 2 marks a command line that cannot be run, and its message points to --help. Status 1
    // marks a file that failed or was refused, and status 0 comes with a warning at most. --see is
    // ambiguous because it begins two options, while --seed is accepted although --seeds begins
    // with it.
    const Case cases[] = {
        {{"psth", "lab.vlesson", "good.txt"}, 1,
         "virelon-batch: lab.vlesson: the lesson gives each student a neuron of their own: --seed N names the "
         "student's seed\n"},
        {{"derived", "--seed", "3", "good.txt"}, 0, "virelon-batch: good.txt: warning: --seed is left unused: this is no lesson file\n"},
        {{"derived", "--seed=3", "same.vlesson"}, 0,
         "virelon-batch: same.vlesson: warning: --seed is left unused: the lesson gives every student the same neuron\n"},
        {{"psth", "--seed", "4294967296", "lab.vlesson"}, 2,
         "virelon-batch: --seed needs a whole number from 0 to 4294967295, not \"4294967296\" (see virelon-batch --help)\n"},
        {{"psth", "--seed", "-1", "lab.vlesson"}, 2,
         "virelon-batch: --seed needs a whole number from 0 to 4294967295, not \"-1\" (see virelon-batch --help)\n"},
        {{"maps", "--seed", "1", "lab.vlesson", "a.map"}, 2,
         "virelon-batch: --seed belongs to the psth, experiment, derived, analyse, spikes, profile, map and frequency commands (see virelon-batch --help)\n"},
        {{"neurons", "lab.vlesson"}, 2, "virelon-batch: neurons needs --seeds (see virelon-batch --help)\n"},
        {{"neurons", "--seeds", "1"}, 2, "virelon-batch: no lesson file given (see virelon-batch --help)\n"},
        {{"neurons", "--seeds", "1", "lab.vlesson", "same.vlesson"}, 2,
         "virelon-batch: neurons takes one lesson file, not 2 (see virelon-batch --help)\n"},
        {{"neurons", "--seeds", "9-3", "lab.vlesson"}, 2,
         "virelon-batch: --seeds 9-3: the range's end comes before its beginning (see virelon-batch --help)\n"},
        {{"neurons", "--seeds", "1,,2", "lab.vlesson"}, 2,
         "virelon-batch: --seeds needs a whole number from 0 to 4294967295, not \"\" (see virelon-batch --help)\n"},
        {{"neurons", "--seeds", "0-4294967295", "lab.vlesson"}, 2,
         "virelon-batch: --seeds lists more than 100000 seeds (see virelon-batch --help)\n"},
        {{"neurons", "--see", "1", "lab.vlesson"}, 2,
         "virelon-batch: ambiguous option --see (--seed, --seeds) (see virelon-batch --help)\n"},
        {{"neurons", "--seeds", "1-30", "same.vlesson"}, 1,
         "virelon-batch: same.vlesson: the lesson gives every student the same neuron: it asks for no seed or draws no "
         "parameter\n"},
        {{"neurons", "--seeds", "1", "good.txt"}, 1,
         "virelon-batch: good.txt: \"good.txt\" is no lesson: it has no [Lesson] section.\n"},
        {{"maps", "lab.vlesson"}, 2, "virelon-batch: no map file given (see virelon-batch --help)\n"},
        {{"maps", "gone.vlesson", "a.map", "b.map"}, 1,
         "virelon-batch: gone.vlesson: Unable to read file \"gone.vlesson\": No such file or directory\n"},
        {{"maps", "lab.vlesson", "a.map", "-o", "lab.vlesson"}, 1,
         "virelon-batch: lab.vlesson: refused: its result would replace the parameter file lab.vlesson\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const BatchRun run = Run(c.arguments);
        EXPECT_EQ(run.status, c.status);
        // Standard error is compared whole, so a second message or a changed word fails the case.
        EXPECT_EQ(run.err, c.err);
    }
    // The file that needs no seed goes on.
    EXPECT_EQ(Run({"psth", "lab.vlesson", "good.txt"}).out, "==> good.txt <==\r\n" + Run({"psth", "good.txt"}).out);
}

// Maps of seed 0 (DistanceToSoma 19, Speed 10: ON out to 26, OFF to the field's edge at 96).
struct MapCase {
    // In each case either row or err is filled, never both: an empty row tells the loop below to
    // expect the error line instead.
    const char* file;
    std::string text;
    std::string row; // the table's row, or "" when the map is refused
    std::string err; // the one line on standard error for a refused map
};

const std::string Head = "Virelon receptive-field map\nLesson=Map it\n";
// For seed 0, three probes lie in the ON centre, three in the OFF ring, and (200, 0) lies outside
// the field, where neither ON nor OFF is right. (-20, 15) is 25 from the centre, just inside the
// ON radius.
const std::vector<std::pair<int, int>> Probes{{0, 0}, {10, -5}, {50, 0}, {0, -60}, {30, 30}, {200, 0}, {-20, 15}};

TEST_F(LessonCommands, MapsAreScoredAnewFromTheLessonsNeuron)
{
    // Every probe marked ON, then every probe marked OFF: the field's sign from its formula decides.
    int onRight = 0, offRight = 0;
    std::string onMarks, offMarks;
    for (const auto& [x, y] : Probes) {
        const int sign = FieldSign(19, 10, 13, 96, x, y);
        onRight += sign > 0;
        offRight += sign < 0;
        onMarks += "ON " + std::to_string(x) + " " + std::to_string(y) + "\n";
        offMarks += "OFF " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    // Pins the spread of the probes, so that a changed probe or formula cannot quietly leave one
    // of the two signs untested.
    ASSERT_EQ(onRight, 3);
    ASSERT_EQ(offRight, 3);
    const std::string honest = Head + "Name=Bo\nSeed=0\nON 0 0 right\nON 50 0 wrong\nOFF 50 0 right\nRevealed=1\nRight=2\n"
                                      "Made=3\nTrueCentreRadius=27\nMarkedCentreRadius=50\n";
    // The same map with one verdict and the total changed by hand. The expected row still says 2
    // right, as the score is worked out from the marks, and the last column names both lines that
    // differ.
    std::string edited = honest;
    edited.replace(edited.find("ON 50 0 wrong"), 13, "ON 50 0 right");
    edited.replace(edited.find("Right=2"), 7, "Right=3");
    // In other seed.map, ON at 28 is right only for seed 1, whose centre reaches 29; seed 0's ends
    // at 27, so the map's own seed must pick the neuron. far.map uses the ends of a 32-bit int,
    // which are still a mark, while huge.map goes beyond them and is refused. The first entry must
    // stay on.map, since the end of the test reads its text back through cases[0].
    const MapCase cases[] = {
        {"on.map", Head + "Name=Ann\nSeed=0\n" + onMarks, "on.map,Ann,0,7," + std::to_string(onRight) + ",27,200,0,none", ""},
        {"off.map", Head + "Seed=0\n" + offMarks, "off.map,,0,7," + std::to_string(offRight) + ",27,0,0,none", ""},
        {"honest.map", honest, "honest.map,Bo,0,3,2,27,50,1,agree", ""},
        {"edited.map", edited, "edited.map,Bo,0,3,2,27,50,1,differ: ON 50 0 right (is wrong); Right=3 (is 2)", ""},
        {"other seed.map", Head + "Seed=1\nON 28 0\n", "other seed.map,,1,1,1,29,28,0,none", ""},
        {"crlf.map", "Virelon receptive-field map\r\nLesson=Map it\r\nSeed=0\r\nON 0 0\r\n", "crlf.map,,0,1,1,27,0,0,none", ""},
        {"another.map", "Virelon receptive-field map\nLesson=Another lesson\nSeed=0\nON 0 0\n", "",
         "another.map: a map of another lesson: \"Another lesson\", not \"Map it\""},
        {"noseed.map", Head + "ON 0 0\n", "",
         "noseed.map: the map names no seed, and the lesson gives each student a neuron of their own"},
        {"badseed.map", Head + "Seed=-4\nON 0 0\n", "",
         "badseed.map: \"badseed.map\" is a damaged map: line 3 \"Seed=-4\" holds no seed from 0 to 4294967295"},
        {"badmark.map", Head + "Seed=0\nON 0 north\n", "",
         "badmark.map: \"badmark.map\" is a damaged map: line 4 \"ON 0 north\" is not a mark (ON or OFF, x, y and, after the "
         "reveal, right or wrong)"},
        {"cut.map", Head + "Seed=0\nON 0 0 right\nRevealed=1\nRight=1\n", "",
         "cut.map: \"cut.map\" is a damaged map: line 7 is missing: the score's Made="},
        {"unjudged.map", Head + "Seed=0\nON 0 0\nRevealed=1\nRight=1\nMade=1\nTrueCentreRadius=27\nMarkedCentreRadius=0\n", "",
         "unjudged.map: \"unjudged.map\" is a damaged map: line 5 says the field was revealed, but the marks are not judged "
         "right or wrong"},
        {"mixed.map", Head + "Seed=0\nON 0 0 right\nON 1 1\n", "",
         "mixed.map: \"mixed.map\" is a damaged map: line 5 \"ON 1 1\" is not judged unlike the marks before it"},
        {"tail.map", Head + "Seed=0\nON 0 0\nRemember the slides\n", "",
         "tail.map: \"tail.map\" is a damaged map: line 5 \"Remember the slides\" is no line of a map here"},
        {"notes.map", "Remember the slides\n", "",
         "notes.map: \"notes.map\" is no map of a lesson: it does not begin with \"Virelon receptive-field map\""},
        {"huge.map", Head + "Seed=0\nON 99999999999 0\n", "",
         "huge.map: \"huge.map\" is a damaged map: line 4 \"ON 99999999999 0\" is not a mark (ON or OFF, x, y and, after "
         "the reveal, right or wrong)"},
        {"far.map", Head + "Seed=0\nOFF 2147483647 -2147483648\n", "far.map,,0,1,0,27,0,0,none", ""},
        {"missing.map", "", "", "missing.map: Unable to read file \"missing.map\": No such file or directory"},
    };
    std::vector<std::string> arguments{"maps", "lab.vlesson"};
    std::string table = "File,Name,Seed,Made,Right,TrueCentreRadius,MarkedCentreRadius,Revealed,OwnScoreLines\r\n";
    std::string err;
    for (const MapCase& c : cases) {
        // missing.map is named on the command line but never written, which gives the case of a
        // file that cannot be read.
        if (std::string(c.file) != "missing.map")
            WriteFile(folder.File(c.file), c.text);
        arguments.push_back(c.file);
        // The table and the errors are gathered in the order of the arguments, so refused maps
        // must drop out without disturbing the rows around them.
        if (!c.row.empty())
            table += c.row + "\r\n";
        else
            err += "virelon-batch: " + c.err + "\n";
    }
    // One worker and four must print the same bytes in the same order. The status is 1 in both
    // runs because some maps are refused, although the others are scored.
    for (const char* jobs : {"1", "4"}) {
        SCOPED_TRACE(jobs);
        std::vector<std::string> withJobs = arguments;
        withJobs.push_back(std::string("-j") + jobs);
        const BatchRun run = Run(withJobs);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, table);
        EXPECT_EQ(run.err, err);
    }
    // Into a file, or a folder's maps.csv; never over the lesson or a map.
    EXPECT_EQ(Run({"maps", "lab.vlesson", "on.map", "-o", "class/"}).status, 0);
    // The header and the one map's row.
    EXPECT_EQ(CsvRows(ReadFile(folder.File("class/maps.csv"))).size(), 2u);
    const BatchRun over = Run({"maps", "lab.vlesson", "on.map", "-o", "on.map"});
    EXPECT_EQ(over.status, 1);
    EXPECT_EQ(over.err, "virelon-batch: on.map: refused: its result would replace the parameter file on.map\n");
    // A refusal has to come before anything is written: the map still holds its own text.
    EXPECT_EQ(ReadFile(folder.File("on.map")), cases[0].text);
}

TEST_F(LessonCommands, AMapOfALessonWithoutSeedsNamesNone)
{
    // Without a Seed line the map is accepted here and its Seed cell stays empty, whereas the
    // seeded lesson refuses such a map. Naming a seed is what gets b.map refused.
    WriteFile(folder.File("a.map"), Head + "ON 0 0\n");
    WriteFile(folder.File("b.map"), Head + "Seed=3\nON 0 0\n");
    const BatchRun run = Run({"maps", "same.vlesson", "a.map", "b.map"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "File,Name,Seed,Made,Right,TrueCentreRadius,MarkedCentreRadius,Revealed,OwnScoreLines\r\n"
                       "a.map,,,1,1,31,0,0,none\r\n");
    EXPECT_EQ(run.err, "virelon-batch: b.map: the map names the seed 3, but the lesson gives every student the same neuron\n");
}

TEST_F(LessonCommands, TheAnalysisAsATableHasARowPerFileWithEveryMeasure)
{
    WriteFile(folder.File("near.txt"), ParameterFileText({{"DistanceToSoma", "10"}}));
    WriteFile(folder.File("speed0.txt"), ParameterFileText({{"Parameter1", "0"}}));
    // The failing file stands in the middle on purpose: it leaves no row, so near.txt, the third
    // file named, is row 2 of the table.
    const BatchRun table = Run({"analyse", "--csv", "good.txt", "speed0.txt", "near.txt"});
    EXPECT_EQ(table.status, 1);
    const auto rows = CsvRows(table.out);
    ASSERT_EQ(rows.size(), 3u);
    // The columns are the names of analyse's lines, each value its text there.
    for (const auto& [row, file] : {std::pair{1, "good.txt"}, std::pair{2, "near.txt"}}) {
        SCOPED_TRACE(file);
        const BatchRun lines = Run({"analyse", file});
        std::vector<std::string> header{"File"}, values{file};
        std::istringstream in(lines.out);
        for (std::string line; std::getline(in, line);) {
            // Splits at the first =, so a value that holds another one stays whole. Names and
            // values are gathered in the order of the printed lines, which fixes the order of the
            // columns too.
            header.push_back(line.substr(0, line.find('=')));
            values.push_back(line.substr(line.find('=') + 1));
        }
        EXPECT_EQ(rows[0], header);
        EXPECT_EQ(rows[static_cast<std::size_t>(row)], values);
    }
    // Searched for rather than compared whole, because analyse may also write warnings for the
    // files that succeed.
    EXPECT_NE(table.err.find("virelon-batch: speed0.txt: Floating point division by zero"), std::string::npos) << table.err;
    EXPECT_EQ(Run({"analyse", "--csv", "good.txt", "-o", "out/"}).status, 0);
    EXPECT_TRUE(ReadFile(folder.File("out/analyse.csv")).starts_with("File,PreferredRadius,"));
}

} // namespace
} // namespace virelon::test
