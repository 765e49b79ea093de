#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "rooms/bar.h"
#include "rooms/design.h"
#include "shell/level_host.h"

namespace rooms {

/// One play of a level: what both room templates share. It runs a design on the level's clip, and the
/// templates add how items are selected, viewed and used.
class Level : public shell::Level {
public:
    struct Manner {
        Bar::Manner bar;
        std::string_view pickUpPrefix;
        std::string_view backButton;
    };

    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    stage::Clip& clip() const { return clip_; }
    shell::LevelHost& host() const { return host_; }
    Context context() { return {*this, clip_}; }
    Bar& bar() { return bar_; }
    const Bar& bar() const { return bar_; }

    std::string_view view() const { return clip_.label(); }
    bool isSet(FlagId flag) const { return flags_.contains(flag); }
    bool hasTaken(ItemId item) const { return taken_.contains(item); }
    std::optional<ItemId> selection() const { return selection_; }
    bool panelOpen() const { return panelOpen_; }

    /// Progress is never undone.
    void set(FlagId flag) { flags_.insert(flag); }
    void give(ItemId item);

    /// `mover` is the clip that asks.
    void go(std::string_view view, const stage::Clip& mover);
    void setUpView();
    void leadBackTo(std::string view) { parent_ = std::move(view); }

    stage::Gesture gesture() const { return manner_.bar.gesture; }
    /// Makes a button that answers the template's own gesture.
    void wire(stage::Clip& button, stage::Step handler) const;
    void unwire(stage::Clip& button) const;
    void offer(ItemId item, const stage::Clip& holder);
    void makeTarget(stage::Clip& target);

    /// Takes away every options button, from which the player could leave the level: from the tap that wins
    /// it until its page is left.
    virtual void hideOptions() { host_.hideOptions(); }

    void tweeningFunc();

protected:
    /// The manner must outlive the level.
    Level(stage::Clip& clip, shell::LevelHost& host, const Manner& manner, Design design);

    virtual void iconTapped(ItemId item) = 0;
    virtual void targetTapped(stage::Clip& target) = 0;
    /// Before the view's own set-up, on every entry.
    virtual void viewEntered() = 0;
    virtual void leavingView(const stage::Clip& /*mover*/) {}

    void select(std::optional<ItemId> item) { selection_ = item; }
    void setPanelOpen(bool open) { panelOpen_ = open; }
    void startClockOnce();

    const std::vector<UseRule>& uses() const { return design_.uses; }
    /// Whether the rule takes the selected item on that target, as things stand.
    bool accepts(const UseRule& rule, const stage::Clip& target) const;
    void apply(const UseRule& rule);

    /// Hides every clip of that name, now and whenever one appears.
    void banish(const std::string& name);

    /// Whether a clip belongs to the view on show, and will go with it.
    bool standsInView(const stage::Clip& clip) const;

private:
    const View& currentView() const;
    std::string pickUpName(ItemId item) const;
    void adopt(stage::Clip& clip);
    void enterView();
    void apply(const Restore& restore);
    bool take(ItemId item);
    void addToInventory(ItemId item);
    void backFunc();

    stage::Clip& clip_;
    shell::LevelHost& host_;
    const Manner& manner_;
    const Design design_;
    Bar bar_;

    std::set<FlagId> flags_;
    std::set<ItemId> taken_;
    std::set<std::string> banished_;
    std::optional<ItemId> selection_;
    std::string parent_;
    int entries_ = 0;
    bool panelOpen_ = false;
    bool gameStart_ = false;
};

}  // namespace rooms
