/*
 * Sets up the library that the service tests run on, and starts the engine on it. The files are
 * written first, so that the engine finds them when it starts.
 */
#include "ServicesTest.h"

#include "engine/storage/ValueJson.h"

namespace support {

ServicesTest::ServicesTest() {
    engine::Value library;
    for (const char* sound : {"one", "two", "ReadCourseMainBgSound"}) {
        library.edit(sound).set("sound", "second.opus");
    }
    for (const char* clip : {"reel", "$_sideFrameMc", "$_loading_MC", "$_StopWatchShow"}) {
        library.edit(clip).set("clip", "reel.scene");
    }
    write("library.json", engine::toJson(library));
    writeClip("reel.scene", R"("frames":20,"labels":{"null_Frame":1,"middle":10})");
    restartEngine();
}

void ServicesTest::restartEngine() {
    // The old runtime is destroyed before the new one is built, so references into it, such as the
    // stage, end here.
    _runtime.emplace(_host, engine::Runtime::Options{_folder, _folder / "data", {0, 0, 1024, 768}});
}

void ServicesTest::writeClip(const std::string& file, const std::string& fields) const {
    std::filesystem::create_directories((_folder / file).parent_path());
    // `fields` goes in as raw JSON members, without outer braces or a leading comma.
    write(file, R"({"format":1,"root":0,"defs":[{"type":"clip",)" + fields + "}]}");
}

} // namespace support
