#pragma once
// The window for a program without one: the model and its thirteen bars as plain structs, going
// through the same steps as the window's controls (model/Settle.h, simulation/Sweep.h), so that
// the same file gives the same numbers. The stand-in starts where a window started at the
// defaults stands.

#include "model/Model.h"
#include "model/Settle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace virelon {

class WindowStandIn : private LoadedStateSteps {
public:
    // A window after its start with no settings file: the defaults, computed once.
    WindowStandIn();

    // Back where the constructor left it, for the next file: every value and bar as after the
    // start, without computing the defaults again and without fresh planes. The planes are kept
    // as the last file left them: every step writes a plane before it reads it, and the field
    // planes' record of what they hold (FieldPlanesHeld) is kept with them, so the next file
    // gives the bits a fresh stand-in would give.
    void Restart();
    // After a computation that stopped half-way: the field planes' record is no longer trusted,
    // so the next build checks them.
    void ForgetFieldPlanes();

    Model& model() { return *m_; }
    const ParameterBars& bars() const { return bars_; }

    // "Load neuron parameters": reads the file (`begin` and `end`, when given, stand in for the
    // file's range of PSTH points), then applies it as the window does. `read`, when given, goes
    // between the two, as "Open lesson" draws the student's neuron there. Returns whether the
    // stimulus covers the field. Throws VirelonError with the window's text.
    bool Load(const std::string& path, std::optional<std::int32_t> begin = {}, std::optional<std::int32_t> end = {},
              const std::function<void(Model&)>& read = {});
    // The second half of Load for values put into the model() as a file would leave them (after
    // Restart): applied as the window applies a loaded file.
    bool Apply(std::optional<std::int32_t> begin = {}, std::optional<std::int32_t> end = {});

    // Before an experiment: a range whose end stands below its begin is exchanged, as "Run
    // experiment" does.
    void ExchangeReversedRange();

    // "Run experiment". Returns how many radii found no field point under the stimulus. Throws
    // VirelonError with the window's text, also for a range of points that has no mean.
    int RunSweep();

private:
    // The window's radio buttons and check box have no stand-in: they only show the model.
    void ShowStimulusType() override {}
    void ShowInverted() override {}
    bool ComputePsth() override;
    // The PSTH computation; returns whether the stimulus covers the field.
    bool CalculatePsth();

    std::unique_ptr<Model> m_ = std::make_unique<Model>();
    PlainBars bars_{*m_};
    // The values and bars after the start; the saved model's planes are empty.
    std::unique_ptr<Model> started_;
    PlainBars startedBars_{bars_};
    std::optional<FieldKey> builtField_;
    bool covered_ = false;
};

} // namespace virelon
