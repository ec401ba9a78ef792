/*
 * Base of the reward tests: it earns courses, enters the room, and reads sounds and the saved
 * record.
 */
#pragma once

#include "engine/storage/Records.h"
#include "support/AppTest.h"
#include "support/RewardPlayer.h"

namespace reward {

class RewardTest : public support::AppTest {
protected:
    // Enters the room with the first courses earned.
    void enterWith(unsigned courses) {
        markCoursesCompleted(courses);
        player.enter();
    }
    // Locked items carry a filter, so having one counts as grey.
    bool isGrey(const std::string& path) { return !app.node(path).filters().empty(); }
    std::vector<std::string> soundsOfTap(const std::string& path) {
        // Earlier sounds are thrown away, so that only those of the tap are returned.
        app.takeSounds();
        app.tap(path);
        return app.takeSounds();
    }
    static engine::Value& stored() { return engine::record("ToysGameI").edit("myObj"); }

    support::RewardPlayer player{app};
};

} // namespace reward
