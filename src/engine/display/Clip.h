#pragma once

#include "engine/display/Container.h"

#include <memory>

namespace engine {

struct ClipDefinition;
struct Definition;
class SceneInstance;
class TimelineSounds;
using ClipPtr = std::shared_ptr<Clip>;

// A container with a timeline. Frames count from 1, and going to a frame builds its children
// before the call returns. A playing clip advances once a tick, on screen or not, and wraps.
class Clip : public Container {
public:
    // An empty clip of one frame.
    static ClipPtr create(std::string name = {});
    static ClipPtr create(std::shared_ptr<const Definition> definition,
                          std::shared_ptr<SceneInstance> scene);

    Clip(std::shared_ptr<const Definition> definition, std::shared_ptr<SceneInstance> scene,
         bool synced);
    ~Clip() override;

    ClipPtr shared() { return std::static_pointer_cast<Clip>(shared_from_this()); }

    int frame() const { return _frame; }
    int frameCount() const;
    bool atLastFrame() const { return _frame == frameCount(); }
    bool playing() const { return _playing; }

    // The label on this very frame, and the nearest one at or before it. Empty for none.
    const std::string& frameLabel() const;
    const std::string& currentLabel() const;
    bool hasLabel(std::string_view label) const;
    int frameOf(std::string_view label) const;

    void play();
    void stop();
    // A number past either end means that end. An unknown label throws an error that names it.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    // Asks for the pictures that going to the frame would bring, hidden ones too, and those of the
    // next few frames of what it brings, to be drawn ahead, so that the frame that shows them need
    // not wait for them; for a clip that is hidden, what it holds now too. A clip that plays does
    // this by itself for what comes a few frames on.
    void paintAhead(int frame);
    void paintAhead(std::string_view label) { paintAhead(frameOf(label)); }
    // The same for a clip that is not on the stage yet, as it will show under `toStage`.
    void paintAhead(int frame, const Matrix& toStage);
    // These stop the clip, and hold at the ends.
    void nextFrame() { gotoAndStop(_frame + 1); }
    void prevFrame() { gotoAndStop(_frame - 1); }

    // The library symbol or the scene file that it was made from, if it is the root of one.
    const std::string& symbol() const { return _symbol; }
    void setSymbol(std::string symbol) { _symbol = std::move(symbol); }

    // A button takes input as a whole and looks pressed while the pointer is down on it.
    bool isButton() const;
    bool pressed() const { return _pressed; }
    void setPressed(bool pressed) { _pressed = pressed; }

    std::string description() const override;

protected:
    void removed() override;

private:
    void paintAhead(int frame, const Matrix& toStage, bool shown);
    void advance();
    void jump(int frame);
    void arrive(int frame, bool stepped);
    void setSounding(bool sounding);
    void follow(int time, bool stepped);
    void buildFrame(bool stepped);
    void paintComingAhead();
    void createChild(std::size_t track);

    std::shared_ptr<const Definition> _definition;
    const ClipDefinition& _timeline;
    std::shared_ptr<SceneInstance> _scene;
    std::vector<NodePtr> _trackNodes; // what each track has made, while it spans the frame
    std::unique_ptr<TimelineSounds> _sounds;
    std::string _symbol;
    Connection _advancing;
    Connection _unloading;
    int _frame = 1;
    int _askedThrough = 0; // the last frame whose coming tracks were asked for ahead
    int _time = 0;         // frames since its start, not wrapped, for the children that follow it
    bool _synced;          // follows its parent's playhead
    bool _playing = false;
    bool _pressed = false;
};

} // namespace engine
