#pragma once

#include "platform/http.h"

#include <QString>

#include <set>
#include <vector>

namespace velmora::test {

enum class Fault { NoConnection, Status500, NotJson, CutOff, NotOk, NoData, BadFields };

constexpr std::pair<Fault, const char*> faultNames[] = {
    {Fault::NoConnection, "NoConnection"},
    {Fault::Status500, "Status500"},
    {Fault::NotJson, "NotJson"},
    {Fault::CutOff, "CutOff"},
    {Fault::NotOk, "NotOk"},
    {Fault::NoData, "NoData"},
    {Fault::BadFields, "BadFields"},
};

/// Turns the server's real answer into a faulty one. `seed` chooses the fields that go bad.
void spoil(platform::HttpResponse& answer, Fault fault, unsigned seed);

/// Every path that the stand-in server answers.
std::set<QString> pathsOfTheServer();

/// A path of the server and a tour that sends it.
struct PathInTour {
    const char* path;
    const char* tour;
};

/// The rows of the fault table: every path of the server, each with the tours that send it.
std::vector<PathInTour> pathsInTours();

} // namespace velmora::test
