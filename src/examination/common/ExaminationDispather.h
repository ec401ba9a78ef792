#pragma once

#include "examination/common/Words.h"
#include "services/shell/GetMainClassObject.h"

namespace examination {

// The word test's bus: its screens ask for one another by events here.
class ExaminationDispather : public services::Singleton<ExaminationDispather>,
                             public engine::EventSource {
public:
    // What the selection screen hands to a test.
    struct Choice {
        WordFlags wordDataArr{};
        unsigned viewClassIndex = 0;
    };

    Choice dataObject;

    static void soundPublicClickEffect() { services::accessor().clickSoundHandler(); }
};

inline ExaminationDispather& bus() {
    return ExaminationDispather::getInstance();
}

// Takes the history store's diagnostic texts, which the child is never shown: only `tips` hears
// them.
class MoreProductsDispather : public services::Singleton<MoreProductsDispather> {
public:
    void showDebugTips(std::string_view text) const { tips.emit(std::string(text)); }
    void showImportantDebugTips(std::string_view /*text*/) const {}

    mutable engine::Signal<const std::string&> tips;
};

} // namespace examination
