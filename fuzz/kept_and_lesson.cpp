// The kept-curves file (with the counted PSTHs of kept PSTHs) and the lesson section: any text is
// taken whole or refused whole. What is taken writes back to a text that reads as the same again, every kept value applies to a model
// without an error, and a lesson's draw stays inside its ranges for any seed.

#include "model/Errors.h"
#include "model/KeptRuns.h"
#include "persistence/IniFile.h"
#include "persistence/KeptCurvesFile.h"
#include "persistence/Lesson.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzCheck.h"

using namespace virelon;

namespace {

void Check(bool ok, const char* what) { fuzz::Check(ok, "kept and lesson", what); }

// Inside this function the bare name means the function itself, which hides the writer of the same
// name in virelon; the writer is therefore called as virelon::KeptCurvesText.
void KeptCurvesText(std::string_view text)
{
    std::string problem;
    const auto curves = ParseKeptCurves(text, problem);
    if (!curves) {
        Check(!problem.empty(), "a refused file says nothing of why");
        return;
    }
    const std::string written = virelon::KeptCurvesText(*curves);
    std::string again;
    const auto reread = ParseKeptCurves(written, again);
    Check(reread.has_value(), "a file the program writes is refused");
    // The texts are compared from the first written one on: the input itself may be spelled
    // otherwise than the program writes it.
    Check(reread && virelon::KeptCurvesText(*reread) == written, "a written file does not read back the same");
    static auto model = std::make_unique<Model>();
    // The keeps go into a copy, so that the runs of `curves` stay unchanged while the loop walks
    // them.
    KeptCurves more = *curves;
    for (RunKind kind : {RunKind::Experiment, RunKind::Psth})
        for (const KeptRun& run : curves->Of(kind).Runs()) {
            Check(UnkeepableReason(run.Parameters, run.Values).empty(), "a taken run could not have been kept");
            Check(!run.Counted || (kind == RunKind::Psth && KeptCountedProblem(*run.Counted, run.PsthDuration()).empty()),
                  "a taken counted PSTH does not fit its run");
            // No exception is caught here: one thrown while a taken run is applied or clamped ends
            // the fuzz run.
            ApplyParameterSet(*model, run.Parameters);
            ClampValuesReadFromFile(*model);
            more.Of(kind).Keep(run.Parameters, run.FirstPoint, run.Values, run.Counted);
        }
    Check(ParseKeptCurves(virelon::KeptCurvesText(more), again).has_value(), "a file after more keeps is refused");
}

void LessonText(std::string_view text, std::uint32_t seed)
{
    IniFile ini = IniFile::FromText("fuzz.vlesson", text);
    Lesson lesson;
    try {
        lesson = LessonOf(ini);
    } catch (const VirelonError&) {
        return;
    }
    WriteLessonSection(ini, lesson);
    const IniFile written = IniFile::FromText("fuzz.vlesson", ini.Text());
    try {
        // Check aborts and does not throw, so the catch below is reached only when LessonOf
        // refuses the text.
        Check(LessonOf(written) == lesson, "a lesson written back reads as another");
    } catch (const VirelonError&) {
        Check(false, "a lesson written back is refused");
    }
    static auto model = std::make_unique<Model>();
    DrawRandomNeuron(*model, lesson, seed);
    for (const LessonRange& r : lesson.RandomRanges) {
        // `Value` is a pointer to a member of Model; unique_ptr has no ->* of its own, hence the
        // get().
        const double v = model.get()->*RangeOf(r.Id).Value;
        Check(std::isfinite(v) && v >= r.Low && v <= r.High, "a drawn value lies outside its range");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Byte 0 picks the target by its lowest bit (odd: lesson, even: kept curves), bytes 1 to 4 are
    // the seed, and the text, which may be empty, starts at byte 5.
    if (size < 5)
        return 0;
    std::uint32_t seed = 0;
    // Copied bytewise, as data + 1 need not be aligned for a 32-bit read.
    std::memcpy(&seed, data + 1, sizeof seed);
    const std::string_view text(reinterpret_cast<const char*>(data + 5), size - 5);
    if (data[0] & 1)
        LessonText(text, seed);
    else
        KeptCurvesText(text);
    return 0;
}
