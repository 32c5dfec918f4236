// virelon-batch: the window's numbers for parameter files, on the command line.

#include "batch/BatchOptions.h"
#include "batch/BatchRun.h"
#include "batch/Report.h"
#include "batch/StandardOutput.h"
#include "persistence/AtomicFile.h"

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Ends the program as the signal would, without the half-written temporary file of an -o result.
extern "C" void EndOnSignal(int signal)
{
    virelon::RemovePendingTemporaryFile();
    // The handler was reset to the default on entry, and the signal waits until it returns.
    ::raise(signal);
}

void EndCleanlyOnSignals()
{
    for (int s : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        // A signal ignored by whoever started us (nohup) stays ignored.
        if (::sigaction(s, nullptr, &action) == 0 && action.sa_handler == SIG_IGN)
            continue;
        action = {};
        action.sa_handler = EndOnSignal;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        ::sigaction(s, &action, nullptr);
    }
}

} // namespace

int main(int argc, char** argv)
{
    using namespace virelon::batch;
    StandardOutput out = StandardOutput::Claim();
    EndCleanlyOnSignals();
    std::ios::sync_with_stdio(false);
    int status = 0;
    try {
        const Options options = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
        if (options.command == Command::Help)
            out.Write(HelpText());
        else if (options.command == Command::Version)
            out.Write(VersionText());
        else
            status = Run(options, out, std::cerr);
    } catch (const UsageError& e) {
        ReportLine(std::cerr, e.text + " (see virelon-batch --help)");
        return 2;
    }
    if (!out.Close()) {
        ReportLine(std::cerr, "cannot write to standard output: " + out.Reason());
        return 1;
    }
    return status;
}
