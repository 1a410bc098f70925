#pragma once

#include <QString>

namespace velmora {

/// One text entry of the preference store. Calling it reads the value; setter() gives the function that writes it.
class StoredText {
public:
    enum Kind {
        Plain,      ///< written to disk when the store sees fit
        Flushed,    ///< plain, and written at once
        Enciphered, ///< name and value both enciphered, and written at once
    };

    constexpr explicit StoredText(const char* key, Kind kind = Plain, const char* fallback = "")
        : m_key(key), m_kind(kind), m_fallback(fallback)
    {
    }

    /// The stored value; the fallback when it is absent, empty or unreadable.
    QString operator()() const;
    const char* key() const { return m_key; }

    constexpr auto setter() const
    {
        return [entry = *this](const QString& value) { entry.write(value); };
    }
    /// For an entry that is only ever switched on: a function without arguments that stores "Y".
    constexpr auto marker() const
    {
        return [entry = *this] { entry.write("Y"); };
    }

private:
    void write(const QString& value) const;

    const char* m_key;
    Kind m_kind;
    const char* m_fallback;
};

/// An entry that is written as decimal text and read as a number.
class StoredNumber {
public:
    constexpr StoredNumber(const char* key, StoredText::Kind kind, int fallback)
        : m_text(key, kind), m_fallback(fallback)
    {
    }

    int operator()() const;
    constexpr auto setter() const { return m_text.setter(); }

private:
    StoredText m_text;
    int m_fallback;
};

/// While one of these lives, what would be written at once waits for its end, and so reaches the disk in one piece.
class SavedTogether {
public:
    SavedTogether();
    ~SavedTogether();
    Q_DISABLE_COPY_MOVE(SavedTogether)
};

namespace CommonUtility {

void EncSaveString(const QString& key, const QString& value);
QString EncLoadString(const QString& key);

/// Deletes every entry of the preference store, settings included.
void deleteAllStoredValues();

/// What the learner is to hear of the preference store, each kind once a run, from when it is first seen.
enum class StoreTrouble {
    None,
    Lost,       ///< stored values could not be read, so some progress or settings may be missing
    CannotSave, ///< changes cannot be written, and will be lost when the app ends
};
/// The trouble not yet told, if any; it counts as told from now on.
StoreTrouble takeUntoldStoreTrouble();

} // namespace CommonUtility

/// Lists of ids kept on the device, one per module: votes cast ("board", "bad_board", "reply", "bad_reply",
/// "question") and the completions below, which the server has accepted and need not hear of again.
namespace ClientOperationHistory {

inline const QString completedSlides = "server_complete_slide_seq";
inline const QString completedQuizzes = "server_complete_quiz_seq";
inline const QString completedSteps = "server_complete_step_seq";

/// True when the module's list holds exactly this id. The empty id is in none: it is never added.
bool IsOperation(const QString& p_module, const QString& p_seq);
void OperationAdd(const QString& p_module, const QString& p_seq);
void OperationClear(const QString& p_module);

} // namespace ClientOperationHistory
} // namespace velmora
