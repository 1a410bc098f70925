// What the learner opens outside a step: listening slides, videos and the own word list.

#include "api/handlers.h"

#include <sstream>

#include "base/text.h"

namespace devserver::api {
namespace {

/// Level 0 stands for all levels.
bool isInLevel(const Slide& candidate, Id level)
{
    // The level is reached through the slide's step and stage, so the slide needs no level of its
    // own.
    return level == 0 || candidate.step->stage->level->id == level;
}

// Shared by the listening and video lists. It keeps the order of the course and adds the names of
// the stage and level. An unknown level matches no slide and gives an empty list, and locked
// stages are not left out.
Json lessonsOfLevel(const Call& call, Lesson lesson)
{
    const Id level = call.number("level_seq");
    Json rows = Json::array();
    for (const Slide* each : call.world.course.slides()) {
        if (!each->is(lesson) || !isInLevel(*each, level))
            continue;
        const Stage& stage = *each->step->stage;
        // The row is a copy, so the image can be replaced below without changing the course, which
        // all requests share.
        Json row = pick(each->record, {"level_seq", "slide_master_seq", "slide_detail_seq", "slide_template",
                                       "slide_sort", "slide_title", "slide_desc1", "slide_image1", "new_open"});
        // NOLINTNEXTLINE(readability-container-size-empty): a JSON string is never empty(), not even "".
        if (row["slide_image1"] == "")
            row["slide_image1"] = each->record.at("slide_image2");
        row.update(pick(stage.record, {"stage_sort", "stage_name"}));
        row["level_name"] = stage.level->record.at("level_name");
        rows.push_back(std::move(row));
    }
    return ok(rows);
}

// An unknown slide adds nothing, so the phrases of the other slides in a list still arrive.
void appendPhrases(Json& rows, const Call& call, Id slideId)
{
    if (const Slide* owner = call.world.course.slide(slideId))
        rows.insert(rows.end(), owner->phrases.begin(), owner->phrases.end());
}

} // namespace

Json listeningSlides(const Call& call)
{
    return lessonsOfLevel(call, Lesson::PhraseList);
}

Json phrases(const Call& call)
{
    Json rows = Json::array();
    appendPhrases(rows, call, call.number("slide_detail_seq"));
    return ok(rows);
}

Json phrasesOfSeveral(const Call& call)
{
    Json rows = Json::array();
    std::istringstream list(call.text("slide_detail_multy"));
    // "12,15" gives the phrases of 12, then those of 15, and a repeated id repeats its phrases.
    // One part that is no number refuses the whole request, even if earlier parts were found. An
    // empty text has no parts and gives an empty list.
    for (std::string part; std::getline(list, part, ',');) {
        const auto id = parseNumber(part);
        if (!id)
            throw Refusal::malformed("slide_detail_multy");
        appendPhrases(rows, call, *id);
    }
    return ok(rows);
}

Json videos(const Call& call)
{
    return lessonsOfLevel(call, Lesson::Video);
}

Json video(const Call& call)
{
    const Slide* found = call.world.course.slide(call.number("slide_detail_seq"));
    // A slide of another kind is answered like an unknown one, with empty data.
    if (!found || !found->is(Lesson::Video))
        return ok();
    Json row = pick(found->record, {"slide_detail_seq", "slide_title", "slide_desc1", "slide_image1", "slide_image2"});
    // The answer uses other field names than the slide's record, so these two cannot go through
    // pick.
    row["slide_youtube"] = found->record.at("slide_text4");
    row["slide_voice_name1"] = found->record.at("voice_name1");
    return ok(Json::array({row}));
}

Json myWords(const Call& call)
{
    const Id level = call.number("level_seq");
    const Progress progress(call);
    Json rows = Json::array();
    for (const Json& saved :
         call.world.db.rows("SELECT slide_seq FROM my_words WHERE user_seq = ? ORDER BY user_myword_seq", call.user)) {
        const Slide* word = call.world.course.slide(saved["slide_seq"]);
        // A saved word whose slide the course does not have is passed over, so one stale entry
        // does not spoil the list.
        if (!word || !isInLevel(*word, level))
            continue;
        // Taken from the progress and not from the slide's record, because the flags for
        // completion and voice success depend on the caller.
        const Json record = progress.row(*word);
        Json row =
            pick(record, {"slide_detail_seq", "slide_title", "voice_name1", "IsCompleteSlide", "IsVoiceSuccessSlide"});
        row["slide_hangul1"] = record["slide_text1"];
        row["slide_pronounce1"] = record["pronounce1"];
        row["slide_kana"] = record["slide_text3"];
        rows.push_back(std::move(row));
    }
    return ok(rows);
}

Json addMyWord(const Call& call)
{
    const Slide* word = call.world.course.slide(call.number("slide_detail_seq"));
    // Only voice practice slides can become words. Others are refused as if they did not exist.
    if (!word || !word->is(Lesson::VoicePractice))
        throw Refusal::notFound();
    // OR IGNORE turns a clash with a unique key into no change, so adding a word again still
    // answers OK.
    call.world.db.change("INSERT OR IGNORE INTO my_words (user_seq, slide_seq) VALUES (?, ?)", call.user, word->id);
    return ok();
}

// Removing a word that is not on the list deletes no row and still answers OK.
Json removeMyWord(const Call& call)
{
    // By slide: the app sends "user_myword_seq" 0 for a word that it added on the same page.
    call.world.db.change("DELETE FROM my_words WHERE user_seq = ? AND slide_seq = ?", call.user,
                         call.number("slide_detail_seq"));
    return ok();
}

} // namespace devserver::api
