#pragma once

#include "app/App.h"

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace silk::test
{

/// Runs the program's entry point with these arguments (without the program name); returns the exit code
/// and, when asked, what it wrote to stderr.
inline int RunMain(std::vector<std::string> args, std::string* errText = nullptr)
{
    args.insert(args.begin(), "silkhold");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    std::stringstream captured;
    std::streambuf* old = std::cerr.rdbuf(captured.rdbuf());
    const int code = silk::app::Main(static_cast<int>(argv.size()), argv.data());
    std::cerr.rdbuf(old);
    if (errText) *errText = captured.str();
    return code;
}

} // namespace silk::test
