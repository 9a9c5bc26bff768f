/*
 * Sends the vibration request through the shared method registry.
 */
#include "Classes/services/VibrateUtil.h"

#include "Classes/kit/KdLog.h"
#include "Classes/services/HostMethodTable.h"
#include "Classes/services/HostMethods.h"

void VibrateUtil::vibrate() {
    // A void method's 0 still fills the optional, so this tests presence, not the answer.
    if (HostMethods::instance().call(HostMethodTable::kVibrate))
        KdLog("%s     %s", "VibrateUtil", " [vibrate] find the vibrate, so need vibrate now.");
}
