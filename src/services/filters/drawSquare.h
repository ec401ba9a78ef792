#pragma once

#include "engine/display/Container.h"
#include "engine/display/Shape.h"

namespace services {

// A container with one rectangle from its origin, as a rule to be used as a mask.
inline engine::ContainerPtr drawSquare(double width = 1024, double height = 768) {
    engine::ContainerPtr square = engine::Container::create();
    square->add(engine::Shape::rectangle({0, 0, width, height}, {0xFF0000, 0.5}));
    return square;
}

} // namespace services
