#pragma once

#include <array>

// One static method of the host shell, named as the host's native bridge looks it up.
struct HostMethodId {
    const char* hostClass;
    const char* method;
    // "()V" takes nothing, "(II)V" two ints, "()I" answers an int.
    const char* signature;
};

// Every host class and host method the game calls, in one place: the host shells fill their
// registry from this table, and the game's callers name their methods through it.
namespace HostMethodTable {

inline constexpr const char* kActivityClass = "huechain/host/HueChainActivity";
// The class the activity extends.
inline constexpr const char* kBaseActivityClass = "huechain/host/HostBaseActivity";
inline constexpr const char* kDatabaseHelperClass = "huechain/host/DatabaseHelper";
inline constexpr const char* kDeviceHelperClass = "huechain/host/DeviceHelper";

inline constexpr const char* kVoidSignature = "()V";
inline constexpr const char* kTwoIntsSignature = "(II)V";
inline constexpr const char* kIntSignature = "()I";

inline constexpr HostMethodId kSubmitScore{kActivityClass, "submitScore", kTwoIntsSignature};
inline constexpr HostMethodId kShowAdAtBottom{kActivityClass, "showAdAtBottom", kVoidSignature};
inline constexpr HostMethodId kShowInterstitial{kActivityClass, "showInterstitial", kVoidSignature};
inline constexpr HostMethodId kDismissAds{kActivityClass, "dismissAds", kVoidSignature};
inline constexpr HostMethodId kShowGameSceneAds{kActivityClass, "showGameSceneAds", kVoidSignature};
inline constexpr HostMethodId kGetAwardDots{kActivityClass, "getAwardDots", kIntSignature};
inline constexpr HostMethodId kResetAwardDots{kActivityClass, "resetAwardDots", kVoidSignature};
inline constexpr HostMethodId kRate{kBaseActivityClass, "rate", kVoidSignature};
inline constexpr HostMethodId kShowLeaderboard{kBaseActivityClass, "showLeaderboard",
                                               kVoidSignature};
inline constexpr HostMethodId kShowApplist{kBaseActivityClass, "showApplist", kVoidSignature};
inline constexpr HostMethodId kCopySqlite{kDatabaseHelperClass, "copySqlite", kVoidSignature};
inline constexpr HostMethodId kVibrate{kDeviceHelperClass, "vibrate", kVoidSignature};

inline constexpr std::array<HostMethodId, 12> kAll{
    kSubmitScore,      kShowAdAtBottom, kShowInterstitial, kDismissAds,
    kShowGameSceneAds, kGetAwardDots,   kResetAwardDots,   kRate,
    kShowLeaderboard,  kShowApplist,    kCopySqlite,       kVibrate};

} // namespace HostMethodTable
