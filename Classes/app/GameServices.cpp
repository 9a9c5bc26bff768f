#include "Classes/app/GameServices.h"

#include "Classes/board/DotRandom.h"
#include "Classes/economy/AwardedDots.h"
#include "Classes/services/AudioUtil.h"
#include "Classes/services/DBUtil.h"
#include "Classes/services/HostMethods.h"

void resetGameServices() {
    // The screens closed what they opened; an open left over must not reach the next run.
    while (DBUtil::pDB)
        DBUtil::closeDB();
    AudioUtil::endAudioUtil();
    HostMethods::instance().clear();
    DotRandom::setSource({});
    AwardedDots::forget();
}
