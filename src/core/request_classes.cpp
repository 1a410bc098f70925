/*
 * Holds one fixed table that says, for each request path, whether a failure is told and what the
 * server may have changed when the answer is in doubt. Callers either walk the whole table or look
 * up one path, and both ways hand out the table's own entries, not copies. An entry without a
 * third value changes nothing that has to be loaded again, as Holdings::None is the default.
 */
#include "core/request_classes.h"

#include <algorithm>

namespace velmora {
namespace {

using enum RequestClass;
using enum Holdings;

// A path is silent only if nothing on screen depends on its answer; in doubt it is told.
constexpr RequestPath paths[] = {
    {"/user/register/device_store", Told},
    {"/user/auth/info", Told}, // a reload that fails is sent again (self_check_control), not told
    {"/user/firebase/auth", Told},
    {"/user/make/migration", Told},
    {"/user/use/migration", Told},
    {"/user/retire/confirm", Told},
    {"/app/get/info", Told},
    {"/app/get/etc", Told},
    {"/event/get/info", Silent},
    {"/news/get/list", Silent},
    {"/news/get/info", Silent}, // without it the ticker's news simply does not open
    {"/faq/get/list", Told},
    {"/faq/get/info", Told},

    {"/v2/studylevel/get/list", Told},
    {"/stage/get/list", Told},
    {"/stage/user/list", Told},
    {"/step/get/list", Told},
    {"/slide/get/list", Told},
    {"/slide/get/info", Told},
    {"/slide/get/character", Told},
    {"/quiz3/get/character", Told},
    {"/today/get/quiz", Told},
    {"/slide2/complete/success", Told, Progress},
    {"/slide9/complete/info", Told, Progress},
    {"/slide2/complete/skip", Told, Progress},
    {"/quiz/complete/success", Told, Progress},
    {"/quiz/complete/fail", Told, Progress},
    {"/step/complete/info", Told, Progress},
    {"/stage/complete/check", Told, Progress},
    {"/studypoint/update/info", Silent},

    {"/voice/get/list", Told},
    {"/slide7/get/voice", Told},
    {"/multyslide7/get/voice", Told},
    {"/movie/get/list", Told},
    {"/slide3/get/info", Told},
    {"/myword/get/list", Told},
    {"/myword/update/info", Told},
    {"/myword/delete/info", Told},

    {"/gameitem/get/list", Told},
    {"/user/item/get", Silent},
    {"/user/buy/gameitem", Told, CoinsAndItems},
    {"/user/get/items", Told},
    {"/user/get/yopjonlog", Told},
    {"/item/get/login", Silent},
    {"/item/recieve/login", Told, Coins},
    {"/item/check/reward", Told},
    {"/item/recieve/reward", Told, Coins},

    {"/user/get/profile", Told},
    {"/v3/user/udpate/info", Told},
    {"/user/udpate/info", Told},
    {"/user/get/loginlog", Told},
    {"/rangking/get/stage", Told},
    {"/rangking/get/continue", Told},
    {"/rangking/get/vip", Told},
    {"/rangking/get/speak", Told},
    {"/studypoint/get/ranking", Told},

    {"/board/get/list", Told},
    {"/board/update/info", Told},
    {"/board/delete/info", Told},
    {"/v2/boardreply/get/list", Silent}, // the post stays readable without its replies
    {"/v2/boardreply/update/info", Told},
    {"/boardreply/delete/info", Told},
    {"/question/get/list", Told},
    {"/question/update/info", Told, Coins},
    {"/question/delete/info", Told},
    {"/board/update/good", Told},
    {"/board/update/bad", Told},
    {"/reply/update/good", Told},
    {"/reply/update/bad", Told},
    {"/question/update/good", Told},
};

} // namespace

// The span looks straight into the constant table, so it stays valid for the whole run.
std::span<const RequestPath> requestPaths()
{
    return paths;
}

// Compares the whole path, letter for letter: "/v3/user/udpate/info" and "/user/udpate/info" are
// separate entries, and a path with a query attached would find neither. Should a path be listed
// twice, the first entry wins.
const RequestPath& requestPath(const QString& path)
{
    // Static, because the function returns a reference to it. Its path is empty, so a caller
    // cannot read the requested path back from the entry, and its holdings are None.
    static constexpr RequestPath unknown{"", Told};
    // A linear search is enough for a table this short, and leaves its order free.
    const auto* found = std::ranges::find_if(paths, [&path](const RequestPath& entry) { return path == entry.path; });
    return found == std::end(paths) ? unknown : *found;
}

} // namespace velmora
