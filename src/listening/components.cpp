/*
 * Adds the listening components to the registry that the caller passes in, pairing each class with
 * a text name. The classes come from the headers included here, the layout ones all from
 * layouts.h; a class left out of the list is not registered by this call.
 */
#include "listening/components.h"

#include "listening/layouts.h"
#include "listening/movie/movie_item_load.h"
#include "listening/movie/movie_load_control.h"
#include "listening/voice/main_slide_select_control.h"
#include "listening/voice/main_voice_list_control.h"
#include "listening/voice/sequence_player.h"
#include "listening/voice/sub_play_menu_control.h"
#include "listening/voice/sub_voice_load_control.h"

namespace velmora {

void registerListeningComponents(engine::ComponentRegistry& registry)
{
    // The text is separate from the type, so renaming a class leaves its registered name as it
    // was.
    registry.add<SequencePlayer>("SequencePlayer");
    registry.add<main_slide_select_control>("main_slide_select_control");
    registry.add<main_voice_list_control>("main_voice_list_control");
    registry.add<movie_item_load>("movie_item_load");
    registry.add<movie_load_control>("movie_load_control");
    registry.add<moviedetail_layout_resize>("moviedetail_layout_resize");
    registry.add<movielist_layout_resize>("movielist_layout_resize");
    registry.add<sub_play_menu_control>("sub_play_menu_control");
    registry.add<sub_voice_load_control>("sub_voice_load_control");
    registry.add<voicelist_layout_resize>("voicelist_layout_resize");
    registry.add<voicemain_layout_resize>("voicemain_layout_resize");
}

} // namespace velmora
