#pragma once

#include "engine/base/Listener.h"
#include "engine/base/Ref.h"
#include "engine/platform/Image.h"
#include "engine/resources/Texture.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>

namespace engine {

// Textures by the full path their name resolves to through FileUtils. Background loads decode
// behind the platform's image decoder and complete on the main thread, in request order.
class TextureCache {
public:
    static TextureCache& instance();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The cached texture of the file, or the file decoded now and kept; null on failure, logged
    // once per file (a missing file with every folder it was looked for in).
    Texture* addImage(const std::string& name);
    // Keeps a picture made in memory under `key`, as if it were the file of that name.
    Texture* addImage(const std::string& key, const platform::Image& image);

    // Loads the file in the background. A later deliverCompletedLoads() calls `done` with the
    // texture, or with null (logged) when the load failed; `target` is retained until then.
    template <class T>
    void addImageAsync(const std::string& name, T* target, void (T::*done)(Texture*)) {
        static_assert(std::is_base_of_v<Ref, T>, "the target of a texture load is a Ref");
        enqueue(name, target, Listener<Texture*>(target, done));
    }

    // Asked after each completion delivered; true ends the delivery there, the rest waiting
    // for the next call.
    using StopDelivery = std::function<bool()>;

    // Delivers, in request order, every completion whose decode has finished, stopping at the
    // first one still decoding. Requests made by these completions wait for the next call.
    void deliverCompletedLoads(const StopDelivery& stop = {});
    // Completions not yet delivered.
    std::size_t pendingLoadCount() const { return requests_.size(); }
    // Waits for every queued decode, delivering each completion in order as soon as it is ready.
    void waitForPendingLoads(const StopDelivery& stop = {});
    // Waits until the next completion can be delivered, at most `timeout`; false when it still
    // cannot (or there is none).
    bool waitForNextLoad(std::chrono::duration<double> timeout) const;

    // The cached texture of the file, or null; never loads.
    Texture* textureForKey(const std::string& name) const;
    // Forgets a texture; the sprites that use it keep it alive.
    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& name);
    // Forgets every texture and drops the pending completions uncalled, releasing their targets.
    void removeAllTextures();
    // Decodes every cached texture again from its file into the same Texture object (after the
    // renderer lost its textures); a file that cannot be read keeps its old pixels (logged).
    void reloadAllTextures();
    std::size_t size() const { return textures_.size(); }

private:
    using Decode = std::shared_future<std::optional<platform::Image>>;

    struct Request {
        std::uint64_t order = 0;
        std::string name;
        std::string path;
        RefPtr<Ref> target;
        Listener<Texture*> done;
        RefPtr<Texture> cached;               // set when the texture was cached at request time
        std::shared_ptr<const Decode> decode; // otherwise its decode; null when none could start
    };

    friend class Runtime;
    TextureCache() = default;

    // Delivers the finished completions of the requests queued before `end`, in order; true
    // when `stop` ended it.
    bool deliverCompletedLoadsBefore(std::uint64_t end, const StopDelivery& stop);

    void enqueue(const std::string& name, Ref* target, Listener<Texture*> done);
    std::shared_ptr<const Decode> decodeInBackground(const std::string& path);
    static bool isFinished(const Request& request);
    // The texture a finished decode yields, cached (or the one cached meanwhile).
    Texture* keepDecoded(const std::string& name, const std::string& path,
                         std::shared_ptr<const Decode> decode);
    // Caches a texture of `image` under `path`; reports and returns null when there is no image.
    Texture* keep(const std::string& name, const std::string& path, const platform::Image* image);
    void reportLoadFailure(const std::string& name, const std::string& path);

    std::map<std::string, RefPtr<Texture>> textures_;
    // Decodes in flight by path, so that requests for one file share one decode.
    std::map<std::string, std::shared_ptr<const Decode>> decoding_;
    std::deque<Request> requests_;
    std::uint64_t nextOrder_ = 0;
    // Paths whose failure has been logged.
    std::set<std::string> reportedFailures_;
};

} // namespace engine
