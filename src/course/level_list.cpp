/*
 * Serves the study levels out of a cache that lives outside these functions. One function refills
 * it from the server when that is needed and hands it on; the other picks a single row from it.
 */
#include "course/level_list.h"

#include "core/caches.h"
#include "widgets/popups.h"

namespace velmora {

using Server_Data_Collection::Level_Server_Data_Cache;

void loadLevels(Component& owner, std::function<void(const Rows&)> show, std::function<void()> onRefused)
{
    if (!CommonUtility::IsNeedLevelDataFromServer()) {
        show(Level_Server_Data_Cache);
        return;
    }
    loadList(
        owner, "/v2/studylevel/get/list", Body().user().signedIn(),
        [show = std::move(show)](const Answer& answer) {
            // An empty answer must not replace the levels already known.
            if (!answer.rows().empty())
                CommonUtility::SetLevelDataCache(answer.rows());
            show(Level_Server_Data_Cache);
        },
        [onRefused = std::move(onRefused)](const Answer&) { onRefused ? onRefused() : showFailure(); });
}

Row cachedLevel(int level_seq)
{
    const auto found =
        std::ranges::find(Level_Server_Data_Cache, level_seq, [](const Row& row) { return row.number("level_seq"); });
    return found == Level_Server_Data_Cache.end() ? Row() : *found;
}

} // namespace velmora
