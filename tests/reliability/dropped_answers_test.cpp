#include "core/edition.h"
#include "reliability/dropping_proxy.h"
#include "reliability/server_faults.h"
#include "reliability/tour_replay.h"

namespace velmora::test {
namespace {

/// Reads that do not say so in their path.
const QStringList readsWithoutGet = {"/user/auth/info", "/stage/user/list", "/item/check/reward"};

bool writes(const QString& path)
{
    return !path.split('/').contains("get") && !readsWithoutGet.contains(path);
}

/// The paths that change coins, ownership or records, each with the tours that send it.
std::vector<PathInTour> taps()
{
    std::vector<PathInTour> rows = pathsInTours();
    std::erase_if(rows, [](const PathInTour& row) { return !writes(row.path); });
    return rows;
}

class DroppedAnswer : public TourReplay, public testing::WithParamInterface<PathInTour> {};

std::string caseName(const testing::TestParamInfo<PathInTour>& info)
{
    const QString name = QString("%1_in_%2").arg(info.param.path + 1, info.param.tour);
    return QString(name).replace(QRegularExpression("\\W"), "_").toStdString();
}

// The server has acted on the request; whatever the app does next, it must not be the same request again.
TEST_P(DroppedAnswer, LeavesTheRequestSentOnce)
{
    begin(GetParam().tour);
    DroppingProxy proxy(AppConst::GetAppServerURL());
    const QString edition = AppConst::BUILDER_ID;
    AppConst::configure(edition, proxy.url());
    proxy.dropNext(GetParam().path);
    while (!proxy.dropped() && hasNext())
        playNext();
    ASSERT_TRUE(proxy.dropped()) << "the tour does not send this path";

    run("wait 1");
    EXPECT_EQ(proxy.requests(GetParam().path), proxy.requestsAtDrop());
}

INSTANTIATE_TEST_SUITE_P(, DroppedAnswer, testing::ValuesIn(taps()), caseName);

TEST(DroppedAnswerTable, HasEveryPathOfTheServerThatIsNoRead)
{
    std::set<QString> written, tapped;
    for (const QString& path : pathsOfTheServer()) {
        if (writes(path))
            written.insert(path);
    }
    for (const PathInTour& tap : taps())
        tapped.insert(tap.path);
    EXPECT_FALSE(written.empty());
    EXPECT_THAT(tapped, testing::ContainerEq(written));
}

} // namespace
} // namespace velmora::test
