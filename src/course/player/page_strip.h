#pragma once

#include "course/player/page.h"

namespace velmora {

/// A row of pages of which one is centred. It sits on the node that holds them; its host decides when it moves and
/// which pages come back.
class PageStrip : public Component {
public:
    static bool isQuiz(const Row& record);
    /// The records for which there is a page template.
    static Rows playable(Rows records);

    /// Starts anew with one page for each record, all of them playable. `place` is handed to every page, with
    /// `this_slide_count` counting up. The answers of the previous run are forgotten.
    void build(const Rows& records, const PagePlace& place);
    /// Adds a page that has no record, still unfilled.
    Node& append(const QString& templateName, PagePlace place);
    /// Keeps a node of the scene behind the last page until the strip is cleared. It is not counted.
    void endWith(Node& closingPage);
    /// Destroys the pages and parks the closing one.
    void clear();

    /// The number of places; a page that was queued again has had several.
    int size() const { return m_size; }
    /// The centred place, from 0; `size()` once the last page has been left.
    int current() const { return current_slide; }
    bool isAtEnd() const { return current_slide >= m_size; }
    /// Null at the end.
    Node* centredPage() const { return pageAt(current_slide); }
    const std::vector<Node*>& pages() const { return m_pages; }

    /// Both slide to the nearest page, past the places that queued pages have left empty; false when there is none.
    bool forward();
    bool back();

    /// Moves a missed quiz behind all other pages, updating its marks and flags; call it before `forward`.
    void requeue(Node& page);
    /// Makes a quiz ready for a new answer once it has slid out of sight.
    static void resetLater(Node& page);

private:
    Node* pageAt(int place) const;
    void slide();

    std::vector<Node*> m_pages;
    Node* m_closingPage = nullptr;
    int m_size = 0;
    int current_slide = 0;
};

} // namespace velmora
