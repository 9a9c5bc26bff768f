#include "services/VibrateUtil.h"

#include "kit/KdLog.h"
#include "services/HostMethodTable.h"
#include "services/HostMethods.h"

void VibrateUtil::vibrate() {
    if (HostMethods::instance().call(HostMethodTable::vibrate))
        KdLog("%s     %s", "VibrateUtil", " [vibrate] find the vibrate, so need vibrate now.");
}
