#pragma once

#include "examination/common/View.h"

namespace examination {

// A window whose panel grows into view, and shrinks away before the answer is sent.
class PopWindow : public View {
public:
    void dispose() override;

protected:
    PopWindow(std::string name, std::string_view skinSymbol);

    // A touch on this child of the skin closes the window, which then sends `event`.
    void closeOn(std::string_view child, const char* event);
    virtual void opened() {}
    virtual void closing() {}

private:
    void scale(double from, double to, double seconds, engine::Ease ease, engine::Callback onDone);

    engine::Clip& _skin;
    services::ScopedTween _scaling;
};

} // namespace examination
