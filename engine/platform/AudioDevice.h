#pragma once

#include <string>

namespace engine::platform {

// Plays sound files given by full path. A machine without a sound device gets a device that
// accepts every request and plays nothing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    // Returns an id for the playing effect, 0 when it could not start.
    virtual unsigned int playEffect(const std::string& path) = 0;

    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
};

} // namespace engine::platform
