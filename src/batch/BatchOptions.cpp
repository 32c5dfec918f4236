#include "batch/BatchOptions.h"

#include "model/NumberText.h"

#include "Version.h"

namespace virelon::batch {

namespace {

std::int32_t RangeValue(const std::string& option, const std::string& text)
{
    if (const auto v = ReadInt(text))
        return *v;
    throw UsageError{option + " needs a whole number, not \"" + text + "\""};
}

} // namespace

Options ParseArguments(const std::vector<std::string>& arguments)
{
    Options o;
    std::optional<Command> command;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size())
                throw UsageError{a + " needs a value"};
            return arguments[++i];
        };
        if (!optionsEnd && a.size() > 1 && a[0] == '-') {
            if (a == "--")
                optionsEnd = true;
            else if (a == "--help" || a == "-h")
                return Options{Command::Help, {}, {}, {}, {}};
            else if (a == "--version")
                return Options{Command::Version, {}, {}, {}, {}};
            else if (a == "-o" || a == "--output")
                o.output = value();
            else if (a == "--begin")
                o.begin = RangeValue(a, value());
            else if (a == "--end")
                o.end = RangeValue(a, value());
            else if (a == "--csv")
                o.csv = true;
            else
                throw UsageError{"unknown option " + a};
        } else if (!command) {
            if (a == "psth")
                command = Command::Psth;
            else if (a == "experiment")
                command = Command::Experiment;
            else if (a == "derived")
                command = Command::Derived;
            else
                throw UsageError{"unknown command \"" + a + "\" (psth, experiment or derived)"};
        } else {
            o.files.push_back(a);
        }
    }
    if (!command)
        throw UsageError{"no command given (psth, experiment or derived)"};
    o.command = *command;
    if (o.files.empty())
        throw UsageError{"no parameter file given"};
    if ((o.begin || o.end) && o.command != Command::Experiment)
        throw UsageError{"--begin and --end belong to the experiment command"};
    if (o.csv && o.command == Command::Derived)
        throw UsageError{"--csv belongs to the psth and experiment commands"};
    if (o.output && o.output->empty())
        throw UsageError{"-o needs a value"};
    return o;
}

std::string HelpText()
{
    return "Usage: virelon-batch COMMAND [-o OUT] FILE...\n"
           "Computes what the Virelon window computes for each parameter file (as saved with\n"
           "\"Save neuron parameters\") and prints the numbers. Each file is taken as a window\n"
           "started at the defaults takes it with \"Load neuron parameters\": values outside\n"
           "their track bars' ranges are clamped as there.\n"
           "\n"
           "Commands:\n"
           "  psth FILE...          the PSTH data, as \"Save PSTH data\" writes it\n"
           "  experiment FILE... [--begin B] [--end E]\n"
           "                        the variable-radius experiment: radius, mean spike frequency;\n"
           "                        the mean covers the PSTH points B <= k < E (default: the\n"
           "                        file's range, else 0 to 30)\n"
           "  derived FILE...       the derived values, one name=value line each\n"
           "\n"
           "Options:\n"
           "  --csv                 psth and experiment: CSV with header, as the window's \"CSV\n"
           "                        with header\" saves it (NAME-COMMAND.csv in a folder)\n"
           "  -o OUT                write to the file OUT (replaced whole, never half-written);\n"
           "                        with several files, or when OUT is a folder or ends in\n"
           "                        \"/\", the folder OUT receives one NAME-COMMAND.txt per\n"
           "                        parameter file\n"
           "  --help                show this text\n"
           "  --version             show the version\n"
           "\n"
           "Without -o the results go to standard output; with several files each one follows a\n"
           "line \"==> FILE <==\". A file that fails is reported on standard error in one line and\n"
           "the others go on. Exit status: 0 all files done, 1 some failed, 2 a wrong command line.\n";
}

std::string VersionText() { return std::string("virelon-batch ") + VIRELON_VERSION + "\n"; }

} // namespace virelon::batch
