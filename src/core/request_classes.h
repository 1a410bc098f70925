#pragma once

#include <QString>

#include <span>

namespace velmora {

/// What the learner hears of a request to the path when it fails. Each path the server knows has one class, and the
/// request habits of core/server.h consult it, so no screen can choose another.
enum class RequestClass {
    /// What the learner did, and what decides what the learner sees next (a judged answer, a step's end, a stage's
    /// check): a failure is told, by the failure pop-up or by the error scene.
    Told,
    /// A load or a report whose loss changes nothing on screen: a failure is passed over.
    Silent,
};

/// What an action may change on the server beyond what its answer says. After an answer that was lost or said
/// "already", the app cannot know whether the change was made, so it loads what may have changed again.
enum class Holdings {
    None,
    /// The balance, and so the user.
    Coins,
    /// The balance, and what the coins can open: stages, listening, videos, rights.
    CoinsAndItems,
    /// The balance, and the course's record of what is done: a report may complete a step, and a stage's last one
    /// pays its bonus.
    Progress,
};

struct RequestPath {
    const char* path;
    RequestClass requestClass;
    Holdings holdings = Holdings::None;
};

/// Every path of the server, in the order of its route table.
std::span<const RequestPath> requestPaths();

/// The entry of `path`. A path that the table lacks is told, as nothing is known of what hangs on it.
const RequestPath& requestPath(const QString& path);

} // namespace velmora
