/*
 * Reads and writes the entries of the preference store, plain or enciphered, and the id lists kept
 * in it. Writes that must reach the disk at once go through save, which holds back while a
 * SavedTogether lives. An entry that cannot be read counts as absent for the caller but is noted
 * by name, and takeUntoldStoreTrouble later reports such notes and the store's own failures, once
 * for each kind.
 */
#include "core/stored_entry.h"

#include "core/enc.h"
#include "core/log.h"
#include "platform/services.h"

#include <QSet>

namespace velmora {

namespace {

platform::Preferences& preferences()
{
    return *platform::services().preferences;
}

int openBatches = 0;

/// What has been seen and told of the store that is in use now.
struct Troubles {
    // Weak, so that remembering the store does not keep a replaced one alive.
    std::weak_ptr<platform::Preferences> store;
    QSet<QString> unreadableEntries;
    bool toldLost = false;
    bool toldCannotSave = false;
};

Troubles& troubles()
{
    static Troubles seen;
    const auto& store = platform::services().preferences;
    if (seen.store.lock() != store)
        seen = Troubles{.store = store, .unreadableEntries = {}};
    return seen;
}

/// An entry that is there but does not read as its kind: logged once by its name, never by its value.
void noteUnreadable(const QString& key)
{
    if (!troubles().unreadableEntries.contains(key)) {
        troubles().unreadableEntries.insert(key);
        logWarning("The stored value \"" + key + "\" cannot be read, and counts as absent");
    }
}

void save()
{
    if (openBatches == 0)
        preferences().flush();
}

} // namespace

SavedTogether::SavedTogether()
{
    ++openBatches;
}

SavedTogether::~SavedTogether()
{
    // Lowered before save, or the flush would never happen. With two nested, going from 2 to 1
    // writes nothing and from 1 to 0 flushes.
    --openBatches;
    save();
}

QString StoredText::operator()() const
{
    const QString value = m_kind == Enciphered ? CommonUtility::EncLoadString(m_key) : preferences().value(m_key);
    // Storing "" therefore brings the fallback back: a user level of "" reads as "1".
    return value.isEmpty() ? m_fallback : value;
}

void StoredText::write(const QString& value) const
{
    if (m_kind == Enciphered) {
        CommonUtility::EncSaveString(m_key, value);
        return;
    }
    preferences().setValue(m_key, value);
    if (m_kind == Flushed)
        save();
}

int StoredNumber::operator()() const
{
    const QString text = m_text();
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    // "12" gives 12; "abc", or "3000000000", which is too large for int, gives the fallback and a
    // note; "" gives the fallback without one.
    if (!isNumber && !text.isEmpty())
        noteUnreadable(m_text.key());
    return isNumber ? value : m_fallback;
}

void CommonUtility::EncSaveString(const QString& key, const QString& value)
{
    // EncLoadString finds the entry only if enciphering the same name gives the same text every
    // time.
    preferences().setValue(Enc::EncryptString(key), Enc::EncryptString(value));
    save();
}

QString CommonUtility::EncLoadString(const QString& key)
{
    const QString stored = preferences().value(Enc::EncryptString(key));
    if (stored.isEmpty())
        return stored;
    const auto clear = Enc::Decrypt(stored);
    if (!clear)
        noteUnreadable(key);
    return clear.value_or(QString());
}

CommonUtility::StoreTrouble CommonUtility::takeUntoldStoreTrouble()
{
    Troubles& seen = troubles();
    // With both troubles present, the first call returns Lost, the second CannotSave and the third
    // None.
    if (!seen.toldLost && (preferences().lostEntries() || !seen.unreadableEntries.isEmpty())) {
        seen.toldLost = true;
        return StoreTrouble::Lost;
    }
    if (!seen.toldCannotSave && preferences().failsToWrite()) {
        seen.toldCannotSave = true;
        return StoreTrouble::CannotSave;
    }
    return StoreTrouble::None;
}

void CommonUtility::deleteAllStoredValues()
{
    preferences().clear();
    save();
}

bool ClientOperationHistory::IsOperation(const QString& p_module, const QString& p_seq)
{
    // Splitting an empty list gives one empty entry; an entry without an id was never done.
    return !p_seq.isEmpty() && preferences().value(p_module).split('|').contains(p_seq);
}

void ClientOperationHistory::OperationAdd(const QString& p_module, const QString& p_seq)
{
    // An id must not contain '|', or the split in IsOperation would never find it whole.
    if (!p_seq.isEmpty() && !IsOperation(p_module, p_seq))
        preferences().setValue(p_module, preferences().value(p_module) + '|' + p_seq);
}

void ClientOperationHistory::OperationClear(const QString& p_module)
{
    preferences().setValue(p_module, {});
}

} // namespace velmora
