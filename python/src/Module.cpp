// virelon._core: the neuron of the Qt-free core for Python. Each Simulation is one model; its
// computations run without the interpreter's lock, one at a time per Simulation, so threads that
// each drive their own neuron compute at once.

#include "Simulation.h"

#include "model/Errors.h"
#include "model/NumberText.h"
#include "model/ParameterRanges.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cctype>
#include <chrono>
#include <mutex>

namespace py = pybind11;
using namespace virelon;
using virelon::python::Simulation;

namespace {

// The model's names as Python spells them: DistanceToSoma -> distance_to_soma, StimulusXOffset ->
// stimulus_x_offset, PSTHbegin -> psth_begin.
std::string PythonName(std::string_view name)
{
    // Both tests answer false beyond the end, so lower(i + 1) may be asked at the last letter. The
    // cast is needed because isupper and islower are undefined for a negative char.
    auto upper = [&](std::size_t i) { return i < name.size() && std::isupper(static_cast<unsigned char>(name[i])); };
    auto lower = [&](std::size_t i) { return i < name.size() && std::islower(static_cast<unsigned char>(name[i])); };
    std::string out;
    bool capitalsFromStart = true; // every letter so far a capital: an abbreviation opens the name
    for (std::size_t i = 0; i < name.size(); ++i) {
        // In PSTHbegin the letters before `b` are all capitals and i is 4, so `b` gets the
        // underscore. In DistanceToSoma `i` also follows capitals alone, but at i = 1: one opening
        // capital is no abbreviation. In StimulusXOffset `X` follows a small letter, and `O`
        // follows a capital and precedes a small letter, so both start words.
        if (i > 0) {
            // A word starts at a capital after a small letter, at the last capital of a run
            // within the name, and after an abbreviation that opens it.
            const bool wordStarts = upper(i) ? lower(i - 1) || (upper(i - 1) && lower(i + 1) && !capitalsFromStart)
                                             : i >= 2 && capitalsFromStart;
            if (wordStarts)
                out += '_';
        }
        // Updated after the decision above, which needs to know about the letters before this one.
        // A digit is no capital and ends the opening run too.
        capitalsFromStart = capitalsFromStart && upper(i);
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    }
    return out;
}

// A copy as a NumPy array (std::copy: an empty vector's data may be null).
template <typename T>
py::array_t<T> Array(const std::vector<T>& values)
{
    // Allocates a Python object, so the interpreter's lock must be held: callers convert what
    // Locked has returned, not inside it.
    py::array_t<T> a(static_cast<py::ssize_t>(values.size()));
    std::copy(values.begin(), values.end(), a.mutable_data());
    return a;
}

py::array_t<double> Picture(const std::vector<double>& values)
{
    // Rows first, so Python indexes it [y, x] and the values are taken row by row. The copy does
    // not check the length: `values` must hold no more than ImageHeight * ImageWidth numbers.
    py::array_t<double> a({ImageHeight, ImageWidth});
    std::copy(values.begin(), values.end(), a.mutable_data());
    return a;
}

// A parameter set in types that pybind11 converts by itself, on its way to the tuple that Python
// gets.
struct Values {
    std::vector<double> Parameters; // the table's order
    int StimulusType, InvertedStimulus;
};

Values ToValues(const ParameterSet& s)
{
    return {std::vector<double>(s.Values.begin(), s.Values.end()), s.StimulusType, s.InvertedStimulus};
}

ParameterSet FromValues(const std::vector<double>& parameters, int stimulusType, int inverted)
{
    // Checked before the copy below, which would otherwise write past the end of s.Values or leave
    // some of them unset.
    if (parameters.size() != static_cast<std::size_t>(ParamCount))
        throw std::invalid_argument("expected " + std::to_string(ParamCount) + " parameter values");
    ParameterSet s;
    std::copy(parameters.begin(), parameters.end(), s.Values.begin());
    // The condition is the negation of what is allowed, so NaN, for which every comparison is
    // false, is refused as well. For a whole-number parameter 3.0 passes and 2.5 does not.
    // Parameters without an IntValue are taken as they are. pybind11 turns the invalid_argument
    // into a ValueError.
    for (const ParameterRange& r : ParameterRanges)
        if (r.IntValue && !(s[r.Id] >= INT32_MIN && s[r.Id] <= INT32_MAX && s[r.Id] == std::floor(s[r.Id])))
            throw std::invalid_argument(PythonName(r.Name) + " must be a whole number of 32 bits");
    s.StimulusType = stimulusType;
    s.InvertedStimulus = inverted;
    return s;
}

py::tuple ValuesTuple(const ParameterSet& s)
{
    // The tuple has the order of the arguments of "set", so what "requested" or "settled" returns
    // can be passed back.
    const Values v = ToValues(s);
    return py::make_tuple(v.Parameters, v.StimulusType, v.InvertedStimulus);
}

std::optional<std::int32_t> Point(std::optional<long long> p, const char* name)
{
    // No value stays no value. The argument is a long long so that 2147483648 arrives here and is
    // refused by name instead of being narrowed.
    if (!p)
        return {};
    if (*p < INT32_MIN || *p > INT32_MAX)
        throw std::invalid_argument(std::string(name) + " must be a whole number of 32 bits");
    return static_cast<std::int32_t>(*p);
}

py::dict CurveDict(const virelon::python::Curve& c)
{
    // The keys shared by "experiment" and "analyse"; a key added here appears in both. Needs the
    // interpreter's lock, as Array does.
    py::dict d;
    d["radius"] = Array(c.Radius);
    d["response"] = Array(c.Response);
    d["begin"] = c.Begin;
    d["end"] = c.End;
    d["radii_missed"] = c.RadiiMissed;
    return d;
}

py::dict ProbesDict(const virelon::python::Probes& p)
{
    py::dict d;
    d["x"] = Array(p.X);
    d["y"] = Array(p.Y);
    // The key says response, the field Mean; Python code depends on the key.
    d["response"] = Array(p.Mean);
    d["begin"] = p.Begin;
    d["end"] = p.End;
    d["steps_missed"] = p.StepsMissed;
    d["spontaneous_activity"] = p.Spontaneous;
    d["measures"] = p.Measures;
    d["crossings"] = Array(p.Crossings);
    return d;
}

spikes::TrialSettings Trials(int trials, long long seed, double refractory)
{
    // The seed comes in signed and wide, so that -1 is refused here and does not wrap to
    // 4294967295, the largest 32-bit seed. The number of trials and the refractory time are passed
    // on unchecked.
    if (seed < 0 || seed > 4294967295LL)
        throw std::invalid_argument("the seed must be a whole number from 0 to 4294967295");
    return {trials, static_cast<std::uint32_t>(seed), refractory};
}

// One neuron and the lock that lets one call at a time compute on it.
struct Neuron {
    Simulation sim;
    // Makes a Neuron neither copyable nor movable, so it is created in place behind a unique_ptr.
    // The mutex is not recursive: `f` must not call Locked on the same neuron.
    std::mutex mutex;

    // Runs `f` on the simulation without the interpreter's lock.
    template <typename F>
    auto Locked(F f)
    {
        // The order matters. On leaving, the mutex is freed first and the interpreter's lock taken
        // back after it, so no thread waits for the interpreter while holding the mutex. The other
        // way round, a thread holding the interpreter and waiting for the mutex would deadlock
        // with the one that computes. `f` must not touch Python objects. Its result is returned by
        // value, made while the mutex is still held; an exception frees both in the same order.
        py::gil_scoped_release release;
        std::lock_guard lock(mutex);
        return f(sim);
    }
};

} // namespace

PYBIND11_MODULE(_core, m)
{
    m.doc() = "The neuron of Virelon's Qt-free core; use the virelon package, which wraps it.";

    // Static, so that the translator below, a lambda without captures, can use it for as long as
    // the module lives.
    static py::exception<VirelonError> error(m, "VirelonError", PyExc_RuntimeError);
    // Only VirelonError is caught here. Any other exception leaves the translator again, and
    // pybind11 hands it to the next one, which is how invalid_argument still becomes a ValueError.
    py::register_exception_translator([](std::exception_ptr p) {
        try {
            if (p)
                std::rethrow_exception(p);
        } catch (const VirelonError& e) {
            error(e.what());
        }
    });

    m.attr("IMAGE_WIDTH") = ImageWidth;
    m.attr("IMAGE_HEIGHT") = ImageHeight;
    m.attr("PSTH_POINT_COUNT") = PSTHPointCount;

    m.def("number_text", [](double value) { return FloatToText(value); },
          "A number as the program writes it: up to 15 significant digits, '.' as the separator.");
    m.def("parameters", [] {
        py::list rows;
        for (const ParameterRange& r : ParameterRanges) {
            py::dict d;
            d["name"] = PythonName(r.Name);
            d["model_name"] = r.Name;
            d["caption"] = r.Caption;
            d["unit"] = r.Unit;
            d["default"] = r.Default;
            // True for just those parameters for which FromValues demands a whole number.
            d["integer"] = r.IntValue != nullptr;
            d["scale"] = r.Scale;
            d["bar_min"] = r.Min;
            d["bar_max"] = r.Max;
            d["range"] = RangeText(r);
            d["description"] = Description(r);
            rows.append(d);
        }
        return rows;
    });

    // The baseline of the benchmark bench/python/psth_overhead.py: the same computations as
    // Simulation.set then psth from Python, as a loop in C++. Returns the seconds of all of them.
    m.def("_seconds_in_cpp", [](const std::vector<std::vector<double>>& sets, int stimulusType, int repeats) {
        // Converted and checked before the clock starts and while the interpreter's lock is still
        // held; the loop then works on C++ values alone.
        std::vector<ParameterSet> values;
        for (const auto& s : sets)
            values.push_back(FromValues(s, stimulusType, 0));
        py::gil_scoped_release release;
        // Local to this call, so it needs no mutex; constructed before the clock is read, so its
        // first computation is not timed.
        Simulation sim;
        const auto start = std::chrono::steady_clock::now();
        double sink = 0;
        for (int r = 0; r < repeats; ++r)
            for (const ParameterSet& v : values) {
                sim.Set(v);
                // One point of each PSTH is summed and returned beside the seconds, so that the
                // results are used and the work cannot be optimised away. Three sets with 10
                // repeats make 30 computations.
                sink += sim.Psth()[100];
            }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        return std::make_pair(elapsed.count(), sink);
    });

    py::class_<Neuron>(m, "Simulation")
        // A new neuron computes the defaults once: without the interpreter's lock, too.
        .def(py::init([] {
            // The mutex is not needed yet: no other thread can know the neuron before it is
            // returned.
            py::gil_scoped_release release;
            return std::make_unique<Neuron>();
        }))
        .def("load_file", [](Neuron& n, const std::string& path) { n.Locked([&](Simulation& s) { s.LoadFile(path); }); })
        .def("load_lesson",
             [](Neuron& n, const std::string& path, std::optional<long long> seed) {
                 // The same limits as in Trials, checked before any lock changes hands. None is
                 // passed on as an empty seed, not as 0.
                 if (seed && (*seed < 0 || *seed > 4294967295LL))
                     throw std::invalid_argument("the seed must be a whole number from 0 to 4294967295");
                 std::optional<std::uint32_t> s;
                 if (seed)
                     s = static_cast<std::uint32_t>(*seed);
                 n.Locked([&](Simulation& sim) { sim.LoadLesson(path, s); });
             },
             py::arg("path"), py::arg("seed") = py::none())
        .def("set",
             [](Neuron& n, const std::vector<double>& parameters, int stimulusType, int inverted) {
                 // Converted first: if a value is refused, the simulation has not been touched.
                 const ParameterSet values = FromValues(parameters, stimulusType, inverted);
                 n.Locked([&](Simulation& s) { s.Set(values); });
             })
        .def("requested", [](Neuron& n) { return ValuesTuple(n.Locked([](Simulation& s) { return s.Requested(); })); })
        .def("settled", [](Neuron& n) { return ValuesTuple(n.Locked([](Simulation& s) { return s.Settled(); })); })
        .def("covers", [](Neuron& n) { return n.Locked([](Simulation& s) { return s.StimulusCoversField(); }); })
        .def("psth", [](Neuron& n) { return Array(n.Locked([](Simulation& s) { return s.Psth(); })); })
        .def("derived", [](Neuron& n) { return n.Locked([](Simulation& s) { return s.Derived(); }); })
        .def("field_weights", [](Neuron& n) { return Picture(n.Locked([](Simulation& s) { return s.FieldWeights(); })); })
        .def("stimulus_mask", [](Neuron& n) { return Picture(n.Locked([](Simulation& s) { return s.StimulusMask(); })); })
        .def("probe",
             [](Neuron& n, const std::string& kindName, double size, std::optional<double> step, double angle,
                std::optional<double> from, std::optional<double> to, int steps, std::optional<long long> begin,
                std::optional<long long> end) {
                 // Any name other than "profile" and "map" selects the frequency kind.
                 const exp::Kind kind = kindName == "profile" ? exp::Kind::Profile
                                        : kindName == "map"   ? exp::Kind::Map
                                                              : exp::Kind::Frequency;
                 // The defaults of the kind fill in for step, from and to when Python passes None;
                 // size, angle and steps always replace them.
                 exp::Settings s = exp::DefaultSettings(kind);
                 s.Size = size;
                 s.Step = step.value_or(s.Step);
                 s.Angle = angle;
                 if (from)
                     s.From = from;
                 if (to)
                     s.To = to;
                 s.Steps = steps;
                 const auto b = Point(begin, "begin"), e = Point(end, "end");
                 return ProbesDict(n.Locked([&](Simulation& sim) { return sim.Probe(kind, s, b, e); }));
             })
        .def("spikes",
             [](Neuron& n, int trials, long long seed, double refractory) {
                 // The trains are drawn under the neuron's lock; the list is built from them
                 // afterwards, with the interpreter's lock held again.
                 const spikes::SpikeTrains t =
                     n.Locked([&](Simulation& s) { return s.Spikes(Trials(trials, seed, refractory)); });
                 py::list out;
                 for (int i = 0; i < t.TrialCount(); ++i) {
                     // A view into the storage of `t`, copied because Array takes a vector. The
                     // arrays differ in length from trial to trial, hence a list and not one
                     // matrix.
                     const std::span<const double> spikes = t.Trial(i);
                     out.append(Array(std::vector<double>(spikes.begin(), spikes.end())));
                 }
                 return out;
             })
        .def("counted_psth",
             [](Neuron& n, int trials, long long seed, double refractory, double width) {
                 const spikes::CountedPsth c = n.Locked(
                     [&](Simulation& s) { return s.CountedPsth(Trials(trials, seed, refractory), width); });
                 // The edges are computed per bin by the counted PSTH, so they are gathered here
                 // into two arrays with one entry per bin.
                 std::vector<double> start, end;
                 for (int j = 0; j < c.BinCount(); ++j) {
                     start.push_back(c.BinStart(j));
                     end.push_back(c.BinEnd(j));
                 }
                 py::dict d;
                 d["bin_start"] = Array(start);
                 d["bin_end"] = Array(end);
                 d["spikes"] = Array(c.Counts);
                 d["frequency"] = Array(c.Frequency);
                 d["rate"] = Array(c.Rate);
                 d["trials"] = c.Trials;
                 return d;
             })
        .def("experiment",
             [](Neuron& n, std::optional<long long> begin, std::optional<long long> end) {
                 // Both points are checked before the locks change hands; None leaves the choice
                 // to the simulation.
                 const auto b = Point(begin, "begin"), e = Point(end, "end");
                 return CurveDict(n.Locked([&](Simulation& s) { return s.Experiment(b, e); }));
             },
             py::arg("begin") = py::none(), py::arg("end") = py::none())
        .def("analyse",
             [](Neuron& n, std::optional<long long> begin, std::optional<long long> end) {
                 const auto b = Point(begin, "begin"), e = Point(end, "end");
                 const virelon::python::Analysis a = n.Locked([&](Simulation& s) { return s.Analyse(b, e); });
                 // The curve's keys as "experiment" returns them, with the analysis added to the
                 // same dict.
                 py::dict d = CurveDict(a.Swept);
                 d["values"] = a.Values;
                 d["texts"] = a.Texts;
                 d["hint"] = a.Hint;
                 return d;
             },
             py::arg("begin") = py::none(), py::arg("end") = py::none());
}
