#include "core/stored_entry.h"

#include "core/enc.h"
#include "platform/services.h"

namespace velmora {

namespace {

platform::Preferences& preferences()
{
    return *platform::services().preferences;
}

int openBatches = 0;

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
    --openBatches;
    save();
}

QString StoredText::operator()() const
{
    const QString value = m_kind == Enciphered ? CommonUtility::EncLoadString(m_key) : preferences().value(m_key);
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
    bool isNumber = false;
    const int value = m_text().toInt(&isNumber);
    return isNumber ? value : m_fallback;
}

void CommonUtility::EncSaveString(const QString& key, const QString& value)
{
    preferences().setValue(Enc::EncryptString(key), Enc::EncryptString(value));
    save();
}

QString CommonUtility::EncLoadString(const QString& key)
{
    const QString stored = preferences().value(Enc::EncryptString(key));
    return stored.isEmpty() ? stored : Enc::DecryptString(stored);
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
    if (!p_seq.isEmpty() && !IsOperation(p_module, p_seq))
        preferences().setValue(p_module, preferences().value(p_module) + '|' + p_seq);
}

void ClientOperationHistory::OperationClear(const QString& p_module)
{
    preferences().setValue(p_module, {});
}

} // namespace velmora
