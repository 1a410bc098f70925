#include "board/entry_list.h"

#include "core/counts.h"
#include "core/dates.h"
#include "core/log.h"
#include "core/stored_values.h"
#include "core/text.h"
#include "core/text_height.h"
#include "core/user_change.h"
#include "engine/text_block.h"
#include "mypage/profile/user_profile_setup.h"
#include "widgets/avatar.h"

namespace velmora {
namespace {

constexpr int paging_row = 10;
constexpr int operatorUser = 100;
/// The server's answer to a vote that it holds already.
constexpr const char* votedBefore = "-1";

void showAuthor(Node& row, const Learner& author)
{
    showAvatar(row.child("ProfileImage"), author);
    showBadge(row.child("BadgeImage"), author);
    row.child("user_name").setText(author.name);
}

/// The desired height allows two lines for each one. So the label measures with tight lines, and opens them up
/// afterwards to fill the block. A row shows at most as much as the longest text that an editor takes, so that a
/// hostile one cannot hold up the list.
void showText(Label& block, const QString& serverText, qreal margin)
{
    constexpr qreal minimumHeight = 160, openedSpacing = 1.65;
    constexpr qsizetype longestShown = 2000;
    const QString text = engine::cutToLength(serverText, longestShown);
    const qreal desired = CommonUtility::GetDesiredHeight(block, text);
    block.setLineSpacing(openedSpacing);
    block.setText(resolveEscapes(text));
    block.setHeight(std::max(minimumHeight, std::max(desired, block.preferredHeight()) + margin));
}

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
    m_list.emplace(PagedList::Setup{.container = node(m_kind.container),
                                    .rowTemplate = m_kind.rowTemplate,
                                    .rowsPerPage = paging_row,
                                    .idField = m_kind.idField,
                                    .fill =
                                        [this](Node& row, const Row& entry) {
                                            fillCommon(row, entry);
                                            fillRow(row, entry);
                                        },
                                    .later = m_fillsView ? this : nullptr});
    onUserChange(*this, [this] { renameOwnEntries(); });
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
    showAuthor(row, Learner::of(entry));
    openProfileOnTap(*this, row.child("ProfileImage"), entry.text("user_seq"));
    row.child(m_kind.dateNode).setText(shownDate(entry.text(m_kind.dateField)));
    row.child("good_count").setText(tr("002") + ": " + QString::number(entry.number("good_count")));
    showText(row.child(m_kind.textNode).get<Label>(), entry.text(m_kind.textField), m_kind.textMargin);
}

void EntryList::renameOwnEntries()
{
    const Learner me = Learner::me();
    for (const Row& entry : m_list->rows()) {
        if (!isOwnEntry(entry))
            continue;
        const QString id = entry.text(m_kind.idField);
        PagedList::RecordHandle own = *m_list->find(id);
        own.set("user_name", me.name).set("badge_text", me.badgeText).set("badge_have_yn", yesNo(me.hasBadge));
        if (Node* row = m_list->rowNode(id))
            showAuthor(*row, Learner::of(*own));
    }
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
            [vote, title = m_kind.voteTitleId,
             count = guard([this, id, vote](bool isNew) { countVote(id, vote, isNew); })](const Answer& answer) {
                logDebug((vote.opinion == Vote::Good ? "GoodUpdateCallBack:" : "BadUpdateCallBack:") + answer.text() +
                         ",httpstatus:" + QString::number(answer.status()));
                // The server keeps votes by account and the device by id, so one cast on another device is news here.
                const bool castBefore = answer.status() == 200 && answer.result() == votedBefore;
                if (castBefore || succeededOrTold(answer, {title})) {
                    hideLoading();
                    count(!castBefore);
                }
            });
}

void EntryList::countVote(const QString& id, const Vote& vote, bool isNew)
{
    const bool good = vote.opinion == Vote::Good;
    ClientOperationHistory::OperationAdd(vote.history, id);
    const QString message = !isNew ? "Board_CountedBefore" : good ? "M002" : "M051";
    showInfo({.title = tr(m_kind.voteTitleId), .message = tr(message), .picture = false});

    std::optional<PagedList::RecordHandle> voted = m_list->find(id);
    if (!voted)
        return;
    // A vote cast before is in the count that the server sent.
    if (good && isNew)
        voted->set("good_count", oneMore((*voted)->number("good_count")));
    redraw();
    // The redraw closes whatever was open above this row, which would carry the row off the screen.
    if (const Node* row = m_list->rowNode(id))
        sceneNode("SceneControl/ScrollView").get<ScrollView>().reveal(row->child("good_count"));
}

} // namespace velmora
