#include "board/entry_list.h"

#include "core/dates.h"
#include "core/log.h"
#include "core/stored_values.h"
#include "core/text.h"
#include "core/text_height.h"
#include "mypage/profile/user_profile_setup.h"
#include "widgets/avatar.h"

namespace velmora {
namespace {

constexpr int paging_row = 10;
constexpr int operatorUser = 100;
constexpr qreal minimumTextHeight = 160;

} // namespace

bool isOwnEntry(const Row& entry)
{
    return entry.number("user_seq") == CommonUtility::GetUserSeq();
}

bool isOperatorsEntry(const Row& entry)
{
    return entry.number("user_seq") == operatorUser;
}

QString shownDate(const QString& serverDate)
{
    return formatMinutes(parseDateTime(serverDate));
}

void EntryList::onCreate()
{
    EXPOSE(OnClick_More);
    m_list.emplace(PagedList::Setup{node(m_kind.container), m_kind.rowTemplate, paging_row, m_kind.idField,
                                    [this](Node& row, const Row& entry) {
                                        fillCommon(row, entry);
                                        fillRow(row, entry);
                                    }});
}

void EntryList::OnClick_More()
{
    setMoreBusy(true);
    requestPage(m_list->nextPage());
}

void EntryList::setMoreBusy(bool busy)
{
    m_list->moreButton().setText(busy ? "Data Loading..." : tr("081"));
    m_list->moreButton().setInteractable(!busy);
}

void EntryList::requestPage(int page)
{
    fetch(page, [this, page, ticket = ++m_latestRequest](const Answer& answer) {
        if (ticket != m_latestRequest)
            return;
        setMoreBusy(false);
        if (answer.result() != "OK")
            return pageRefused(page);
        m_list->addPage(page, answer.rows());
        listDrawn(page);
    });
}

void EntryList::redraw()
{
    m_list->redraw();
    listDrawn(std::nullopt);
}

void EntryList::fillCommon(Node& row, const Row& entry)
{
    const Learner author = Learner::of(entry);
    showAvatar(row.child("ProfileImage"), author);
    showBadge(row.child("BadgeImage"), author);
    openProfileOnTap(*this, row.child("ProfileImage"), entry.text("user_seq"));
    row.child("user_name").setText(author.name);
    row.child(m_kind.dateNode).setText(shownDate(entry.text(m_kind.dateField)));
    row.child("good_count").setText(tr("002") + ": " + QString::number(entry.number("good_count")));

    // The rest of the row hangs from the foot of this block.
    Node& block = row.child(m_kind.textNode);
    const QString text = entry.text(m_kind.textField);
    block.setText(resolveEscapes(text));
    block.setHeight(std::max(minimumTextHeight, CommonUtility::GetDesiredHeight(block, text) + m_kind.textMargin));
}

void EntryList::offer(Node& button, bool offered, std::function<void()> action)
{
    button.setShown(offered);
    if (offered)
        onTap(button, std::move(action));
}

void EntryList::offerVote(Node& row, const Row& entry, const Vote& vote, bool offered)
{
    const bool good = vote.opinion == Vote::Good;
    const QString id = entry.text(m_kind.idField);
    offered = offered && !isOwnEntry(entry) && (good || !isOperatorsEntry(entry)) &&
              !ClientOperationHistory::IsOperation(vote.history, id);
    offer(row.child(good ? "btnGood" : "btnBad"), offered, [this, good, id, vote] {
        askYesNo(*this, {.title = tr(m_kind.voteTitleId), .message = tr(good ? "Q004" : "Q025"), .picture = false},
                 [this, id, vote] { sendVote(id, vote); });
    });
}

void EntryList::sendVote(const QString& id, const Vote& vote)
{
    showLoading();
    // The loading view must go even if this list does not live to see the answer, so its own component asks.
    request(sceneNode("LoadingView").get<Button_Effect>(), vote.path, Body().text(m_kind.idField, id).signedIn(),
            [vote, count = guard([this, id, vote] { countVote(id, vote); })](const Answer& answer) {
                logDebug((vote.opinion == Vote::Good ? "GoodUpdateCallBack:" : "BadUpdateCallBack:") + answer.text() +
                         ",httpstatus:" + QString::number(answer.status()));
                hideLoading();
                if (answer.result() == "OK")
                    count();
            });
}

void EntryList::countVote(const QString& id, const Vote& vote)
{
    const bool good = vote.opinion == Vote::Good;
    ClientOperationHistory::OperationAdd(vote.history, id);
    showInfo({.title = tr(m_kind.voteTitleId), .message = tr(good ? "M002" : "M051"), .picture = false});

    const Rows& entries = m_list->rows();
    const auto voted = std::ranges::find(entries, id, [this](const Row& entry) { return entry.text(m_kind.idField); });
    if (voted == entries.end())
        return;
    if (Row cached = *voted; good) // copies share their fields
        cached.set("good_count", cached.number("good_count") + 1);
    redraw();
    // The redraw closes whatever was open above this row, which would carry the row off the screen.
    const Node& row = *node(m_kind.container).childNodes().at(voted - entries.begin());
    sceneNode("SceneControl/ScrollView").get<ScrollView>().reveal(row.child("good_count"));
}

} // namespace velmora
