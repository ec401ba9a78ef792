#include "app/Application.h"
#include "engine/Runtime.h"
#include "engine/content/ContentFolder.h"
#include "engine/host/WindowHost.h"
#include "engine/storage/Files.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

// A home that cannot be written is no reason not to play: the progress then lives until the app
// ends, and nothing is written anywhere else.
void chooseDataFolder(engine::Runtime::Options& options) {
    std::string reason;
    try {
        if (options.dataFolder.empty()) {
            options.dataFolder = engine::WindowHost::defaultDataFolder("glyphora");
        }
        engine::checkWritable(options.dataFolder);
        return;
    } catch (const std::system_error& error) {
        reason = options.dataFolder + " cannot be written: " + error.code().message();
    } catch (const std::exception& error) {
        reason = error.what();
    }
    std::cerr << "glyphora: progress will not be kept, because " << reason << '\n';
    options.keepRecords = false;
}

void play(bool windowed, engine::Runtime::Options options) {
    if (options.contentFolder.empty()) {
        options.contentFolder = engine::defaultContentFolder();
    }
    chooseDataFolder(options);
    engine::WindowHost host({.title = "Glyphora", .windowed = windowed});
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
