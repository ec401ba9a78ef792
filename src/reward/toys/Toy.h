#pragma once

#include "reward/toys/ClipWatch.h"
#include "services/motion/AddEventMain.h"
#include "services/sound/SoundMain.h"

#include <memory>

namespace reward {

// The frame that all toys share: the back button, the opening hint, the click sound, and pausing.
// A toy is live once it is made. When the child leaves, it sends "return" on its scene's root, and
// the listener may destroy it.
class Toy {
public:
    Toy(const Toy&) = delete;
    Toy& operator=(const Toy&) = delete;
    virtual ~Toy() = default;

    // Stops every watched animation, and plays on exactly those. Listeners stay in place.
    // What plays is held by the pause scope; these add a toy's own rules.
    virtual void onStopGame() {}
    virtual void onPlayGame() {}

protected:
    explicit Toy(engine::ClipPtr scene);

    // Switches the play listeners, as one group. The back button is not among them.
    void onAddEvent(bool add = true);
    virtual void addPlayListeners() = 0;
    void listen(engine::Node& target, engine::PointerPhase phase, engine::Callback handler);
    void onTap(engine::Node& target, engine::Callback handler);
    // Listens to the scene's children `stem`1 to `stem``count`, and tells which was tapped.
    void onTapEach(std::string_view stem, int count, const std::function<void(int)>& handler);

    // A watch that pauses and resumes with the toy. Each index is a watch of its own.
    ClipWatch& watch(int index = 0);
    engine::Clip& scene() const { return *_gameMc; }
    engine::Clip& clip(std::string_view path) const { return _gameMc->clip(path); }
    engine::Clip& clip(std::string_view stem, int number) const;
    void playClick();
    void playClick(std::string_view symbol) { _toSound.onMakeClickSound(symbol); }

    static std::string numbered(std::string_view stem, int number);
    // From 1 to `count`, with equal chance.
    static int drawNumber(int count);

private:
    void startGuide();
    void endGuide();
    void onGetBackEvent();
    void onDeleThis();

    engine::ClipPtr _gameMc;
    services::AddEventMain _toAddEvent;
    services::SoundMain _toSound;
    std::map<int, ClipWatch> _toFrame;
    ClipWatch _guide;
    engine::Connection _guideDismissal;
    engine::Connection _back;
};

// Starts toy 1 to 15 on the root of its loaded scene. Any other number throws.
std::unique_ptr<Toy> createToy(int number, engine::ClipPtr scene);

} // namespace reward
