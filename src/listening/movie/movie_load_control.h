#pragma once

#include "listening/level_list_screen.h"

namespace velmora {

/// The video lessons of one level. A row opens the lesson's detail; nothing plays inside the app.
class movie_load_control : public LevelListScreen {
    void onCreate() override;
    void onStart() override;
    void onClosedByBackKey(Node& panel) override;

    void GetLevelDataRetreive(const Rows& levels) override;
    void OnChanged_LevelDropdown() override;
    void GetMovieDataServer();
    void GetMovieDataRetreive(const Rows& movies);
    void onClick_btnMovieDetail(const Row& movie, Node& picture);
    void onClick_btnYoutube();
};

} // namespace velmora
