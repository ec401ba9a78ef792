#pragma once

#include "reward/toys/DragToy.h"

#include <array>

namespace reward {

// Winter clothes: five layers go on from the inside (5) to the outside (1), and come off in turn.
class Toy8Main final : public DragToy {
public:
    explicit Toy8Main(engine::ClipPtr scene);

private:
    static constexpr int layerCount = 5;

    void addPlayListeners() override;
    void onDrop(const Piece& piece) override;
    void takeOff(const Piece& piece);
    // Whether a layer may go on or come off: nothing is worn over it.
    bool onMcDownBool(int layer) const;
    void setWorn(const Piece& piece, bool worn);

    std::array<bool, layerCount> _arr{}; // which layers are worn
};

} // namespace reward
