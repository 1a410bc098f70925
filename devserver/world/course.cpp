/*
 * Builds the tree of levels, stages, steps and slides from the course's JSON files and completes
 * each node's record for the app. The constructor walks downwards: each add function registers its
 * node by number, links it to its parent and then adds the children. The links are plain pointers
 * into maps, whose elements do not move when others are added. Lists of children are taken out of
 * the data before the rest becomes the record. Counts that depend on the children's records are
 * written after the children exist.
 */
#include "world/course.h"

#include <algorithm>

#include "base/data_file.h"

namespace devserver {
namespace {

using Keys = std::initializer_list<const char*>;

// Spaces out the numbers of child rows: slide 12 numbers its rows from 1201 and slide 13 from
// 1301, so up to 100 rows per slide stay distinct.
constexpr Id rowsPerSlide = 100;

/// The app expects every key in every row; the data files leave out the empty ones.
Json withDefaults(Json record, Keys texts, Keys numbers = {})
{
    // emplace() leaves a key alone that the data file has set.
    for (const char* key : texts)
        record.emplace(key, "");
    for (const char* key : numbers)
        record.emplace(key, 0);
    return record;
}

/// Removes a list that belongs to the data file and not to the record.
Json takeList(Json& data, const char* key)
{
    // A missing list counts as empty, so leaf nodes need not write one.
    Json list = data.contains(key) ? std::move(data[key]) : Json::array();
    data.erase(key);
    return list;
}

template <typename Node>
Node& addNode(std::map<Id, Node>& nodes, const Json& data, const std::string& idKey)
{
    // Reads the number from the data, so callers have to do this before they move the data into a
    // record.
    const Id id = data.at(idKey);
    // The number must be unique among all nodes of this kind in the whole course, not just under
    // one parent.
    const auto [node, isNew] = nodes.try_emplace(id);
    if (!isNew)
        throw std::runtime_error("course: " + idKey + ' ' + std::to_string(id) + " is used twice");
    node->second.id = id;
    return node->second;
}

Unlock parseUnlock(const std::string& name)
{
    if (name == "open")
        return Unlock::Open;
    if (name == "previous")
        return Unlock::Previous;
    if (name == "purchase")
        return Unlock::Purchase;
    throw std::runtime_error("course: unknown unlock rule " + name);
}

/// Completes the phrases or pad letters of a slide.
Json childRows(Json rows, const Slide& slide, const char* idKey, Keys texts)
{
    // The rows of a quiz get quiz_detail_seq and quiz_master_seq, those of another slide
    // slide_detail_seq and slide_master_seq.
    const std::string owner = slide.isQuiz() ? "quiz" : "slide";
    Id id = slide.id * rowsPerSlide;
    for (Json& row : rows) {
        row = withDefaults(std::move(row), texts);
        row[idKey] = ++id;
        row[owner + "_detail_seq"] = slide.id;
        // The slide's record must already hold slide_master_seq, so addSlide writes it before it
        // calls this function.
        row[owner + "_master_seq"] = slide.record.at("slide_master_seq");
    }
    return rows;
}

/// Counts what the "new" marks of the main screen announce, unless the data file says it.
void countNewContent(Level& level)
{
    constexpr Id dailyLevel = 102;
    int stages = 0;
    int videos = 0;
    int listening = 0;
    for (const Stage* stage : level.stages) {
        // The comparison adds 1 or 0.
        stages += stage->record.at("NewStage") == "Y";
        for (const Step* step : stage->steps) {
            for (const Slide* slide : step->slides) {
                const bool isNew = slide->record.at("new_open") == "Y";
                videos += isNew && slide->is(Lesson::Video);
                listening += isNew && slide->is(Lesson::PhraseList);
            }
        }
    }
    level.record.emplace("NewOpenStageCount", stages);
    // Only this one level reports its new stages as daily ones; the others report 0.
    level.record.emplace("NewOpenDailyCount", level.id == dailyLevel ? stages : 0);
    level.record.emplace("NewOpenMovieCount", videos);
    level.record.emplace("NewOpenListenCount", listening);
}

} // namespace

Course::Course(const std::filesystem::path& folder, const std::string& edition)
{
    for (Json& data : readDataFile(folder / "levels.json", edition)) {
        Level& level = addNode(m_levels, data, "level_seq");
        // The list holds names of files in the stages folder, one for each stage, not the stages
        // themselves.
        const Json files = takeList(data, "stages");
        level.record = withDefaults(
            std::move(data), {"level_name", "city_name", "level_image_name1", "level_image_name2", "special_edition"});
        level.record.emplace("level_road_yn", "Y");
        level.record.emplace("level_open_yn", "Y");
        level.record.emplace("IsSpecialLevelEnable", "1");
        // Assigned rather than emplaced: the real number of files replaces one from the data file.
        level.record["stage_count"] = files.size();
        for (const Json& file : files)
            addStage(level, readDataFile(folder / "stages" / file.get<std::string>(), edition));
        // Needs the finished slides, so it follows the loop that adds the stages.
        countNewContent(level);
        // The map sorts by number; this list keeps the order of levels.json.
        m_levelOrder.push_back(&level);
    }
}

void Course::addStage(Level& level, Json data)
{
    Stage& stage = addNode(m_stages, data, "stage_seq");
    stage.level = &level;
    // The last stage so far that belongs to an open level, even if that is an earlier level. It is
    // read before this stage joins the list, or the stage would precede itself. If stages 1 and 2
    // are open, 3 lies in a closed level and 4 is open again, both 3 and 4 have 2 as their
    // previous stage.
    stage.previous = m_openStages.empty() ? nullptr : m_openStages.back();
    stage.unlock = parseUnlock(data.value("unlock", "open"));
    // The rule is kept in the node and does not go into the record.
    data.erase("unlock");
    level.stages.push_back(&stage);
    if (level.isOpen())
        m_openStages.push_back(&stage);

    Json steps = takeList(data, "steps");
    stage.record = withDefaults(
        std::move(data),
        {"stage_name", "stage_image_name1", "stage_image_name2", "stage_hotspot_name", "stage_hotspot_url"},
        {"enter_quantity", "present_amount", "game_item_seq"});
    stage.record.emplace("special_movie", "N");
    stage.record.emplace("NewStage", "N");
    // The stage is already in its level's list, so the size is its position counted from 1.
    // update() overwrites what the data file says.
    stage.record.update({{"level_seq", level.id}, {"stage_sort", level.stages.size()}, {"step_count", steps.size()}});
    for (Json& step : steps)
        addStep(stage, std::move(step));
}

void Course::addStep(Stage& stage, Json data)
{
    Step& step = addNode(m_steps, data, "step_seq");
    step.stage = &stage;
    stage.steps.push_back(&step);
    for (Json& slide : takeList(data, "slides"))
        addSlide(step, std::move(slide));

    // Runs after the slides have been added; before that every count would be 0.
    const auto count = [&](Lesson lesson) {
        return std::ranges::count_if(step.slides, [&](const Slide* slide) { return slide->is(lesson); });
    };
    const auto quizzes = std::ranges::count_if(step.slides, &Slide::isQuiz);
    step.record = withDefaults(std::move(data),
                               {"step_name", "step_desc", "step_image_name1", "step_image_name2", "quiz_slide_div"});
    // Quizzes are slides too, but are counted apart: ten slides with three quizzes give a
    // slide_count of 7 and a quiz_count of 3.
    step.record.update({
        {"level_seq", stage.level->id},
        {"step_sort", stage.steps.size()},
        {"slide_count", std::ssize(step.slides) - quizzes},
        {"quiz_count", quizzes},
        {"slide_type2_count", count(Lesson::VoicePractice)},
        {"voice_type2_count", count(Lesson::VoicePractice)},
        {"voice_type9_count", count(Lesson::RecordYourself)},
    });
}

void Course::addSlide(Step& step, Json data)
{
    Slide& slide = addNode(m_slides, data, "slide_detail_seq");
    const Stage& stage = *step.stage;
    slide.step = &step;
    step.slides.push_back(&slide);
    // Slides of a closed level are still registered and linked, but stay out of this list.
    if (stage.level->isOpen())
        m_openSlides.push_back(&slide);

    // Both lists have to leave the data before it is moved into the record.
    Json phrases = takeList(data, "phrases");
    Json characters = takeList(data, "characters");
    slide.record = withDefaults(std::move(data),
                                {"slide_title",
                                 "slide_question",
                                 "slide_desc1",
                                 "slide_desc2",
                                 "pronounce1",
                                 "pronounce2",
                                 "voice_name1",
                                 "voice_name2",
                                 "slide_image1",
                                 "slide_image2",
                                 "slide_image3",
                                 "slide_image4",
                                 "slide_text1",
                                 "slide_text2",
                                 "slide_text3",
                                 "slide_text4",
                                 "slide_first_char1",
                                 "slide_first_char2",
                                 "slide_first_connect_pos",
                                 "slide_second_char1",
                                 "slide_second_char2",
                                 "slide_second_connect_pos",
                                 "slide_update_date"},
                                {"slide_answer", "slide_answer_add", "IsVoiceSuccessSlide", "user_myword_seq"});
    slide.record.emplace("template", "1");
    // A slide without its own mark inherits the stage's. addStage has filled in NewStage before it
    // adds any step, so the key is there.
    slide.record.emplace("new_open", stage.record.at("NewStage"));
    // The step's number serves as slide_master_seq, and childRows copies it into the rows below.
    slide.record.update({
        {"level_seq", stage.level->id},
        {"stage_seq", stage.id},
        {"step_seq", step.id},
        {"slide_master_seq", step.id},
        {"slide_sort", step.slides.size()},
        {"IsCompleteSlide", "0"},
    });
    slide.phrases = childRows(std::move(phrases), slide, "voice_seq",
                              {"voice_hangul", "voice_kana", "voice_japanese", "voice_name", "voice_update_date"});
    slide.characters = childRows(std::move(characters), slide, "character_seq",
                                 {"character_text", "character_image", "character_desc", "connect_position",
                                  "result_pronounce", "character_pronounce", "character_voice_name"});
}

} // namespace devserver
