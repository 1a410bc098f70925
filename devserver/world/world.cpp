/*
 * Opens the database and, in one transaction, gives an empty one its schema, founding time and
 * sample community; one that already has tables keeps its contents.
 */
#include "world/world.h"

#include "base/data_file.h"
#include "world/seed.h"

namespace devserver {
namespace {

/// Like the real service, every edition has its own users.
std::string databaseFile(const Options& options)
{
    if (options.stateFolder.empty())
        return ":memory:";
    std::filesystem::create_directories(options.stateFolder);
    return options.stateFolder / ("devserver-" + options.edition + ".sqlite");
}

} // namespace

World::World(const Options& options)
    : course(options.courseFolder, options.edition), catalog(options, course), db(databaseFile(options))
{
    Transaction transaction(db);
    if (db.number("SELECT COUNT(*) FROM sqlite_master") == 0) {
        db.script(readFile(DEVSERVER_DATA_DIR "/schema.sql"));
        // Set before seeding, which is handed this world while it is still being constructed.
        founded = wallClock();
        db.insert("INSERT INTO world VALUES (?)", founded.time_since_epoch().count());
        seedCommunity(*this, options);
    }
    // Read back in both cases, so a reopened database keeps its first founding time.
    founded = LocalTime(std::chrono::seconds(db.number("SELECT founded FROM world")));
    transaction.commit();
}

} // namespace devserver
