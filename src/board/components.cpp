/*
 * Makes the component classes of the board and question screens known to the engine. Each call
 * ties a class to the name under which the registry files it, and the function keeps no state of
 * its own.
 */
#include "board/components.h"

#include "board/board_editors.h"
#include "board/board_mgmt.h"
#include "board/board_reply_mgmt.h"
#include "board/layouts.h"
#include "board/menus.h"
#include "board/question_mgmt.h"
#include "board/question_write.h"
#include "board/relative_date.h"

namespace velmora {

void registerBoardComponents(engine::ComponentRegistry& registry)
{
    // The names are plain strings that repeat the class names. The compiler checks the class but
    // not the text, so renaming a class does not carry its string along, and a misspelt one still
    // builds.
    registry.add<BoardDetailControl>("BoardDetailControl");
    registry.add<BoardMgmt>("BoardMgmt");
    registry.add<BoardReplyMgmt>("BoardReplyMgmt");
    registry.add<BoardReplyWrite>("BoardReplyWrite");
    registry.add<BoardWrite>("BoardWrite");
    registry.add<QuestionDetailControl>("QuestionDetailControl");
    registry.add<QuestionMgmt>("QuestionMgmt");
    registry.add<QuestionWrite>("QuestionWrite");
    registry.add<board_detail_layout_resize>("board_detail_layout_resize");
    registry.add<board_menu_control>("board_menu_control");
    registry.add<board_reply_layout_resize>("board_reply_layout_resize");
    registry.add<boardlist_layout_resize>("boardlist_layout_resize");
    registry.add<question_detail_layout_resize>("question_detail_layout_resize");
    registry.add<question_detail_link>("question_detail_link");
    registry.add<question_menu_control>("question_menu_control");
    registry.add<questionlist_layout_resize>("questionlist_layout_resize");
}

} // namespace velmora
