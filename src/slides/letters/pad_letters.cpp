/*
 * Requests a pad's letters, caches them under the given key and shows them from the cache, or
 * reports the failure.
 */
#include "slides/letters/pad_letters.h"

namespace velmora {

void loadPadLetters(Component& pad, const QString& path, const Body& body, const QString& cacheKey,
                    KeyedCache::Show show, std::function<void()> failed)
{
    request(pad, path, body, [cacheKey, show = std::move(show), failed = std::move(failed)](const Answer& answer) {
        KeyedCache& cache = Server_Data_Collection::SlideDetailData_Server_Data_Cache;
        // An empty answer does not overwrite earlier rows; if those are still valid, they are
        // shown.
        if (answer.ok() && !answer.rows().empty())
            cache.SetDataCache(cacheKey, answer.rows());
        if (answer.ok() && !cache.IsNeedDataFromServer(cacheKey) && !cache.GetDataFromCache(cacheKey).empty())
            show(cache.GetDataFromCache(cacheKey));
        else if (failed)
            failed();
    });
}

} // namespace velmora
