#pragma once

#include "widgets/controller.h"

namespace velmora {

/// The letter keys of a letter page, on its node "UserTouchBlock". A touched letter goes to the result block beside it.
class LetterPad : public Component {
public:
    /// Asks the server for the slide's letters and builds the keys when they come. A failure leaves the pad empty.
    void GetCharacterData_List(const QString& slide_detail_seq);

private:
    void GetCharacterDataRetreive(const Rows& letters);
    void addKey(const Row& letter, int number);
    void onClick_btnCharacter(const Row& letter, Node& key);
    static void onClick_btnDesc(const QString& character_desc);
};

} // namespace velmora
