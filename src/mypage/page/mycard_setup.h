#pragma once

#include "core/server.h"
#include "widgets/controller.h"

namespace velmora {

/// The grid "MyCardBlock": a stamp for each completed stage, which opens that stage again.
class mycard_setup : public Controller {
public:
    /// Fetches the cards. They are not kept between visits, so a stage just cleared is never missing.
    void GetData_List();

private:
    void GetMyCardServerCallBack(const Answer& answer) { GetMyCardDataRetreive(answer.rows()); }
    void GetMyCardDataRetreive(const Rows& stages);
    void addCard(const Row& stage, int position);
};

} // namespace velmora
