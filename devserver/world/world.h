#pragma once

#include "base/database.h"
#include "base/local_time.h"
#include "options.h"
#include "world/catalog.h"
#include "world/course.h"

namespace devserver {

/// The operator's own account: it stands in no ranking and cannot be voted down.
constexpr Id operatorUser = 100;

/// All that the server knows: the fixed course and catalogue, and what the users have done.
struct World {
    /// A database that does not exist yet is created with the sample community in it.
    explicit World(const Options& options);

    const Course course;
    const Catalog catalog;
    Database db;
    LocalTime founded;              ///< When the database was created; the sample news is dated back from here.
    std::int64_t brokenAnswers = 0; ///< How often the broken path has failed.
};

/// One user at one moment: what every rule of the world is applied to.
struct Visit {
    World& world;
    Id user;
    LocalTime now;
};

} // namespace devserver
