/*
 * Sets up one driver from the command line, then answers standard input line by line until it
 * ends. An exception that gets out of main's body ends the program with status 1.
 */
#include "drive/Driver.h"
#include "drive/Protocol.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) try {
    drive::Driver::Options options;
    // Starts from the defaults, so they stand without --size. "640x480" is split into 640 and 480.
    std::pair size{options.width, options.height};
    CLI::App cli("Glyphora without a window, worked from standard input. See docs/drive.md.");
    cli.add_option("--data-dir", options.dataFolder, "Where records are kept (default: nowhere)");
    cli.add_option("--content", options.contentFolder, "The content folder");
    cli.add_option("--seed", options.host.seed, "The seed of the random source");
    cli.add_option("--now", options.host.startSeconds, "The date, in seconds since 1970");
    cli.add_option("--size", size, "The screen in pixels, as WxH")
        ->delimiter('x')
        ->check(CLI::Range(1, 8192));
    CLI11_PARSE(cli, argc, argv);
    std::tie(options.width, options.height) = size;

    drive::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        // endl flushes, so a program at the other end of a pipe gets each answer at once.
        std::cout << drive::answer(driver, line) << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "glyphora-drive: " << error.what() << '\n';
    return 1;
}
