#pragma once

#include "support/ShellPlayer.h"

namespace support {

// Reads the picture book, by touch or by keys alone. Pages count from 1.
class BookPlayer : private ShellPlayer {
public:
    enum class Input { Touch, Keys };

    explicit BookPlayer(drive::Driver& driver, Input input = Input::Touch)
        : ShellPlayer(driver), _app(driver), _input(input) {}

    // Waits for a control, and taps it or presses enter on it.
    void use(const std::string& path);
    // Waits until the page's sentence has been read, and closes the help if that comes first.
    void waitForControls();
    // The page in view, or 0 for none.
    unsigned page() const;
    // The path of one of that page's parts, which the thumbnails have too.
    static std::string onPage(const std::string& name) { return "bookPage/" + name; }

    // These start and end with the controls on.
    void nextPage();
    void choosePage(unsigned number);
    // From the book's entry or any page, until the classroom begins.
    void readToEnd();

private:
    drive::Driver& _app;
    Input _input;
};

} // namespace support
