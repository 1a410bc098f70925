/*
 * Ties the component classes of the main screen to the names under which the registry knows them.
 * It only fills the registry it is given and keeps nothing itself.
 */
#include "main/components.h"

#include "main/coins/login_item_control.h"
#include "main/coins/my_item_load.h"
#include "main/header/header_menu_control.h"
#include "main/header/sub_menu_control.h"
#include "main/layout_resize.h"
#include "main/notices/calendar_mgmt.h"
#include "main/notices/event_view_control.h"
#include "main/notices/news_detail.h"
#include "main/notices/news_view_control.h"
#include "main/road/decorations.h"
#include "main/road/level_road.h"
#include "main/studylevel_view_control.h"
#include "main/today_quiz_control.h"

namespace velmora {

void registerMainComponents(engine::ComponentRegistry& registry)
{
    // Each class goes in under its own C++ name, written as a string. Renaming a class does not
    // change that string, and the compiler does not compare the two. A new component needs both
    // its header above and a line here.
    registry.add<CalendarMgmt>("CalendarMgmt");
    registry.add<event_view_control>("event_view_control");
    registry.add<header_menu_control>("header_menu_control");
    registry.add<level_road_control>("level_road_control");
    registry.add<login_item_control>("login_item_control");
    registry.add<main_layout_resize>("main_layout_resize");
    registry.add<main_speaker_control>("main_speaker_control");
    registry.add<my_item_load>("my_item_load");
    registry.add<news_detail>("news_detail");
    registry.add<news_layout_resize>("news_layout_resize");
    registry.add<news_view_control>("news_view_control");
    registry.add<star_move_effect>("star_move_effect");
    registry.add<studylevel_view_control>("studylevel_view_control");
    registry.add<sub_menu_control>("sub_menu_control");
    registry.add<today_quiz_control>("today_quiz_control");
    registry.add<version_text>("version_text");
}

} // namespace velmora
