#pragma once

#include "platform/services.h"

/// What ships until a publisher connects advert networks and a store.
namespace platform {

class NoMilestoneAdverts : public MilestoneAdverts {
public:
    void start(const std::string& /*publisherId*/) override {}
    void fetchVideo() override {}
    void showInterstitial() override {}
};

class NoIdleAdverts : public IdleAdverts {
public:
    void showInterstitial() override {}
    void listen(std::function<void(bool)> /*listener*/) override {}
};

/// Leaves the prompt to the game's own end page.
class NoRatingStore : public Rating {
public:
    bool currentVersionRated() const override { return false; }
    bool prompt(const std::string& /*title*/, const std::string& /*message*/) override { return false; }
};

}  // namespace platform
