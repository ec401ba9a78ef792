/*
 * Checks the symbol list against the engine's library: the names are 135 different ones, and those
 * the library lacks are reported.
 */
#include "ServicesTest.h"
#include "services/curriculum/QuoteMovieClip.h"

#include <set>

namespace {

using RegisterTest = support::ServicesTest;

TEST_F(RegisterTest, NamesEachSymbolOnceAndTellsWhichTheContentLacks) {
    const services::QuoteMovieClip quoted;
    EXPECT_EQ(std::set(quoted.symbols().begin(), quoted.symbols().end()).size(), 135U);
    write("library.json", R"({"$_mp3_picbooks_sentence_3_7":{"sound":"second.opus"}})");
    restartEngine();
    // One of the 135 is now defined. `quoted` is older than this engine, so the lookup happens on
    // the call.
    EXPECT_EQ(quoted.missing().size(), 134U);
}

} // namespace
