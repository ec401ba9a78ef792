#pragma once

namespace examination {

// Sent on the bus.
struct ExaminationEvent {
    static constexpr const char* FINISHED_WORDS_SELECTION_EVENT = "finished_words_selection_event";
    static constexpr const char* CALL_WORDS_SELECTION_EVENT = "call_word_selection_event";
    static constexpr const char* CALL_WORDS_SELECTION_BY_DATA_EVENT =
        "call_word_selection_by_data_event";
    // On the bus it asks whether to leave; on the root it says that the child has confirmed.
    static constexpr const char* QUIT_EXAMINATION_EVENT = "quit_examination_event";
};

// The others are sent by a view on itself, to its owner.

struct QuitAllConfirmEvent {
    static constexpr const char* YES_COMFIRM_EVENT = "yesComfirm";
    static constexpr const char* CACEL_COMFIRM_EVENT = "cancelComfirm";
};

struct ComfirmViewEvent {
    static constexpr const char* RESTART_GAME_EVENT = "restartGame";
    static constexpr const char* RECHOOSE_GAME_EVENT = "rechooseWords";
    static constexpr const char* CACEL_COMFIRM_EVENT = "cancelComfirm";
};

struct GuideEvent {
    static constexpr const char* CLOSE_EVENT = "closeEvent";
};

struct GameEvent {
    static constexpr const char* FINISHED_LEVEL_EVENT = "finishedLevel";
    static constexpr const char* REMOVE_FISHE_EVENT = "remove_fish";
    static constexpr const char* REMOVE_RESULT_VIEW_EVENT = "remove_result_view";
};

} // namespace examination
