/*
 * Before attach supplies device_, requests are stored as state that attach can replay; afterwards
 * they pass straight through. Waiting effects form a queue without duplicates that preloadNext
 * drains from the front, waiting music preloads are handed over together by attach, and only the
 * latest music asked for is kept. With a device present, a direct preload, unload or play takes
 * its path out of the queue first, so preloadNext does not hand it over again.
 */
#include "engine/audio/DeferredAudioDevice.h"

#include <algorithm>

namespace engine {

void DeferredAudioDevice::attach(std::unique_ptr<platform::AudioDevice> device) {
    device_ = std::move(device);
    for (const std::string& path : musicPreloads_)
        device_->preloadMusic(path);
    musicPreloads_.clear();
    if (music_.empty())
        return;
    device_->playMusic(music_, musicLoops_);
    // The pause has to follow playMusic, so that music started and paused early is current on the
    // device and a later resumeMusic can continue it.
    if (musicPaused_)
        device_->pauseMusic();
    music_.clear();
}

bool DeferredAudioDevice::preloadNext() {
    if (!device_ || effects_.empty())
        return false;
    // A copy, because pop_front destroys the string that front refers to.
    const std::string path = effects_.front();
    effects_.pop_front();
    device_->preloadEffect(path);
    return true;
}

void DeferredAudioDevice::forget(const std::string& effect) {
    effects_.erase(std::remove(effects_.begin(), effects_.end(), effect), effects_.end());
}

void DeferredAudioDevice::preloadEffect(const std::string& path) {
    if (device_) {
        forget(path);
        device_->preloadEffect(path);
    } else if (std::find(effects_.begin(), effects_.end(), path) == effects_.end()) {
        effects_.push_back(path);
    }
}

void DeferredAudioDevice::unloadEffect(const std::string& path) {
    forget(path);
    if (device_)
        device_->unloadEffect(path);
}

unsigned int DeferredAudioDevice::playEffect(const std::string& path) {
    if (!device_)
        return 0;
    forget(path);
    return device_->playEffect(path);
}

void DeferredAudioDevice::preloadMusic(const std::string& path) {
    if (device_)
        device_->preloadMusic(path);
    else
        musicPreloads_.push_back(path);
}

void DeferredAudioDevice::playMusic(const std::string& path, bool loop) {
    if (device_) {
        device_->playMusic(path, loop);
        return;
    }
    music_ = path;
    musicLoops_ = loop;
    musicPaused_ = false;
}

// Without a device, a pause while no music waits leaves the flag false.
void DeferredAudioDevice::pauseMusic() {
    if (device_)
        device_->pauseMusic();
    else
        musicPaused_ = !music_.empty();
}

void DeferredAudioDevice::resumeMusic() {
    if (device_)
        device_->resumeMusic();
    else
        musicPaused_ = false;
}

void DeferredAudioDevice::stopMusic() {
    if (device_)
        device_->stopMusic();
    else
        music_.clear();
}

bool DeferredAudioDevice::isMusicPlaying() const {
    return device_ ? device_->isMusicPlaying() : !music_.empty() && !musicPaused_;
}

} // namespace engine
