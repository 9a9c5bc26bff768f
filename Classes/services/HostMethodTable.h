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

inline constexpr const char* activityClass = "huechain/host/HueChainActivity";
// The class the activity extends.
inline constexpr const char* baseActivityClass = "huechain/host/HostBaseActivity";
inline constexpr const char* databaseHelperClass = "huechain/host/DatabaseHelper";
inline constexpr const char* deviceHelperClass = "huechain/host/DeviceHelper";

inline constexpr const char* voidSignature = "()V";
inline constexpr const char* twoIntsSignature = "(II)V";
inline constexpr const char* intSignature = "()I";

inline constexpr HostMethodId submitScore{activityClass, "submitScore", twoIntsSignature};
inline constexpr HostMethodId showAdAtBottom{activityClass, "showAdAtBottom", voidSignature};
inline constexpr HostMethodId showInterstitial{activityClass, "showInterstitial", voidSignature};
inline constexpr HostMethodId dismissAds{activityClass, "dismissAds", voidSignature};
inline constexpr HostMethodId showGameSceneAds{activityClass, "showGameSceneAds", voidSignature};
inline constexpr HostMethodId getAwardDots{activityClass, "getAwardDots", intSignature};
inline constexpr HostMethodId resetAwardDots{activityClass, "resetAwardDots", voidSignature};
inline constexpr HostMethodId rate{baseActivityClass, "rate", voidSignature};
inline constexpr HostMethodId showLeaderboard{baseActivityClass, "showLeaderboard", voidSignature};
inline constexpr HostMethodId showApplist{baseActivityClass, "showApplist", voidSignature};
inline constexpr HostMethodId copySqlite{databaseHelperClass, "copySqlite", voidSignature};
inline constexpr HostMethodId vibrate{deviceHelperClass, "vibrate", voidSignature};

inline constexpr std::array<HostMethodId, 12> all{
    submitScore,    showAdAtBottom, showInterstitial, dismissAds,  showGameSceneAds, getAwardDots,
    resetAwardDots, rate,           showLeaderboard,  showApplist, copySqlite,       vibrate};

} // namespace HostMethodTable
