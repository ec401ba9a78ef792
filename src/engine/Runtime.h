#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>

namespace engine {

class Host;
class Renderer;
class Stage;

// The whole engine, for one run of an app. Make it after its host and before the app, and let them
// go in the opposite order.
class Runtime {
public:
    struct Options {
        std::string contentFolder;
        std::string dataFolder;
        // The part of the stage that the app lays out; a wider window shows more around it.
        Rect stageArea;
        // Whether records are written to the data folder, or only live in memory.
        bool keepRecords = true;
    };

    // Throws if the content folder holds no content, or the stage area is empty.
    Runtime(Host& host, const Options& options);
    ~Runtime();

    // Everything of a tick but its drawing.
    void tick();
    // Waits until every record flushed so far is on disk, or has failed and been reported: what an
    // app that ends must do first.
    void settle();

    Stage& stage();
    Renderer& renderer();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace engine
