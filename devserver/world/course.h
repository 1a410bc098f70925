#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "base/json.h"

namespace devserver {

struct Level;
struct Stage;
struct Step;

/// The lesson kinds that the server treats specially.
enum class Lesson { VoicePractice = 2, Video = 3, PhraseList = 7, RecordYourself = 9 };

/// Each node of the course holds its protocol `record`, complete but for the fields that depend on the user.
struct Slide {
    Id id = 0;
    Json record;
    Json phrases;
    Json characters;
    const Step* step = nullptr;

    int kind() const { return record.at("slide_template"); }
    bool isQuiz() const { return record.at("template") == "2"; }
    bool is(Lesson lesson) const { return !isQuiz() && kind() == static_cast<int>(lesson); }
    bool isSpoken() const { return is(Lesson::VoicePractice) || is(Lesson::RecordYourself); }
};

struct Step {
    Id id = 0;
    Json record;
    std::vector<const Slide*> slides;
    const Stage* stage = nullptr;

    bool hasQuizzes() const { return record.at("quiz_count") > 0; }
    bool isRanking() const { return record.at("quiz_slide_div") == "R"; }
};

enum class Unlock { Open, Previous, Purchase };

struct Stage {
    Id id = 0;
    Json record;
    Unlock unlock = Unlock::Open;
    std::vector<const Step*> steps;
    const Level* level = nullptr;
    const Stage* previous = nullptr; ///< In course order; null for the very first.
};

struct Level {
    Id id = 0;
    Json record;
    std::vector<const Stage*> stages;

    bool isOpen() const { return record.at("level_open_yn") == "Y"; }
};

/// The course in one edition's language, read once from its data files.
class Course {
public:
    Course(const std::filesystem::path& folder, const std::string& edition);
    Course(const Course&) = delete;
    Course& operator=(const Course&) = delete;

    const std::vector<const Level*>& levels() const { return m_levelOrder; }

    /// The stages and slides of the open levels, in course order.
    const std::vector<const Stage*>& stages() const { return m_openStages; }
    const std::vector<const Slide*>& slides() const { return m_openSlides; }

    /// Null when there is no such id.
    const Level* level(Id id) const { return find(m_levels, id); }
    const Stage* stage(Id id) const { return find(m_stages, id); }
    const Step* step(Id id) const { return find(m_steps, id); }
    const Slide* slide(Id id) const { return find(m_slides, id); }

private:
    template <typename Node>
    static const Node* find(const std::map<Id, Node>& nodes, Id id)
    {
        const auto node = nodes.find(id);
        return node == nodes.end() ? nullptr : &node->second;
    }

    void addStage(Level& level, Json data);
    void addStep(Stage& stage, Json data);
    void addSlide(Step& step, Json data);

    std::map<Id, Level> m_levels;
    std::map<Id, Stage> m_stages;
    std::map<Id, Step> m_steps;
    std::map<Id, Slide> m_slides;
    std::vector<const Level*> m_levelOrder;
    std::vector<const Stage*> m_openStages;
    std::vector<const Slide*> m_openSlides;
};

} // namespace devserver
