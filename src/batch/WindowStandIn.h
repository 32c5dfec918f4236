#pragma once
// What the window does with the values of a parameter file before and while it computes, for a
// program without a window. Loading a file clamps the values read, then hands each one to its
// track bar: a value inside the bar's range stays exact; one outside is clamped to the bar's end
// when the bar's position moves, and stays as it is when the bar stood there already. The range
// of PSTH points follows its bars whenever they move. The field build reads Distance to soma, Speed and Period back from their
// edits, which show them in the number text. The stand-in keeps one bar per parameter, starting
// where a window started at the defaults leaves them, so the same file gives the same numbers.

#include "model/Model.h"
#include "model/ParameterRanges.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace virelon {

class WindowStandIn {
public:
    // A window after its start with no settings file: the defaults, computed once.
    WindowStandIn();

    Model& model() { return *m_; }

    // "Load neuron parameters": reads the file (`begin` and `end`, when given, stand in for the
    // file's range of PSTH points), clamps, settles the bars and runs the PSTH chain. Returns
    // whether the stimulus covers the field. Throws VirelonError with the window's text.
    bool Load(const std::string& path, std::optional<std::int32_t> begin = {}, std::optional<std::int32_t> end = {});

    // "Run experiment". Returns how many radii found no field point under the stimulus. Throws
    // VirelonError with the window's text, also for a range of points that has no mean.
    int RunSweep();

    struct Bar {
        int Min = 0, Max = 0, Position = 0;
        // Clamps like the window's bar; true when the position changed.
        bool SetPosition(int position);
        void SetMin(int min);
        void SetMax(int max);
    };

private:
    Bar& BarOf(Param p) { return bars_[static_cast<int>(p)]; }
    // The start-up step and the end of a load: clamp, settle the bars, run the PSTH chain.
    bool ApplyState();
    // The bar takes the value's position; when the position moves, the value follows the bar,
    // unless `keepInsideRange` and the value lies inside the bar's range.
    void Settle(Param p, bool keepInsideRange);
    void SetBarPosition(Param p, int position, bool keepValue = false);
    bool CalculatePsth();
    // Whether a PSTH computation would build the field the last one built, as the running sums
    // of a sweep need.
    bool FieldAsBuilt() const;

    std::unique_ptr<Model> m_ = std::make_unique<Model>();
    std::optional<FieldKey> builtField_;
    std::array<Bar, ParamCount> bars_{};
};

} // namespace virelon
