#pragma once

#include "engine/display/Container.h"
#include "engine/display/Shape.h"
#include "engine/display/TextField.h"

namespace services {

// A plain white button, centred on its origin, that fits its label.
class CustomBtn : public engine::Container {
public:
    explicit CustomBtn(std::string text);

    void label(std::string text);

private:
    engine::ShapePtr _bg = engine::Shape::create();
    engine::TextFieldPtr _text = engine::TextField::create();
};

} // namespace services
