#pragma once

#include "platform/http.h"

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

} // namespace velmora::test
