#pragma once

#include "world/world.h"

namespace devserver {

/// Fills an empty database with the sample learners and what they have written.
void seedCommunity(World& world, const Options& options);

/// The date of a sample row, which gives its age as "hours_ago".
std::string sampleDate(const World& world, const Json& row);

} // namespace devserver
