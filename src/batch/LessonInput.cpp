#include "batch/LessonInput.h"

#include "batch/WindowStandIn.h"
#include "model/Errors.h"

namespace virelon::batch {

bool LoadLessonNeuron(WindowStandIn& window, const std::string& path, const Lesson& lesson,
                      std::optional<std::uint32_t> seed, std::optional<std::int32_t> begin,
                      std::optional<std::int32_t> end)
{
    if (!DrawsNeuron(lesson))
        return window.Load(path, begin, end);
    // Tests presence, not value, so seed 0 counts as given; throwing before Load leaves the
    // window's model untouched.
    if (!seed)
        throw VirelonError("the lesson gives each student a neuron of their own: --seed N names the student's seed");
    // The draw runs after the file's values are read and before they are applied, so the PSTH is
    // computed from the drawn neuron.
    return window.Load(path, begin, end, [&](Model& m) { DrawRandomNeuron(m, lesson, *seed); });
}

bool LoadInput(WindowStandIn& window, const std::string& file, const Options& o, std::vector<std::string>& warnings)
{
    // The spikes' trials take the seed whatever the file.
    const bool seedUsedElsewhere = o.command == Command::Spikes;
    if (!IsLessonFile(file)) {
        if (o.seed && !seedUsedElsewhere)
            warnings.push_back("--seed is left unused: this is no lesson file");
        return window.Load(file, o.begin, o.end);
    }
    const Lesson lesson = ReadLesson(file);
    // Only a warning: the load below goes on and ignores the seed.
    if (o.seed && !DrawsNeuron(lesson) && !seedUsedElsewhere)
        warnings.push_back("--seed is left unused: the lesson gives every student the same neuron");
    return LoadLessonNeuron(window, file, lesson, o.seed, o.begin, o.end);
}

} // namespace virelon::batch
