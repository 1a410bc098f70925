/*
 * Keeps the tick boxes and m_ticked, the list of ticked row numbers in ticking order, in step.
 * Taps, the tick-all box and tickOnly all go through OnCheck_Slide, which changes both but tells
 * nobody; its callers then call onChanged. That function must be set before any tick changes,
 * since calling an empty std::function throws.
 */
#include "listening/voice/main_slide_select_control.h"

#include "widgets/theme.h"

namespace velmora {

void main_slide_select_control::addRow(Toggle& box, const QString& slide_detail_seq)
{
    const int row = int(m_rows.size());
    m_rows.push_back({&box, slide_detail_seq});
    box.setName("checkStage" + QString::number(row));
    // The handler holds the row's number, which stays right because rows are only appended or all
    // removed together.
    box.onChanged([this, row](Node& changed) {
        OnCheck_Slide(row, changed.get<Toggle>().isChecked());
        onChanged();
    });
}

void main_slide_select_control::clearRows()
{
    // Must come first: it still reaches the boxes through m_rows, and it empties m_ticked so that
    // no number outlives its row.
    clearTicks();
    m_rows.clear();
}

QString main_slide_select_control::RequestMultySlideSeq() const
{
    QStringList slides;
    for (const int row : m_ticked)
        slides << m_rows[row].slide;
    slides.removeDuplicates();
    return slides.join(',');
}

int main_slide_select_control::CurrentSlideIndex() const
{
    return m_ticked.size() == 1 ? m_ticked.first() : -1;
}

void main_slide_select_control::clearTicks()
{
    node("checkStageAll").get<Toggle>().setChecked(false);
    Toggle_CheckAll();
}

bool main_slide_select_control::tickOnly(int row)
{
    if (row < 0 || row >= m_rows.size())
        return false;
    // This already calls onChanged with nothing ticked, so a listener hears of the empty selection
    // before it hears of the new row.
    clearTicks();
    OnCheck_Slide(row, true);
    node("ScrollView").get<ScrollView>().reveal(*m_rows[row].box);
    onChanged();
    return true;
}

void main_slide_select_control::Toggle_Enable(bool on)
{
    constexpr QColor inert(128, 128, 128);
    const auto enable = [on, inert](Node& control, Node& face) {
        control.setInteractable(on);
        face.setColor(on ? Theme::white : inert);
    };
    enable(node("LevelDropdown"), node("LevelDropdown"));
    enable(node("checkStageAll"), node("checkStageAll/Background"));
    for (const SlideRow& row : std::as_const(m_rows))
        enable(*row.box, row.box->child("Background"));
}

void main_slide_select_control::Toggle_CheckAll()
{
    const bool ticked = node("checkStageAll").get<Toggle>().isChecked();
    // Rows ticked earlier keep their place and the others follow in row order: with three rows and
    // row 2 ticked first, ticking all gives 2, 0, 1.
    for (int row = 0; row < m_rows.size(); ++row)
        OnCheck_Slide(row, ticked);
    onChanged();
}

void main_slide_select_control::OnCheck_Slide(int row, bool ticked)
{
    // Repeating a call changes nothing: a row is never listed twice, and removing one that is not
    // listed has no effect.
    m_rows[row].box->setChecked(ticked);
    if (!ticked)
        m_ticked.removeOne(row);
    else if (!m_ticked.contains(row))
        m_ticked << row;
}

} // namespace velmora
