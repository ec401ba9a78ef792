/*
 * Times a tick together with its drawing while sprites move over a large still picture, then
 * checks that a tick without movement draws nothing. The art comes from three scenes of the
 * content folder: the largest picture becomes the backdrop, and small ones are dealt out in turn
 * to the sprites. One lambda moves and times them. It runs twice on the same nodes, first upright
 * for the verdict and then turned and scaled for a printed comparison.
 */
#include "bench/Sprites.h"

#include "app/Screen.h"
#include "bench/Measure.h"
#include "drive/TempFolder.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/content/Library.h"
#include "engine/display/Leaves.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/Renderer.h"

#include <fmt/core.h>

#include <algorithm>

namespace bench {

namespace {

constexpr int width = 1364;
constexpr int height = 768;
constexpr int spriteCount = 30;
constexpr int ticks = 500;
// Milliseconds for one tick and its drawing. The "2 ms" in the reports is written out separately,
// so change both together.
constexpr double budget = 2;

// Walks the tree depth first. Art is gathered, a clip is entered through its tracks, and other
// kinds are passed over. Art that several tracks share is listed once for each of them.
void collectArt(const engine::DefinitionPtr& definition, std::vector<engine::DefinitionPtr>& art) {
    if (std::holds_alternative<engine::ArtDefinition>(definition->value)) {
        art.push_back(definition);
    } else if (const auto* clip = std::get_if<engine::ClipDefinition>(&definition->value)) {
        for (const engine::Track& track : clip->tracks) {
            collectArt(track.child, art);
        }
    }
}

// Throws std::bad_variant_access for a definition that is not art, so pass it only what collectArt
// gathered.
const engine::Rect& boundsOf(const engine::DefinitionPtr& art) {
    return std::get<engine::ArtDefinition>(art->value).bounds;
}

struct Sprite {
    engine::NodePtr node;
    engine::Point velocity;
};

} // namespace

bool measureSprites(const std::string& contentFolder) {
    const drive::TempFolder data;
    engine::HeadlessHost host({});
    engine::Runtime runtime(host, {contentFolder, data.path(), app::stageArea});
    engine::Renderer& renderer = runtime.renderer();
    renderer.resize(width, height);

    std::vector<engine::DefinitionPtr> art;
    std::vector<std::shared_ptr<const engine::SceneFile>> files;
    for (const char* file : {"swfs/MainUI.scene", "swfs/SecondaryUI.scene",
                             "swfs/courseLearn/course1/PictureBookPage_1_1.scene"}) {
        files.push_back(engine::Library::current().open(file));
        collectArt(files.back()->root, art);
    }
    const auto area = [](const engine::DefinitionPtr& definition) {
        return boundsOf(definition).width * boundsOf(definition).height;
    };
    // Chosen before the sizes are filtered below, which would drop a picture wider or higher than
    // 200.
    const engine::DefinitionPtr backdrop =
        *std::ranges::max_element(art, {}, [&](const auto& one) { return area(one); });
    // Pictures with both sides from 40 to 200 stay, the limits included.
    std::erase_if(art, [&](const engine::DefinitionPtr& one) {
        const engine::Rect& bounds = boundsOf(one);
        return bounds.width < 40 || bounds.height < 40 || bounds.width > 200 || bounds.height > 200;
    });

    engine::Stage& stage = runtime.stage();
    const engine::NodePtr ground = engine::createLeaf(backdrop);
    // Its left edge on the window's.
    ground->setX(renderer.view().inverted().apply(engine::Point{0, 0}).x - boundsOf(backdrop).x);
    stage.add(ground);
    std::vector<Sprite> sprites;
    for (int n = 0; n < spriteCount; ++n) {
        // With fewer pictures than sprites the list starts over. Sprite 29 gets the velocity (29 %
        // 7 + 1, 29 % 5 + 1) = (2, 5) and the position (899, 667).
        Sprite sprite{engine::createLeaf(art.at(static_cast<std::size_t>(n) % art.size())),
                      {static_cast<double>(n % 7 + 1), static_cast<double>(n % 5 + 1)}};
        sprite.node->setPosition(
            {static_cast<double>(n * 31 % 1000), static_cast<double>(n * 23 % 700)});
        stage.add(sprite.node);
        sprites.push_back(sprite);
    }
    renderer.draw(); // rasterises every picture once

    const auto play = [&] {
        Samples moving;
        for (int tick = 0; tick < ticks; ++tick) {
            for (Sprite& sprite : sprites) {
                // Looks one step ahead with the old velocity and turns round before the limit is
                // crossed: at x 1148 with velocity 7 the next x would be 1155, so the sprite goes
                // to 1141 instead.
                const engine::Point next = sprite.node->position() + sprite.velocity;
                if (next.x < -150 || next.x > 1150) {
                    sprite.velocity.x = -sprite.velocity.x;
                }
                if (next.y < 0 || next.y > 750) {
                    sprite.velocity.y = -sprite.velocity.y;
                }
                sprite.node->setPosition(sprite.node->position() + sprite.velocity);
            }
            // The clock starts after the moves, so that only the tick and its drawing count.
            const double start = wallMilliseconds();
            runtime.tick();
            renderer.draw();
            moving.add(wallMilliseconds() - start);
        }
        return moving;
    };
    const Samples moving = play();

    const double start = wallMilliseconds();
    runtime.tick();
    const std::vector<engine::Rect> damage = renderer.draw();
    const double still = wallMilliseconds() - start;
    // Overlapping rectangles would count twice, which does not matter to a test for 0.
    double drawn = 0;
    for (const engine::Rect& rect : damage) {
        drawn += rect.width * rect.height;
    }

    fmt::print("A cached backdrop and {} moving sprites, {}x{}, {} ticks:\n", spriteCount, width,
               height, ticks);
    report("a tick with its drawing, mean", milliseconds(moving.mean()), "2 ms",
           moving.mean() < budget);
    report("a tick with its drawing, 99th percentile", milliseconds(moving.percentile(0.99)),
           "2 ms", moving.percentile(0.99) < budget);
    report(fmt::format("a still tick ({})", milliseconds(still)),
           fmt::format("{:.0f} pixels", drawn), "0 pixels", drawn == 0);

    // Beyond the budget, for comparison.
    for (Sprite& sprite : sprites) {
        sprite.node->setRotation(10);
        sprite.node->setScale(1.1);
    }
    // Drawn once outside the clock, so that the first picture of the turned sprites is not among
    // the samples.
    renderer.draw();
    const Samples turned = play();
    fmt::print("      (the same, all turned and scaled: mean {}, 99th percentile {})\n",
               milliseconds(turned.mean()), milliseconds(turned.percentile(0.99)));
    // The mean is only reported. The 99th percentile and the still tick decide.
    return moving.percentile(0.99) < budget && drawn == 0;
}

} // namespace bench
