/*
 * Stands in for the platform by appending a short word to one shared list for most requests, so
 * that a caller can check what was asked and in which order. The nested services all write to that
 * list, and takeRequests hands it over and empties it. A few calls store state instead, which the
 * public methods read back or drive.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace drive {

/// A platform that does nothing but note what it is asked.
class Recorder {
public:
    // The store is the caller's own and is passed through unrecorded; the other services are
    // members of this recorder, so it must outlive their use.
    platform::Services services(platform::Store& store, platform::Settings settings) {
        return {sound_, store, milestoneAdverts_, idleAdverts_, rating_, application_, std::move(settings)};
    }

    /// What has been asked since the last call, in order.
    std::vector<std::string> takeRequests() { return std::exchange(requests_, {}); }

    const std::string& publisherId() const { return milestoneAdverts_.publisherId; }
    // Needs an earlier listen call with a callable: invoking an empty std::function throws
    // std::bad_function_call.
    void reportIdleAdvert(bool onScreen) const { idleAdverts_.listener(onScreen); }
    void markRated() { rating_.rated = true; }

private:
    template <typename Service>
    struct Noting : Service {
        // Binds to the recorder's own list, which is how calls to different services keep their
        // relative order.
        explicit Noting(std::vector<std::string>& log) : requests(log) {}
        std::vector<std::string>& requests;
    };

    struct Sound : Noting<platform::Sound> {
        using Noting::Noting;
        void startMusic() override { requests.emplace_back("music"); }
        void stopAll() override { requests.emplace_back("silence"); }
    };

    struct MilestoneAdverts : Noting<platform::MilestoneAdverts> {
        using Noting::Noting;
        // Leaves no entry in the list; the id is kept for publisherId().
        void start(const std::string& id) override { publisherId = id; }
        void fetchVideo() override { requests.emplace_back("video"); }
        void showInterstitial() override { requests.emplace_back("interstitial1"); }
        std::string publisherId;
    };

    struct IdleAdverts : Noting<platform::IdleAdverts> {
        using Noting::Noting;
        // The digit tells this service's interstitial from the one in MilestoneAdverts.
        void showInterstitial() override { requests.emplace_back("interstitial2"); }
        // A later call replaces the earlier listener.
        void listen(std::function<void(bool)> onScreen) override { listener = std::move(onScreen); }
        std::function<void(bool)> listener;
    };

    struct Rating : Noting<platform::Rating> {
        using Noting::Noting;
        bool currentVersionRated() const override { return rated; }
        // Logs the prompt and answers false without changing rated, which only markRated sets.
        bool prompt(const std::string& /*title*/, const std::string& /*message*/) override {
            requests.emplace_back("rate");
            return false;
        }
        bool rated = false;
    };

    struct Application : Noting<platform::Application> {
        using Noting::Noting;
        void openLink(const std::string& address) override { requests.push_back("link=" + address); }
        void exit() override { requests.emplace_back("exit"); }
    };

    // Declared before the services, so it is built before them and destroyed after them.
    std::vector<std::string> requests_;
    Sound sound_{requests_};
    MilestoneAdverts milestoneAdverts_{requests_};
    IdleAdverts idleAdverts_{requests_};
    Rating rating_{requests_};
    Application application_{requests_};
};

}  // namespace drive
