/*
 * Runs the seeded monkey as one GoogleTest case, 2000 inputs from seed 1 unless two environment
 * variables say otherwise, and prints the inputs and restarts it came to.
 */
#include "journeys/Monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// `make monkey` sets these for a long run.
long fromEnvironment(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atol(value) : otherwise;
}

void runMonkey(std::uint64_t seed, long inputs) {
    drive::Driver::Options options;
    // The host and the monkey share the seed, so one number is enough to repeat a run.
    options.host.seed = seed;
    drive::Driver app(options);
    support::ShellPlayer::markCoursesCompleted(3);
    journeys::Monkey monkey(app, seed);
    monkey.play(inputs);
    std::cout << "monkey " << seed << ": " << monkey.inputsGiven() << " inputs, "
              << monkey.restarts() << " restarts\n";
}

TEST(MonkeyTest, LeavesEveryScreenWorkingAndTheCourseMenuWithinReach) {
    const auto seed = static_cast<std::uint64_t>(fromEnvironment("GLYPHORA_MONKEY_SEED", 1));
    runMonkey(seed, fromEnvironment("GLYPHORA_MONKEY_INPUTS", 2000));
}

} // namespace
