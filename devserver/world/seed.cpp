/*
 * Fills the database from three JSON files, handing each row to the function for its kind.
 * Learners receive their coins, badge and cleared stages through Wallet and Progress, so these
 * rows take the same form as those of real play. Dates are reckoned from the world's founding,
 * which keeps the samples' ages right whenever the server is set up.
 */
#include "world/seed.h"

#include "base/data_file.h"
#include "base/secrets.h"
#include "world/progress.h"
#include "world/wallet.h"

namespace devserver {
namespace {

using std::chrono::days;
using std::chrono::hours;

constexpr Id firstRealUser = 1001;

/// At least 1, so that a real beginner starts behind everybody however small the course is.
std::int64_t share(const Json& total, const Json& percent)
{
    // Multiplies before dividing, since percent / 100 alone would be 0 in whole numbers. 7 percent
    // of 40 gives 2, and 10 percent of 5 gives 0, raised to 1.
    return std::max<std::int64_t>(1, total.get<std::int64_t>() * percent.get<std::int64_t>() / 100);
}

void seedLearner(World& world, const Json& learner)
{
    Database& db = world.db;
    const Id user = learner.at("user_seq");
    // Puts the learner's arrival login_days before the founding, so the welcome coins and the
    // badge carry that date too.
    const Visit joining{world, user, world.founded - days(learner.value("login_days", 1))};
    db.insert("INSERT INTO users VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6, ?7)", user, learner.at("user_name"),
              learner.value("user_intro", ""), learner.at("user_profile"), learner.value("badge_text", ""),
              timeText(joining.now), learner.value("streak", 0));

    Wallet wallet(joining);
    wallet.give(learner.value("coins", 0), gift::welcome);
    if (learner.contains("badge_text"))
        wallet.buy({item::badge, world.catalog.offer(item::badge).value().name, 0});
    Progress(joining).skipStages(learner.value("played_stages", 0));

    if (learner.contains("points")) {
        const Json& totals = world.catalog.appInfo;
        const Json& points = learner.at("points");
        // These figures are added to what the tables themselves count for the user. A learner with
        // points must therefore give both percentages and "login_days", which has no default here.
        db.insert("INSERT INTO head_starts VALUES (?, ?, ?, ?, ?, ?, ?)", user,
                  share(totals.at("total_stage_count"), learner.at("stages_percent")),
                  share(totals.at("speak_total_count"), learner.at("speaking_percent")), learner.at("login_days"),
                  points.at(0), points.at(1), points.at(2));
    }
    // Cast on another device of the account: a device that moves in has no record of them.
    for (const Json& post : learner.value("liked_posts", Json::array()))
        db.insert("INSERT INTO votes VALUES (?, 'posts', ?, 1)", user, post);
    if (learner.contains("passcode")) {
        // Stores a digest in place of the passcode, with a time counted forwards from the
        // founding.
        db.insert("INSERT INTO pass_codes VALUES (?, ?, ?, 0)", user, digest(learner.at("passcode")),
                  timeText(world.founded + days(learner.at("passcode_days").get<int>())));
    }
}

void seedReplies(World& world, Id post, const Json& parent, const Json& replies)
{
    for (const Json& reply : replies) {
        // The reply goes in before its own replies, because its new id is their parent. Replies
        // directly under a post have a null parent.
        const Id id =
            world.db.insert("INSERT INTO replies VALUES (NULL, ?, ?, ?, ?, ?, ?)", post, parent, reply.at("user_seq"),
                            reply.at("text"), sampleDate(world, reply), reply.value("good_count", 0));
        seedReplies(world, post, id, reply.value("replies", Json::array()));
    }
}

void seedPost(World& world, const Json& post)
{
    // The database numbers the posts as they are inserted, so reordering the data file changes
    // which posts the learners' "liked_posts" refer to.
    const Id id = world.db.insert("INSERT INTO posts VALUES (NULL, ?, ?, ?, ?)", post.at("user_seq"), post.at("text"),
                                  sampleDate(world, post), post.value("good_count", 0));
    seedReplies(world, id, nullptr, post.value("replies", Json::array()));
}

void seedQuestion(World& world, const Json& question)
{
    // The answer comes one hour after the question: asked 5 hours before the founding, answered 4
    // hours before it.
    const LocalTime answered = world.founded - hours(question.at("hours_ago").get<int>() - 1);
    world.db.insert("INSERT INTO questions VALUES (NULL, ?, ?, ?, ?, ?, ?, 'Y', ?)", question.at("user_seq"),
                    question.at("text"), sampleDate(world, question), question.value("question_open_yn", "Y"),
                    question.value("answer", ""), question.contains("answer") ? Json(timeText(answered)) : Json(),
                    question.value("good_count", 0));
}

} // namespace

void seedCommunity(World& world, const Options& options)
{
    const auto seed = [&](const char* file, void (*seedRow)(World&, const Json&)) {
        for (const Json& row : readDataFile(options.communityFolder / file, options.edition))
            seedRow(world, row);
    };
    seed("learners.json", seedLearner);
    seed("posts.json", seedPost);
    seed("questions.json", seedQuestion);
    // SQLite continues from the stored number, so 1000 makes the next user 1001, provided no
    // sample learner has a higher id. It must follow the learners, whose inserts create the row
    // changed here.
    world.db.change("UPDATE sqlite_sequence SET seq = ? WHERE name = 'users'", firstRealUser - 1);
}

std::string sampleDate(const World& world, const Json& row)
{
    return timeText(world.founded - hours(row.at("hours_ago").get<int>()));
}

} // namespace devserver
