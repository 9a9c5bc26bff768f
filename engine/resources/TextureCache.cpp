#include "engine/resources/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Runtime.h"
#include "engine/resources/FileUtils.h"

#include <chrono>
#include <filesystem>

namespace engine {

namespace {

std::string resolve(const std::string& name) {
    return FileUtils::instance().fullPathForFilename(name);
}

// "a/, b/ or c/": every folder a missing picture was looked for in.
std::string lookupFolderList(const std::string& name) {
    if (std::filesystem::path(name).is_absolute())
        return std::filesystem::path(name).parent_path().string() + "/";
    const std::vector<std::string> folders = FileUtils::instance().lookupFolders();
    std::string list;
    for (std::size_t i = 0; i < folders.size(); ++i)
        list += (i == 0 ? "" : i + 1 == folders.size() ? " or " : ", ") + folders[i];
    return list;
}

// A decode still under way is asked to finish at once, so that waiting for it never waits for a
// thread a single-threaded decoder does not have.
void finishNow(const std::string& path,
               const std::shared_future<std::optional<platform::Image>>& decode) {
    if (decode.wait_for(std::chrono::seconds(0)) != std::future_status::timeout)
        return;
    if (platform::ImageDecoder* decoder = platform::current().images)
        decoder->finishNow(path);
}

// The decoded pixels, or null when the decode failed or its decoder abandoned it.
const platform::Image*
decodedImage(const std::shared_future<std::optional<platform::Image>>* decode) {
    if (!decode)
        return nullptr;
    try {
        const std::optional<platform::Image>& image = decode->get();
        return image ? &*image : nullptr;
    } catch (const std::future_error&) {
        return nullptr;
    }
}

} // namespace

TextureCache& TextureCache::instance() {
    return *Runtime::current().textures_;
}

Texture* TextureCache::addImage(const std::string& name) {
    const std::string path = resolve(name);
    if (auto found = textures_.find(path); found != textures_.end())
        return found->second.get();
    if (auto pending = decoding_.find(path); pending != decoding_.end())
        return keepDecoded(name, path, pending->second);
    platform::ImageDecoder* decoder = platform::current().images;
    const std::optional<platform::Image> image =
        decoder ? decoder->decode(path) : std::optional<platform::Image>();
    return keep(name, path, image ? &*image : nullptr);
}

Texture* TextureCache::addImage(const std::string& key, const platform::Image& image) {
    return keep(key, resolve(key), &image);
}

void TextureCache::enqueue(const std::string& name, Ref* target, Listener<Texture*> done) {
    Request request;
    request.order = nextOrder_++;
    request.name = name;
    request.path = resolve(name);
    request.target = target;
    request.done = std::move(done);
    if (auto found = textures_.find(request.path); found != textures_.end())
        request.cached = found->second;
    else
        request.decode = decodeInBackground(request.path);
    requests_.push_back(std::move(request));
}

std::shared_ptr<const TextureCache::Decode>
TextureCache::decodeInBackground(const std::string& path) {
    if (auto found = decoding_.find(path); found != decoding_.end())
        return found->second;
    platform::ImageDecoder* decoder = platform::current().images;
    if (!decoder)
        return nullptr;
    std::future<std::optional<platform::Image>> future = decoder->decodeAsync(path);
    if (!future.valid())
        return nullptr;
    auto decode = std::make_shared<const Decode>(future.share());
    decoding_[path] = decode;
    return decode;
}

bool TextureCache::isFinished(const Request& request) {
    return request.cached || !request.decode ||
           request.decode->wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

void TextureCache::deliverCompletedLoads(const StopDelivery& stop) {
    // Only requests queued before this call: a completion that asks again for a cached texture
    // must not keep this loop going.
    deliverCompletedLoadsBefore(nextOrder_, stop);
}

bool TextureCache::deliverCompletedLoadsBefore(std::uint64_t end, const StopDelivery& stop) {
    while (!requests_.empty() && requests_.front().order < end && isFinished(requests_.front())) {
        // Out of the queue before the call: the completion may queue or drop requests.
        Request request = std::move(requests_.front());
        requests_.pop_front();
        Texture* texture = request.cached ? request.cached.get()
                                          : keepDecoded(request.name, request.path, request.decode);
        request.done(texture);
        if (stop && stop())
            return true;
    }
    return false;
}

void TextureCache::waitForPendingLoads(const StopDelivery& stop) {
    // Each texture is made as soon as it and those before it are decoded, while the later ones
    // still decode on the worker threads.
    const std::uint64_t end = nextOrder_;
    while (!requests_.empty() && requests_.front().order < end) {
        if (const Request& front = requests_.front(); front.decode) {
            finishNow(front.path, *front.decode);
            front.decode->wait();
        }
        if (deliverCompletedLoadsBefore(end, stop))
            return;
    }
}

bool TextureCache::waitForNextLoad(std::chrono::duration<double> timeout) const {
    if (requests_.empty())
        return false;
    const Request& next = requests_.front();
    return isFinished(next) || next.decode->wait_for(timeout) != std::future_status::timeout;
}

Texture* TextureCache::keepDecoded(const std::string& name, const std::string& path,
                                   std::shared_ptr<const Decode> decode) {
    if (auto found = decoding_.find(path); found != decoding_.end() && found->second == decode)
        decoding_.erase(found);
    if (auto found = textures_.find(path); found != textures_.end())
        return found->second.get();
    if (decode)
        finishNow(path, *decode);
    return keep(name, path, decodedImage(decode.get()));
}

Texture* TextureCache::keep(const std::string& name, const std::string& path,
                            const platform::Image* image) {
    if (!image) {
        reportLoadFailure(name, path);
        return nullptr;
    }
    Texture* texture = Texture::create(*image, path);
    textures_[path] = texture;
    return texture;
}

Texture* TextureCache::textureForKey(const std::string& name) const {
    auto found = textures_.find(resolve(name));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& name) {
    textures_.erase(resolve(name));
}

void TextureCache::removeAllTextures() {
    // Swapped out first: releasing a target may run a destructor that calls back in here.
    std::deque<Request> dropped;
    dropped.swap(requests_);
    std::map<std::string, RefPtr<Texture>> forgotten;
    forgotten.swap(textures_);
    decoding_.clear();
}

void TextureCache::reloadAllTextures() {
    platform::ImageDecoder* decoder = platform::current().images;
    for (auto& [path, texture] : textures_) {
        const std::optional<platform::Image> image =
            decoder ? decoder->decode(path) : std::optional<platform::Image>();
        if (image)
            texture->reload(*image);
        else
            reportLoadFailure(path, path);
    }
}

void TextureCache::reportLoadFailure(const std::string& name, const std::string& path) {
    // A screen asks for a picture it lacks again and again; once says it all.
    if (!reportedFailures_.insert(path).second)
        return;
    if (!platform::current().images)
        log("TextureCache: no image decoder to load %s", path.c_str());
    else if (!FileUtils::instance().isFileExist(path))
        log("TextureCache: no image file %s in %s", name.c_str(), lookupFolderList(name).c_str());
    else
        log("TextureCache: cannot decode image %s", path.c_str());
}

} // namespace engine
