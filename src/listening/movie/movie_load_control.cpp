/*
 * Lists the videos of the chosen level and opens one in the detail panel when its row is tapped.
 * Once the levels arrive, the chooser is filled and OnChanged_LevelDropdown runs as if the learner
 * had chosen: it takes the rows from the cache shared through MovieData_Server_Data_Cache, or
 * requests and stores them first. Both ways end in GetMovieDataRetreive, which builds the rows.
 */
#include "listening/movie/movie_load_control.h"

#include "core/caches.h"
#include "core/edition.h"
#include "core/pictures.h"
#include "core/sound.h"
#include "core/text.h"
#include "course/level_list.h"
#include "listening/movie/movie_item_load.h"
#include "platform/services.h"
#include "widgets/banner.h"

namespace velmora {

using Server_Data_Collection::MovieData_Server_Data_Cache;

namespace {

// Escapes are resolved before measuring, so none is cut in half or counted at its written length.
// A text of 50 UTF-16 units stays whole; one of 51 becomes its first 50 and "...".
QString excerpt(const QString& serverText)
{
    constexpr int longest = 50;
    QString text = resolveEscapes(serverText);
    if (text.size() <= longest)
        return text;
    // A low surrogate at index 50 means that its high half sits at index 49. Cutting at 49 instead
    // drops the whole character rather than leaving half of it.
    return text.left(text[longest].isLowSurrogate() ? longest - 1 : longest) + "...";
}

QList<int> levelsWithoutVideos()
{
    if (AppConst::isJapanese())
        return {reviewLevel, dailyLevel};
    if (AppConst::isVietnamese())
        return {reviewLevel};
    return {};
}

} // namespace

void movie_load_control::onCreate()
{
    LevelListScreen::onCreate();
    EXPOSE(onClick_btnYoutube);
}

void movie_load_control::onStart()
{
    MainSound::MainSound_Play();
    LevelListScreen::onStart();
    logEvent("enter_movie");
}

void movie_load_control::onClosedByBackKey(Node& panel)
{
    if (panel.name() != "MovieDetailView")
        return;
    showBanner();
    // The app may still be in landscape when the back key closes the panel, and the list is shown
    // in portrait. The loading view is taken away only in this case.
    if (platform::Device& device = *platform::services().device;
        device.orientation() == platform::Orientation::Landscape) {
        device.setOrientation(platform::Orientation::Portrait);
        hideLoading();
    }
}

void movie_load_control::GetLevelDataRetreive(const Rows& levels)
{
    offerLevels(openLevels(levels, levelsWithoutVideos()));
    // Reads the chosen level, so the chooser must have been filled by now.
    OnChanged_LevelDropdown();
}

void movie_load_control::OnChanged_LevelDropdown()
{
    if (const QString level = QString::number(chosenLevel()); MovieData_Server_Data_Cache.IsNeedDataFromServer(level))
        GetMovieDataServer();
    else
        GetMovieDataRetreive(MovieData_Server_Data_Cache.GetDataFromCache(level));
}

void movie_load_control::GetMovieDataServer()
{
    showLoading();
    // The level is fixed when the request goes out. The answer is then cached under the level it
    // was asked for, even if the chooser has moved on meanwhile.
    const int level = chosenLevel();
    const auto accepted = [this, level](const Answer& answer) {
        MovieData_Server_Data_Cache.SetDataCache(QString::number(level), answer.rows());
        GetMovieDataRetreive(answer.rows());
    };
    loadList(*this, "/movie/get/list", Body().number("level_seq", level).user().signedIn(), accepted,
             [](const Answer&) { showFailure(); });
}

void movie_load_control::GetMovieDataRetreive(const Rows& movies)
{
    showRows("MovieRow", movies, [&](Node& row, int index) {
        const Row& movie = movies[index];
        row.child("slide_desc").setText(excerpt(movie.text("slide_desc1")));
        Node& picture = row.child("MovieImage");
        if (const QString name = movie.text("slide_image1"); !name.isEmpty())
            start(CommonUtility::PhotoImageDownload(name, int(picture.width()), int(picture.height()), picture));
        // The record is copied because the tap comes long after `movies` may be gone. The picture
        // can be held by reference, as it is a child of the row that carries this handler.
        row.onRelease([this, movie, &picture](Node&) { onClick_btnMovieDetail(movie, picture); });
    });
}

void movie_load_control::onClick_btnMovieDetail(const Row& movie, Node& picture)
{
    pressThen(picture, [movie] {
        sceneNode("MovieDetailView")
            .get<movie_item_load>()
            .GetData_Detail(movie.text("level_seq"), movie.text("slide_detail_seq"));
    });
}

void movie_load_control::onClick_btnYoutube()
{
    openUrl(AppConst::GetYouTubeChannel(QString::number(chosenLevel())));
}

} // namespace velmora
