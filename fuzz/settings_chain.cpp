// Settings text -> the values as read at start -> the clamping of the parameter table -> the whole
// computation (receptive field, stimulus, delay order, PSTH). Nothing may crash, hang or be
// undefined; the program's own errors ("Floating point division by zero", ...) are fine.

#include "model/Errors.h"
#include "model/ParameterRanges.h"
#include "persistence/Settings.h"
#include "simulation/Chain.h"

#include <cstdint>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

using namespace virelon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The text goes through a file in memory, read by the same code as the settings file.
    static const int fd = ::memfd_create("virelon-settings", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        return 0;

    static auto model = std::make_unique<Model>();
    Model& m = *model;
    const Model defaults{};
    // Only the persisted values and the flags matter; the planes are overwritten by each build.
    m.RadiusOfReceptiveField = defaults.RadiusOfReceptiveField;
    m.DelayOrderValid = 0;
    ReadSettings(m, path);
    ClampValuesReadFromFile(m);
    try {
        sim::RunChain(m);
    } catch (const VirelonError&) {
    }
    return 0;
}
