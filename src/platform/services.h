#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/settings.h"

/// All that the game asks of the device, apart from the screen. No request waits, and none can fail the game.
namespace platform {

class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

class Sound : public Service {
public:
    /// Loops the music from its beginning, in place of any loop that is playing.
    virtual void startMusic() = 0;
    virtual void stopAll() = 0;
};

/// Numbers that outlast the run, once they are flushed.
class Store : public Service {
public:
    virtual std::optional<std::int64_t> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, std::int64_t value) = 0;
    /// A flush that fails leaves the last one whole, and says so in the trace.
    virtual void flush() = 0;
};

/// The network that shows the adverts that levels ask for.
class MilestoneAdverts : public Service {
public:
    virtual void start(const std::string& publisherId) = 0;
    virtual void fetchVideo() = 0;
    virtual void showInterstitial() = 0;
};

/// The network that shows an advert when the player has been idle.
class IdleAdverts : public Service {
public:
    virtual void showInterstitial() = 0;
    /// Reports each time an advert appears or goes. A new listener replaces the last.
    virtual void listen(std::function<void(bool onScreen)> listener) = 0;
};

class Rating : public Service {
public:
    virtual bool currentVersionRated() const = 0;
    /// False if the service has no prompt of its own, so that the game must show the words itself.
    virtual bool prompt(const std::string& title, const std::string& message) = 0;
};

class Application : public Service {
public:
    /// Opens a web address in the browser.
    virtual void openLink(const std::string& address) = 0;
    virtual void exit() = 0;
};

struct Services {
    Sound& sound;
    Store& store;
    MilestoneAdverts& milestoneAdverts;
    IdleAdverts& idleAdverts;
    Rating& rating;
    Application& application;
    Settings settings;
};

}  // namespace platform
