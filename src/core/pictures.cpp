#include "core/pictures.h"

#include "core/app_const.h"
#include "core/cache_folder.h"
#include "core/prelude.h"
#include "core/text.h"
#include "engine/photos.h"

#include <QDir>

namespace velmora::CommonUtility {

namespace {

constexpr int lastMedalRank = 3;
constexpr int lastRibbonRank = 30;

void show(const NodeRef& output, const QString& name, QSize size)
{
    if (!output)
        return;
    Picture& picture = output->get<Picture>();
    picture.setOverride(name);
    picture.setSize(size);
    picture.setRotation(0);
}

QSize withProportionsOf(QSize image, QSize wanted, bool keepHeight)
{
    const auto scaled = [](qint64 side, int to, int from) { return static_cast<int>(side * to / from); };
    return keepHeight ? QSize(scaled(image.width(), wanted.height(), image.height()), wanted.height())
                      : QSize(wanted.width(), scaled(image.height(), wanted.width(), image.width()));
}

/// The built-in picture that stands for a server's file name, or "".
QString builtInPicture(const QString& fileName)
{
    const QString name = fileName.section('.', 0, 0);
    return QDir::isRelativePath(name) && Picture::exists(name) ? name : QString();
}

QString medalPicture(int bestRank, int completedStages)
{
    if (completedStages >= AppConst::TOTAL_STATGE_COUNT)
        return "Character/crown";
    if (bestRank <= lastMedalRank)
        return "Character/Medal" + QString::number(bestRank);
    return bestRank <= lastRibbonRank ? "Character/Pride" : "";
}

} // namespace

Task PhotoImageDownload(QString name, int width, int height, NodeRef OutputImage, bool IsOriginalResize,
                        bool IsHeighStd, onComplete callback)
{
    const QSize wanted(width, height);
    if (const QString builtIn = builtInPicture(name); !builtIn.isEmpty()) {
        show(OutputImage, builtIn, wanted);
    } else {
        const QString path = cachePath(name);
        bool readable = keepIfIntact(path) && !Picture::naturalSize(path).isEmpty();
        if (!readable) {
            // Missing, or a cached copy that cannot be read (cut short, or a folder in its place): fetched once.
            discardUnreadable(name);
            show(OutputImage, "Character/downloading", wanted);
            auto download = downloadContent(name);
            co_await download;
            // A sound header says nothing about the rest, and a damaged file would stay in the cache for a month.
            std::future<bool> decodes = engine::Photos::verify(path);
            while (decodes.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                co_await nextFrame();
            readable = decodes.get();
            if (!readable)
                discardUnreadable(name);
        }
        if (readable) {
            const QSize image = Picture::naturalSize(path);
            show(OutputImage, path, IsOriginalResize ? withProportionsOf(image, wanted, IsHeighStd) : wanted);
        }
    }
    co_await nextFrame(); // so that the callback never runs inside the call that started this step
    if (callback)
        callback();
}

void SetUserProfileMdal(Node& UserMedal, int Rangking1, int Rangking2, int Rangking3, int CompleteStage)
{
    // Rank 0 means "not ranked", and there is no medal of that number.
    const QString medal = medalPicture(Min({Rangking1, Rangking2, Rangking3}), CompleteStage);
    if (Picture::exists(medal))
        UserMedal.setPicture(medal);
    else
        UserMedal.setShown(false);
}

} // namespace velmora::CommonUtility
