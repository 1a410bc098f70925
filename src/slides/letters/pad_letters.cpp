#include "slides/letters/pad_letters.h"

namespace velmora {

void loadPadLetters(Component& pad, const QString& path, const Body& body, const QString& cacheKey,
                    KeyedCache::Show show)
{
    requestInBackground(pad, path, body, [cacheKey, show = std::move(show)](const Answer& answer) {
        KeyedCache& cache = Server_Data_Collection::SlideDetailData_Server_Data_Cache;
        if (!answer.rows().empty())
            cache.SetDataCache(cacheKey, answer.rows());
        if (!cache.IsNeedDataFromServer(cacheKey))
            show(cache.GetDataFromCache(cacheKey));
    });
}

} // namespace velmora
