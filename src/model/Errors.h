#pragma once
// The one exception type of the program. Its text is what the default error report shows, so
// the factories below carry the exact wording users see.

#include <stdexcept>
#include <string>
#include <string_view>

namespace virelon {

class VirelonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline VirelonError DivisionByZeroError() { return VirelonError("Floating point division by zero"); }
inline VirelonError InvalidOperationError() { return VirelonError("Invalid floating point operation"); }
inline VirelonError InvalidFloatError(std::string_view text)
{
    return VirelonError("\"" + std::string(text) + "\" is an invalid float");
}
inline VirelonError InvalidIntegerError(std::string_view text)
{
    return VirelonError("\"" + std::string(text) + "\" is an invalid integer");
}
inline VirelonError UnableToCreateFileError(std::string_view name, std::string_view reason)
{
    return VirelonError("Unable to create file \"" + std::string(name) + "\": " + std::string(reason));
}

inline VirelonError UnableToReadFileError(std::string_view name, std::string_view reason)
{
    return VirelonError("Unable to read file \"" + std::string(name) + "\": " + std::string(reason));
}
inline VirelonError NotAParameterFileError(std::string_view name)
{
    return VirelonError("\"" + std::string(name) + "\" holds no neuron parameters; nothing was loaded.");
}
// Shown once at start when the settings file exists but cannot be read.
inline std::string UnreadableSettingsText(std::string_view name, std::string_view reason)
{
    return "The settings file \"" + std::string(name) + "\" cannot be read: " + std::string(reason)
           + ". Virelon starts with its default settings and leaves that file as it is.";
}

} // namespace virelon
