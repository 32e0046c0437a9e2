#pragma once

#include "app/Options.h"

#include <iosfwd>

namespace silk::app
{

/// Exit codes of silkhold.
enum ExitCode
{
    EXIT_OK = 0,
    EXIT_RUN_FAILED = 1,
    EXIT_BAD_ARGUMENTS = 2,
    EXIT_CONTENT_ERROR = 3,
};

/// Runs the game with parsed options; messages go to `err`. Returns the exit code.
int Run(const Options& options, std::ostream& err);
/// The whole program: parses the command line, then runs.
int Main(int argc, char** argv);

} // namespace silk::app
