// A libFuzzer target for what the app reads from disk: scene files and records. tests/fuzz/run.sh
// builds it with clang and runs it; what it finds belongs in the readers' own tests.

#include "engine/content/SceneFile.h"
#include "engine/storage/ValueJson.h"
#include "reward/ToyRoomRecord.h"
#include "services/progress/Progress.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        try {
            engine::parseScene(text, "/nonexistent");
        } catch (const std::exception&) {
            // A scene that is not right is refused with an error that says why.
        }
        return 0;
    }
    std::optional<engine::Value> value = engine::fromJson(text);
    if (!value || !value->isMap()) {
        return 0;
    }
    // As the progress store reads a record, and then the toy room.
    services::Progress progress;
    progress.readFrom(*value);
    engine::Value kept = *value;
    engine::layOver(kept, progress.toValue());
    progress.mend();
    engine::layOver(kept, progress.toValue());
    reward::ToyRoomRecord record((*value).edit("myObj"));
    record.mend();
    record.toysArr();
    record.newNum();
    record.announce(reward::Earned{true});
    engine::toJson(*value);
    engine::toJson(kept);
    return 0;
}
