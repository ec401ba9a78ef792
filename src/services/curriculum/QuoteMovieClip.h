#pragma once

#include <string>
#include <vector>

namespace services {

// The register of the symbols that the app's own library must carry, so that any code can create
// them at any time.
class QuoteMovieClip {
public:
    QuoteMovieClip() { init(); }

    const std::vector<std::string>& symbols() const { return _symbols; }
    // Those of them that the content lacks.
    std::vector<std::string> missing() const;

private:
    void init();

    std::vector<std::string> _symbols;
};

} // namespace services
