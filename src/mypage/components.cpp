/*
 * Enters the my-page components in the engine's registry, each under a string that matches its
 * class name letter for letter, odd spellings such as rangking included.
 */
#include "mypage/components.h"

#include "mypage/account/user_migration.h"
#include "mypage/characters/character_select.h"
#include "mypage/characters/profile_slide_effect.h"
#include "mypage/characters/profile_slide_setup.h"
#include "mypage/page/mycard_setup.h"
#include "mypage/page/mypage_layout_resize.h"
#include "mypage/page/mypage_load_control.h"
#include "mypage/profile/nick_name_control.h"
#include "mypage/profile/user_profile_setup.h"
#include "mypage/ranking/rangking_view_control.h"
#include "mypage/ranking/ranking_row.h"
#include "mypage/settings/app_etc_data_load.h"
#include "mypage/settings/application_setting.h"
#include "mypage/settings/faq.h"
#include "mypage/settings/setting_view_control.h"

namespace velmora {

void registerMypageComponents(engine::ComponentRegistry& registry)
{
    // This class and the next come from character_select.h and work as a pair: the second writes
    // the pick into the first.
    registry.add<CharacterSelect>("CharacterSelect");
    registry.add<CharacterSelectControl>("CharacterSelectControl");
    registry.add<app_etc_data_load>("app_etc_data_load");
    registry.add<application_setting>("application_setting");
    registry.add<faq_detail>("faq_detail");
    registry.add<faq_view_control>("faq_view_control");
    registry.add<my_rangking_view>("my_rangking_view");
    // mycard_setup looks up a myprofile_setup in the scene, which comes from the course folder and
    // is not entered here.
    registry.add<mycard_setup>("mycard_setup");
    registry.add<mypage_layout_resize>("mypage_layout_resize");
    registry.add<mypage_load_control>("mypage_load_control");
    registry.add<nick_name_control>("nick_name_control");
    // profile_slide_setup gets this one from its own node, so the panel needs both entries.
    registry.add<profile_slide_effect>("profile_slide_effect");
    registry.add<profile_slide_setup>("profile_slide_setup");
    registry.add<question_view_control>("question_view_control");
    registry.add<rangking_view_control>("rangking_view_control");
    registry.add<rankinglist_layout_resize>("rankinglist_layout_resize");
    registry.add<setting_view_control>("setting_view_control");
    // This class and the next share user_migration.h, one for the old device and one for the new.
    registry.add<user_migration_control>("user_migration_control");
    registry.add<user_migration_start>("user_migration_start");
    registry.add<user_profile_setup>("user_profile_setup");
}

} // namespace velmora
