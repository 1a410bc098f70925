#pragma once

#include "widgets/controller.h"

namespace velmora {

/// The panel "MovieDetailView": one video lesson, with the links to its video and to its level's channel.
class movie_item_load : public Controller {
public:
    /// Opens the panel once the lesson is there. After a failure it stays closed, and the lesson can be asked again.
    void GetData_Detail(const QString& level_seq, const QString& slide_detail_seq);

private:
    void onCreate() override { EXPOSE(onClick_btnBack); }
    void onStart() override;

    void GetMovieDetailDataRetreive();
    void onClick_btnBack(Node& button);

    QString RequestLevelSeq, RequestSlideDetailSeq;
    QString LoadedSlideDetailSeq; ///< whose detail `m_lesson` is
    Row m_lesson;
    Step m_pictureLoad;
};

} // namespace velmora
