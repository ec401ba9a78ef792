/*
 * Names the module events, selector types, states and statistics rows that the shell passes around
 * as text. The sender and the receiver of a name meet only through its value, so both have to use
 * the constant. Two of these pointers compared with == compare addresses, so one side has to be a
 * string or a string_view, as in EventHandler::initList.
 */
#pragma once

namespace services {

struct ModuleEvent {
    // The load names are types of the course-menu-level selector; the others are events.
    static constexpr const char* LOAD_EXAMINATION_MODULE = "load_examination_module";
    // EventHandler hears this once an entry, and only to free its listener slot.
    static constexpr const char* QUIT_EXAMINATION_MODULE = "quit_examination_module";
    // An IModule is paused and resumed by events on the document class, not by a direct call.
    static constexpr const char* STOP_EXAMINATION_MODULE = "stop_examination_module";
    static constexpr const char* CONTINUE_EXAMINATION_MODULE = "continue_examination_module";

    static constexpr const char* LOAD_REWARD_MODULE = "load_reward_module";
    // EventHandler answers this one with QuitModule(), which brings back the course menu.
    static constexpr const char* QUIT_REWARD_MODULE = "quit_reward_module";
    static constexpr const char* STOP_REWARD_MODULE = "stop_reward_module";
    static constexpr const char* CONTINUE_REWARD_MODULE = "continue_reward_module";

    static constexpr const char* LOAD_WORD_MODULE = "load_word_module";
    static constexpr const char* QUIT_WORD_MODULE = "quit_word_module";
    static constexpr const char* STOP_WORD_MODULE = "stop_word_module";
    static constexpr const char* CONTINUE_WORD_MODULE = "continue_word_module";

    // initList has no branch for this name or for the two course load names below, so they set up
    // no quit listener there.
    static constexpr const char* LOAD_GAME_MODULE = "load_game_module";
    // Sent on the root clip that initGame was given, not on the document class, so a listener has
    // to connect to that clip.
    static constexpr const char* QUIT_GAME_MODULE = "quit_game_module";
    static constexpr const char* STOP_GAME_MODULE = "stop_game_module";
    static constexpr const char* CONTINUE_GAME_MODULE = "continue_game_module";

    static constexpr const char* LOAD_COURSE_PICBOOKS = "load_course_picbooks";
    static constexpr const char* QUIT_COURSE_PICBOOKS = "quit_course_picbooks";
    static constexpr const char* STOP_COURSE_PICBOOKS = "stop_course_picbooks";
    static constexpr const char* CONTINUE_COURSE_PICBOOKS = "continue_course_picbooks";

    static constexpr const char* LOAD_COURSE_LEARN = "load_course_learn";
    static constexpr const char* QUIT_COURSE_LEARN = "quit_course_learn";
    static constexpr const char* STOP_COURSE_LEARN = "stop_course_learn";
    static constexpr const char* CONTINUE_COURSE_LEARN = "continue_course_learn";

    // States. All but the first and the last are also labels of the side frame.
    static constexpr const char* CURRENT_LOGO_MODULE = "current_logo_module";
    // The capitals belong to the value: labels are matched as text, so a change here needs the
    // same change in the side frame.
    static constexpr const char* CURRENT_MAINUI_MODULE = "current_mainUI_module";
    static constexpr const char* CURRENT_PARENTS_MODULE = "current_parents_module";
    static constexpr const char* CURRENT_SECONDARYUI_MODULE = "current_secondaryUI_module";
    static constexpr const char* CURRENT_WORD_MODULE = "current_word_module";
    static constexpr const char* CURRENT_EXAMINATION_MODULE = "current_examination_module";
    static constexpr const char* CURRENT_REWARD_MODULE = "current_reward_module";
    static constexpr const char* CURRENT_LEARN_MODULE = "current_learn_module";
    static constexpr const char* CURRENT_PICBOOKS_MODULE = "current_picbooks_module";
    static constexpr const char* CURRENT_GAME_MODULE = "current_game_module";
    // Also a type that SecondarySelectTypeFun takes, so it names a destination as well as a state.
    static constexpr const char* CURRENT_EXPAND_MODULE = "current_expand_module";

    // Rows of the statistics table.
    static constexpr const char* STATISTICS_PICBOOKS_MODULE = "statistics_picbooks_module";
    // new_statisticsArr takes such a name in place of a row number, and secondsColumn or
    // percentColumn for the column.
    static constexpr const char* STATISTICS_LEARN_MODULE = "statistics_learn_module";
    static constexpr const char* STATISTICS_GAME_MODULE = "statistics_game_module";
};

// The selector types that lead to a menu.
struct MenuType {
    static constexpr const char* parentsZone = "parentsZone";    // main-menu level
    // The value differs from the constant's name, so text written out by hand as "courseMenu"
    // would not match.
    static constexpr const char* courseMenu = "enterReadCourse"; // main-menu level
    // Goes to SecondarySelectTypeFun, while the two above go to MainSelectTypeFun.
    static constexpr const char* mainMenu = "main";              // course-menu level
};

// The label at which the side frame is plain.
inline constexpr const char* plainSideFrame = "null_Frame";

} // namespace services
