// virelon-batch: the window's numbers for parameter files, on the command line.

#include "batch/BatchOptions.h"
#include "batch/BatchRun.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace virelon::batch;
    std::ios::sync_with_stdio(false);
    try {
        const Options options = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
        if (options.command == Command::Help) {
            std::cout << HelpText();
            return 0;
        }
        if (options.command == Command::Version) {
            std::cout << VersionText();
            return 0;
        }
        return Run(options, std::cout, std::cerr);
    } catch (const UsageError& e) {
        std::cerr << "virelon-batch: " << e.text << " (see virelon-batch --help)\n";
        return 2;
    }
}
