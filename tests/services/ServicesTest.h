#pragma once

#include "services/Services.h"
#include "support/EngineTest.h"

namespace support {

// The engine on a small library, in which every sound lasts one second. "reel" is a clip of 20
// frames with the label "middle" on frame 10; "pop" and "boing" play, and sound an effect of their
// own name on frame 3, and stop on frame 10.
class ServicesTest : public EngineTest {
protected:
    ServicesTest();

    // A new run on the same data folder.
    void restartEngine();
    void writeClip(const std::string& file, const std::string& fields) const;
    // Counts its calls in `_calls`.
    engine::Callback count() {
        return [this] { ++_calls; };
    }

    int _calls = 0;
};

} // namespace support
