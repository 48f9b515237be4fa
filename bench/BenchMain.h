#pragma once
// The run of a benchmark program's cases, before it prints its own table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>

#include "win32/DiagnosticLog.h"

namespace bench {

// Runs the cases the command line asks for with the diagnostic log silenced (the markers of
// unbuilt steps would bury the table), then leaves a blank line before the table.
inline void runBenchmarks(int& argc, char** argv)
{
    tessarel::diag::setSink([](std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n");
}

} // namespace bench
