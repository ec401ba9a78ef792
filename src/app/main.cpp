#include "app/Application.h"
#include "app/Screen.h"
#include "engine/Runtime.h"
#include "engine/content/ContentFolder.h"
#include "engine/host/WindowHost.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

void play(bool windowed, engine::Runtime::Options options) {
    if (options.contentFolder.empty()) {
        options.contentFolder = engine::defaultContentFolder(app::installedContent);
    }
    if (options.dataFolder.empty()) {
        options.dataFolder = engine::WindowHost::defaultDataFolder("glyphora");
    }
    options.stageArea = app::stageArea;
    engine::WindowHost host({.title = "Glyphora",
                             .windowed = windowed,
                             .width = app::pictureWidth,
                             .height = app::pictureHeight});
    engine::Runtime runtime(host, options);
    [[maybe_unused]] app::Application application;
    host.run(runtime);
}

} // namespace

int main(int argc, char** argv) try {
    bool windowed = false;
    engine::Runtime::Options options;

    CLI::App commandLine("Glyphora teaches young children to read Chinese characters.", "glyphora");
    commandLine.add_flag("--windowed", windowed, "Open a resizable window, not the full screen");
    commandLine.add_option("--data-dir", options.dataFolder, "Where the child's progress is kept")
        ->type_name("DIR");
    commandLine.add_option("--content", options.contentFolder, "The built content")
        ->check(CLI::ExistingDirectory.description(""))
        ->type_name("DIR");
    CLI11_PARSE(commandLine, argc, argv);

    play(windowed, options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "glyphora: " << error.what() << '\n';
    return EXIT_FAILURE;
}
