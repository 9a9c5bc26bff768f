#pragma once

// A short vibration of the device through the host.
class VibrateUtil {
public:
    // Asks the host to vibrate and logs it; silent when the host cannot vibrate.
    static void vibrate();
};
