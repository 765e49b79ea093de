/*
 * Works out where on the stage a tap lands on a wanted clip, taking account of areas that cover
 * it. The stage is cut along area edges into cells, each cell is judged by its centre alone, and
 * the cells that pass are merged into bounds, a summed area and a tap point. Areas must come
 * topmost first, because the first one containing a point wins.
 */
#include "drive/reach.h"

#include <algorithm>
#include <set>

namespace drive {
namespace {

using stage::Rect;
using stage::TapArea;

/// Lines between which the topmost area cannot change: every edge, and a fine mesh where an area is turned.
struct Cuts {
    std::set<double> xs;
    std::set<double> ys;

    void add(const TapArea& area, const Rect& within) {
        const Rect part = area.bounds().intersected(within);
        xs.insert({part.x, part.right()});
        ys.insert({part.y, part.bottom()});
        // Unturned areas need only their edges. A turned one has slanted sides, so mesh lines
        // approximate them: a part starting at x = 13 gets lines at 18, 24 and so on, up to its
        // right edge.
        if (area.toStage.b == 0) return;
        constexpr int kMesh = 6;
        for (int x = static_cast<int>(part.x) / kMesh * kMesh + kMesh; x < part.right(); x += kMesh)
            xs.insert(x);
        for (int y = static_cast<int>(part.y) / kMesh * kMesh + kMesh; y < part.bottom(); y += kMesh)
            ys.insert(y);
    }

    // Lines x = 0, 10, 30 and y = 0, 20 give two cells, 10 by 20 and 20 by 20. Slivers between
    // nearly equal lines are dropped.
    std::vector<Rect> cells() const {
        std::vector<Rect> result;
        for (auto x = xs.begin(); std::next(x) != xs.end(); ++x) {
            for (auto y = ys.begin(); std::next(y) != ys.end(); ++y) {
                const Rect cell = Rect::between({*x, *y}, {*std::next(x), *std::next(y)});
                if (std::min(cell.width, cell.height) > 1e-3) result.push_back(cell);
            }
        }
        return result;
    }
};

}  // namespace

// Returns null when neither the clip nor any ancestor is wired.
const stage::Clip* handlerOf(const stage::Clip* hit) {
    while (hit != nullptr && !hit->wired()) hit = hit->parent();
    return hit;
}

std::optional<Reach> reachOf(const std::vector<TapArea>& areas,
                             const std::function<bool(const stage::Clip&)>& wanted) {
    Rect extent;
    for (const TapArea& area : areas) {
        if (wanted(*area.clip)) extent = extent.united(area.bounds());
    }
    if (extent.empty()) return std::nullopt;

    std::vector<TapArea> near;
    // Unwanted areas stay in, since they can hide wanted ones. The copy keeps the topmost-first
    // order.
    std::ranges::copy_if(areas, std::back_inserter(near),
                         [&](const TapArea& area) { return area.bounds().overlaps(extent); });
    const auto reaches = [&](stage::Point point) {
        const auto top =
            std::ranges::find_if(near, [&](const TapArea& area) { return area.contains(point); });
        return top != near.end() && wanted(*top->clip);
    };
    Cuts cuts;
    for (const TapArea& area : near) cuts.add(area, extent);
    std::vector<Rect> cells = cuts.cells();
    std::erase_if(cells, [&](const Rect& cell) { return !reaches(cell.centre()); });
    if (cells.empty()) return std::nullopt;

    Reach reach;
    for (const Rect& cell : cells) reach = {reach.bounds.united(cell), reach.area + cell.area()};
    // The middle of the bounds may miss: cells spanning x 0 to 10 and 30 to 40 centre on 20. The
    // largest cell's centre has already passed the test.
    reach.point = reaches(reach.bounds.centre()) ? reach.bounds.centre()
                                                 : std::ranges::max(cells, {}, &Rect::area).centre();
    return reach;
}

}  // namespace drive
