#pragma once

#include "engine/node.h"
#include "engine/task.h"

#include <functional>

namespace velmora::CommonUtility {

using onComplete = std::function<void()>;

/// Shows a picture named by the server in the first picture at or below `OutputImage`:
/// `start(PhotoImageDownload(row.text("image_name"), 600, 400, node("MainImage")))`.
///
/// A built-in picture of that name wins. Otherwise a placeholder shows until the file has come from the cache folder
/// or the content host, and stays when it cannot be had. The picture gets the given size; with `IsOriginalResize` a
/// downloaded one keeps its proportions and takes only the height (`IsHeighStd`) or only the width.
/// Without `OutputImage` the file is just fetched. `callback` runs at the end, also after a failure.
engine::Task PhotoImageDownload(QString name, int width, int height, engine::NodeRef OutputImage,
                                bool IsOriginalResize = false, bool IsHeighStd = false, onComplete callback = {});

/// Shows a user's medal: the crown for a finished course, a medal for a best rank up to 3, the ribbon up to 30.
/// Otherwise the node is hidden.
void SetUserProfileMdal(engine::Node& UserMedal, int Rangking1, int Rangking2, int Rangking3, int CompleteStage);

} // namespace velmora::CommonUtility
