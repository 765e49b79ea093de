#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/draft.h"
#include "bake/expander.h"
#include "bake/jobs.h"
#include "bake/painter.h"

namespace bake {

struct Folders {
    std::filesystem::path content;
    std::filesystem::path build;
};

/// One pack's sources, and its cache of measurements and pictures.
class Workshop {
public:
    Workshop(const Folders& folders, std::string name);

    const std::string& name() const { return name_; }
    const Servers& servers() const { return expander_.servers(); }

    /// The definition with that id.
    Node expand(const std::string& id, double zoom = 1);

    /// Stops at an `only` or `except` that names none of these views.
    void checkLabels(const std::vector<std::string>& labels) const;

    /// Gives every piece its bounds.
    void measure(Draft& draft);

    /// Adds a job for the painting, unless it is cached or asked for already.
    void commission(const Painting& painting, Jobs& jobs);

    Painted fetch(stage::PictureId id) const;

    /// Deletes the cached pictures that this run has not commissioned.
    void sweep() const;

private:
    std::filesystem::path pathOf(stage::PictureId id) const;

    std::string name_;
    std::filesystem::path cache_;
    Sources sources_;
    Expander expander_{sources_};
    std::set<std::filesystem::path> commissioned_;
};

}  // namespace bake
