#pragma once
// The run of a benchmark program's cases, before it prints its own table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>

#include "win32/DiagnosticLog.h"

namespace bench {

// What every benchmark program does first: silence the diagnostic log (the markers of unbuilt
// steps would bury the table).
inline void start()
{
    tessarel::diag::setSink([](std::string_view) {});
}

// Runs the cases the command line asks for, after start(), then leaves a blank line before the
// table.
inline void runBenchmarks(int& argc, char** argv)
{
    start();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n");
}

} // namespace bench
