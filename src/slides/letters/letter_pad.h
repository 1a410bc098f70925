#pragma once

#include "widgets/controller.h"

namespace velmora {

/// The letter keys of a letter page, on its node "UserTouchBlock". A touched letter goes to the result block beside it.
class LetterPad : public Component {
public:
    /// Asks the server for the slide's letters and builds the keys when they come. A failure leaves the pad empty
    /// and says so.
    void GetCharacterData_List(const QString& slide_detail_seq);

protected:
    virtual void onClick_btnCharacter(const Row& letter, Node& key);

private:
    void GetCharacterDataRetreive(const Rows& letters);
    void addKey(const Row& letter, int number);
    static void onClick_btnDesc(const QString& character_desc);
};

/// Takes no letter while its result block is being laid out for the last one. The sound may still be playing.
class slide_template4_character : public LetterPad {
    void onClick_btnCharacter(const Row& letter, Node& key) override;
    void VoiceComplete() { IsVoiceComplete = true; }

    bool IsVoiceComplete = true;
};

using slide_template5_character = LetterPad;
using slide_template6_character = LetterPad;
using slide_template8_character = LetterPad;

} // namespace velmora
