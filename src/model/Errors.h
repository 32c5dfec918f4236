#pragma once
// The one exception type of the program. Its text is what the default error report shows, so
// the factories below carry the exact wording users see. A text made from a pattern keeps the
// pattern and its values, so the window can show it in the user's language; the companion and the
// files take the English text.

#include "model/Translatable.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace virelon {

class VirelonError : public std::runtime_error {
public:
    // A text shown as it is.
    explicit VirelonError(const std::string& text) : std::runtime_error(text) {}
    explicit VirelonError(const char* text) : std::runtime_error(text) {}
    // A text of the "Errors" context (marked with QT_TRANSLATE_NOOP where it is written) and the
    // values that stand for its "%1", "%2", ...: names, numbers and the system's reasons.
    VirelonError(const char* pattern, std::vector<std::string> values)
        : std::runtime_error(Filled(pattern, values)), pattern_(pattern), values_(std::move(values))
    {
    }
    // Null for a text shown as it is.
    const char* Pattern() const { return pattern_; }
    const std::vector<std::string>& Values() const { return values_; }

private:
    const char* pattern_ = nullptr;
    std::vector<std::string> values_;
};

inline VirelonError DivisionByZeroError()
{
    return VirelonError(QT_TRANSLATE_NOOP("Errors", "Floating point division by zero"), {});
}
inline VirelonError InvalidOperationError()
{
    return VirelonError(QT_TRANSLATE_NOOP("Errors", "Invalid floating point operation"), {});
}
inline VirelonError InvalidFloatError(std::string_view text)
{
    return VirelonError(QT_TRANSLATE_NOOP("Errors", "\"%1\" is an invalid float"), {std::string(text)});
}
inline VirelonError InvalidIntegerError(std::string_view text)
{
    return VirelonError(QT_TRANSLATE_NOOP("Errors", "\"%1\" is an invalid integer"), {std::string(text)});
}
inline VirelonError UnableToCreateFileError(std::string_view name, std::string_view reason)
{
    return VirelonError(QT_TRANSLATE_NOOP("Errors", "Unable to create file \"%1\": %2"),
                        {std::string(name), std::string(reason)});
}

inline VirelonError UnableToReadFileError(std::string_view name, std::string_view reason)
{
    return VirelonError(QT_TRANSLATE_NOOP("Errors", "Unable to read file \"%1\": %2"),
                        {std::string(name), std::string(reason)});
}
inline VirelonError NotAParameterFileError(std::string_view name)
{
    return VirelonError(QT_TRANSLATE_NOOP("Errors", "\"%1\" holds no neuron parameters; nothing was loaded."),
                        {std::string(name)});
}
// Shown once at start when the settings file exists but cannot be read; not thrown.
inline VirelonError UnreadableSettingsNotice(std::string_view name, std::string_view reason)
{
    return VirelonError(QT_TRANSLATE_NOOP("Errors", "The settings file \"%1\" cannot be read: %2. Virelon starts with "
                                                    "its default settings and leaves that file as it is."),
                        {std::string(name), std::string(reason)});
}

} // namespace virelon
