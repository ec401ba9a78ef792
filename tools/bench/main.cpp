// Measures the engine and the app against their budgets. See docs/architecture.md.
#include "app/Screen.h"
#include "bench/AppBench.h"
#include "bench/Measure.h"
#include "bench/Sprites.h"
#include "bench/WindowBench.h"
#include "engine/content/ContentFolder.h"

#include <CLI/CLI.hpp>

#include <iostream>

// Exits with 0 if every budget that was measured is kept, 1 if one is missed and 2 on an
// exception, so that a script can tell a slow app from a broken bench.
int main(int argc, char** argv) try {
    // Taken before the options are parsed, so that the app's part can count from the start of the
    // program.
    const double start = bench::wallMilliseconds();
    bench::AppOptions options;
    std::string part = "all";
    CLI::App cli("Measures Glyphora against its budgets, headless and in a window.",
                 "glyphora-bench");
    cli.add_option("--content", options.contentFolder, "The content folder");
    cli.add_option("--rounds", options.rounds, "Rounds of every screen after the first")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--part", part, "What to measure")
        ->check(CLI::IsMember({"all", "app", "sprites", "window"}));
    // Returns from main by itself on a wrong option or a request for help.
    CLI11_PARSE(cli, argc, argv);
    if (options.contentFolder.empty()) {
        options.contentFolder = engine::defaultContentFolder(app::installedContent);
    }
    options.startMilliseconds = start;

    bool met = true;
    // The app first, so that its peak of memory is its own.
    if (part == "all" || part == "app") {
        // The call stands before "&& met", so that a part still runs and reports after an earlier
        // one has missed its budget.
        met = bench::measureApp(options) && met;
    }
    if (part == "all" || part == "sprites") {
        met = bench::measureSprites(options.contentFolder) && met;
    }
    if (part == "all" || part == "window") {
        met = bench::measureWindow(options.contentFolder) && met;
    }
    std::cout << (met ? "Every budget is kept.\n" : "Some budgets are missed.\n");
    return met ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "glyphora-bench: " << error.what() << '\n';
    return 2;
}
