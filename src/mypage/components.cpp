#include "mypage/components.h"

#include "mypage/profile/nick_name_control.h"
#include "mypage/profile/user_profile_setup.h"
#include "mypage/ranking/rangking_view_control.h"
#include "mypage/ranking/ranking_row.h"

namespace velmora {

void registerMypageComponents(engine::ComponentRegistry& registry)
{
    registry.add<my_rangking_view>("my_rangking_view");
    registry.add<nick_name_control>("nick_name_control");
    registry.add<rangking_view_control>("rangking_view_control");
    registry.add<rankinglist_layout_resize>("rankinglist_layout_resize");
    registry.add<user_profile_setup>("user_profile_setup");
}

} // namespace velmora
