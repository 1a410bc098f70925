#include "slides/letters/pad_letters.h"

namespace velmora {

void loadPadLetters(Component& pad, const QString& path, const Body& body, const QString& cacheKey,
                    KeyedCache::Show show, std::function<void()> failed)
{
    request(pad, path, body, [cacheKey, show = std::move(show), failed = std::move(failed)](const Answer& answer) {
        if (!answer.ok()) {
            if (failed)
                failed();
            return;
        }
        KeyedCache& cache = Server_Data_Collection::SlideDetailData_Server_Data_Cache;
        if (!answer.rows().empty())
            cache.SetDataCache(cacheKey, answer.rows());
        if (!cache.IsNeedDataFromServer(cacheKey))
            show(cache.GetDataFromCache(cacheKey));
    });
}

} // namespace velmora
