/*
 * Reads the command line, settles which folders to use, and runs the app in a window until it
 * ends. The options are filled in by the parser, then completed by play and chooseDataFolder, and
 * must be final before the Runtime is made from them. A failure that reaches main is printed as
 * one line and gives a failing exit code.
 */
#include "app/Application.h"
#include "app/Identity.h"
#include "app/Screen.h"
#include "engine/Runtime.h"
#include "engine/content/ContentFolder.h"
#include "engine/host/WindowHost.h"
#include "engine/storage/Files.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string_view>

namespace {

// A home that cannot be written is no reason not to play: the progress then lives until the app
// ends, and nothing is written anywhere else.
void chooseDataFolder(engine::Runtime::Options& options) {
    std::string reason;
    try {
        // An empty name means that --data-dir was not given. Finding the default may throw too,
        // and is then handled like a folder that cannot be written.
        if (options.dataFolder.empty()) {
            options.dataFolder = engine::WindowHost::defaultDataFolder("glyphora");
        }
        engine::checkWritable(options.dataFolder);
        return;
    } catch (const std::system_error& error) {
        // This handler comes first because a system_error is also a std::exception; here the
        // folder's name is added to the system's reason.
        reason = options.dataFolder + " cannot be written: " + error.code().message();
    } catch (const std::exception& error) {
        reason = error.what();
    }
    std::cerr << "glyphora: progress will not be kept, because " << reason << '\n';
    // Reached after a failure, since the successful path has already returned.
    options.keepRecords = false;
}

void play(bool windowed, engine::Runtime::Options options) {
    if (options.contentFolder.empty()) {
        options.contentFolder = engine::defaultContentFolder(app::installedContent);
    }
    chooseDataFolder(options);
    options.stageArea = app::stageArea;
    // The host, the runtime and the application are made in this order because each needs the one
    // before. They are destroyed in reverse when play returns or throws.
    engine::WindowHost host({.title = "Glyphora",
                             .className = "glyphora",
                             .icon = std::string(app::icon),
                             .windowed = windowed,
                             .width = app::pictureWidth,
                             .height = app::pictureHeight});
    engine::Runtime runtime(host, options);
    // Making it starts the app, and it has to stay alive while the host runs, although nothing
    // here calls it.
    [[maybe_unused]] app::Application application;
    host.run(runtime);
}

// The manual page is made from these, with help2man.
constexpr std::string_view description =
    "Glyphora teaches children of about four to read Chinese characters through stories: a\n"
    "picture book read aloud, a classroom that shows each character's sound and strokes, and a\n"
    "game. It opens full screen; everything in it is spoken, and it is played by touch, mouse or\n"
    "keys.";
constexpr std::string_view footer = R"(Keys:
  arrows         move the red focus glow
  Enter          works the button with the glow
  Escape         back: in a course, asks before it leaves; elsewhere, asks whether to quit

Environment:
  GLYPHORA_REPORT_URL    where a crash report is posted, by http or https
  GLYPHORA_REPORT_EMAIL  the recipient named in each crash report
  With neither set, nothing leaves the computer.

Files:
  ~/.local/share/glyphora/  the child's progress, or $XDG_DATA_HOME/glyphora/ where that is set)";

std::string versionText() {
    // Starting from a std::string makes each + join text; two plain literals could not be added.
    return "glyphora " + std::string(app::version) +
           "\nCopyright (C) 2026 the Glyphora developers"
           "\nLicense GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>."
           "\nThis is free software: you are free to change and redistribute it."
           "\nThere is NO WARRANTY, to the extent permitted by law.";
}

} // namespace

// The try covers the whole body, so errors from setting up the parser are caught as well. The
// window and the engine are already gone when the handler prints.
int main(int argc, char** argv) try {
    bool windowed = false;
    engine::Runtime::Options options;

    CLI::App commandLine(std::string(description), "glyphora");
    commandLine.footer(std::string(footer));
    commandLine.set_version_flag("--version", versionText(), "Print the version and exit");
    commandLine.add_flag("--windowed", windowed, "Open a resizable window, not the full screen");
    // Without the option the string stays empty, which play and chooseDataFolder take as a request
    // for the default.
    commandLine.add_option("--data-dir", options.dataFolder, "Where the child's progress is kept")
        ->type_name("DIR");
    commandLine.add_option("--content", options.contentFolder, "The built content")
        ->check(CLI::ExistingDirectory.description(""))
        ->type_name("DIR");
    // Returns from main by itself on a bad argument, and also after --help or --version, so no
    // window opens then.
    CLI11_PARSE(commandLine, argc, argv);

    play(windowed, options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "glyphora: " << error.what() << '\n';
    return EXIT_FAILURE;
}
