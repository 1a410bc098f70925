#pragma once

#include "core/prelude.h"

namespace velmora {

/// The tick boxes of the listening screen, and which slides they select in which order.
class main_slide_select_control : public Component {
public:
    /// Called whenever the selection may have changed.
    std::function<void()> onChanged;

    /// Adds the tick box of the next row.
    void addRow(Toggle& box, const QString& slide_detail_seq);
    /// Forgets the rows, which may then be destroyed.
    void clearRows();

    /// The ticked slides in the order they were ticked, joined by commas.
    QString RequestMultySlideSeq() const;
    /// The only ticked row; -1 with none or several.
    int CurrentSlideIndex() const;

    /// Unticks everything, the tick-all box included.
    void clearTicks();
    /// Moves the one tick to another row and scrolls to it. False when there is no such row.
    bool tickOnly(int row);
    /// Makes the level chooser and all tick boxes usable, or grey and inert.
    void Toggle_Enable(bool on);

private:
    struct SlideRow {
        Toggle* box;
        QString slide;
    };

    void onCreate() override { EXPOSE(Toggle_CheckAll); }
    void Toggle_CheckAll();
    void OnCheck_Slide(int row, bool ticked);

    QList<SlideRow> m_rows;
    QList<int> m_ticked;
};

} // namespace velmora
