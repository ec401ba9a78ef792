#pragma once

#include "engine/display/Node.h"
#include "engine/render/RasterCache.h"

#include <span>
#include <unordered_map>

namespace engine {

// One step of drawing: a raster, or without one a plain colour, put into a box of whole pixels.
struct Sprite {
    RasterPtr raster;
    Matrix matrix; // from the raster's pixels to the target's
    Color color;   // its alpha counts for a raster too
    Rect box;
    bool turned = false; // its raster holds a turned picture, copied onto whole pixels

    // The pixels that it can change: those of its box about its raster's ink. A sample reads the
    // pixels around it, so that ink reaches half a pixel further unless it is copied onto whole
    // pixels. Its raster's pixels are to be final.
    Rect reach() const;
    // The pixels that it paints opaque whatever lies under them: the opaque core of a raster
    // copied onto whole pixels at its own size, or a box of colour. Its raster's pixels are to be
    // final.
    Rect cover() const;
    // Equal for two sprites that draw the same, each seen from its `origin`.
    std::uint64_t fingerprint(Point origin = {}) const;
};
using Sprites = std::vector<Sprite>;

// Paints what of the sprites falls into each of the areas, on a raster whose corner lies at
// `origin`.
void paint(const Sprites& sprites, std::span<const Rect> areas, Raster& target, Point origin = {});
inline void paint(const Sprites& sprites, const Rect& area, Raster& target, Point origin = {}) {
    paint(sprites, std::span(&area, 1), target, origin);
}

// The pixels to a unit at which a leaf whose ink lies in `bounds` is rasterised when it is drawn
// under `matrix`, on a view of `viewDensity` pixels to a unit.
double densityFor(const Matrix& matrix, const Rect& bounds, double viewDensity);

// What each faded group was last drawn as, so that a group whose inside changes only in part is
// painted again only there. A group not drawn in a frame is forgotten.
class FadedGroups {
public:
    // Forgets the groups that this frame has not drawn.
    void endFrame();
    // Forgets every group, so that each is painted whole when it is next drawn.
    void clear() {
        _groups.clear();
        _spares.clear();
    }

private:
    friend class Compositor;
    // A look of the group: its parts in its own pixels, its corner at the origin, and its raster.
    struct Drawn {
        Sprites parts;
        std::shared_ptr<Raster> raster;
        std::uint64_t key = 0;
    };
    struct Group {
        Drawn last;
        // The look before the last, whose raster is painted over once nothing else holds it, which
        // saves making a new one.
        Drawn before;
        bool drawn = true; // in this frame
    };
    // A raster of the size that nothing else holds, which is new, or cleared if `clear`.
    std::shared_ptr<Raster> take(int width, int height, bool clear);

    std::unordered_map<const Node*, Group> _groups;
    // The rasters of groups forgotten lately, which a group that begins to fade as another did,
    // as the pages of a story do one after another, takes rather than making new ones.
    struct Spare {
        std::shared_ptr<Raster> raster;
        std::uint64_t frame; // in which it was let go
    };
    std::vector<Spare> _spares;
    std::uint64_t _frame = 0;
};

// Turns a tree of nodes into the sprites that show it. Whatever needs a picture of its own (a
// filter, a shaped mask, the fading of a group) is composed here, and cached by what went into it,
// or, for a faded group given `groups`, kept as it was last drawn.
class Compositor {
public:
    // `view` maps the stage to pixels, of which `density` make a unit.
    // With `groups`, a faded group is painted again only where its inside changed since it was
    // drawn.
    Compositor(RasterCache& cache, const Matrix& view, double density,
               FadedGroups* groups = nullptr)
        : _cache(cache), _view(view), _density(density), _groups(groups) {}

    // The node and its filters under `matrix`, without its own alpha, mask or visibility.
    Sprites flatten(const Node& node, const Matrix& matrix, const Rect& clip);

private:
    void addNode(const Node& node, const Matrix& outer, Rect clip, Sprites& out);
    void addFiltered(const Node& node, const Matrix& matrix, const Rect& clip, Sprites& out);
    void addContent(const Node& node, const Matrix& matrix, const Rect& clip, Sprites& out);
    void addLeaf(const Node& leaf, const Matrix& matrix, const Rect& clip, Sprites& out);
    void addRaster(RasterPtr raster, Matrix matrix, const Rect& clip, Sprites& out);
    bool turnInAdvance(RasterPtr& raster, Matrix& matrix);
    void scaleInAdvance(RasterPtr& raster, Matrix& matrix);
    Sprite compose(const Sprites& parts, const Rect& area, const Filters& filters,
                   const Sprites* mask);
    Sprite fade(const Node& group, const Sprites& parts);

    RasterCache& _cache;
    Matrix _view;
    double _density;
    FadedGroups* _groups;
};

} // namespace engine
