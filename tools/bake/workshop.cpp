/*
 * Expands one pack's definitions and keeps the costly results, measured boxes and painted
 * pictures, on disk between bakes. Both caches are keyed by content: a checksum of a piece's
 * outline for a box, the picture's id for a painting. commission only queues work, so the caller
 * has to run the jobs before fetch can read a new picture. sweep goes by what was commissioned and
 * so belongs after the last commission.
 */
#include "bake/workshop.h"

#include <algorithm>
#include <sstream>

#include "bake/arranger.h"
#include "bake/files.h"
#include "bake/values.h"
#include "pack/checksum.h"

namespace bake {
namespace {

using Measurements = std::map<std::uint64_t, stage::Rect>;

stage::Rect fromLine(const std::string& text) {
    stage::Rect r;
    std::istringstream(text) >> r.x >> r.y >> r.width >> r.height;
    return r;
}

std::string line(const stage::Rect& r) {
    return written(r.x) + ' ' + written(r.y) + ' ' + written(r.width) + ' ' + written(r.height) + '\n';
}

Measurements readMeasurements(const std::filesystem::path& path) {
    Measurements result;
    std::istringstream in(exists(path) ? readFile(path) : "");
    std::string rest;
    for (std::uint64_t key = 0; in >> key && std::getline(in, rest);) result[key] = fromLine(rest);
    return result;
}

void writeMeasurements(const std::filesystem::path& path, const Measurements& measurements) {
    std::string text;
    for (const auto& [key, rect] : measurements) text += std::to_string(key) + ' ' + line(rect);
    writeFile(path, text);
}

}  // namespace

// Members are initialised in the order of their declaration, so name_ already holds the moved name
// when cache_ and sources_ use it.
Workshop::Workshop(const Folders& folders, std::string name)
    : name_(std::move(name)), cache_(folders.build / "baking" / name_), sources_(folders.content, name_) {}

Node Workshop::expand(const std::string& id, double zoom) {
    return expander_.expand(sources_.find("#" + id, name_), zoom);
}

void Workshop::checkLabels(const std::vector<std::string>& labels) const {
    for (const auto& [label, source] : expander_.viewsNamed()) {
        if (std::ranges::count(labels, label) == 0) source.fail("there is no view \"" + label + "\"");
    }
}

void Workshop::measure(Draft& draft) {
    const auto path = cache_ / "measurements";
    Measurements known = readMeasurements(path);
    std::vector<Piece*> pieces;
    gather(draft, pieces);

    const Shared<stage::Rect> found(pieces.size());
    std::vector<const stage::Rect*> shapes;
    std::vector<stage::Rect*> awaited;
    Jobs jobs;
    for (const Piece* piece : pieces) {
        // Pieces with equal outlines share one entry and one job. Pointers into `known` stay good
        // while it grows, because a std::map does not move its elements.
        const auto [entry, fresh] = known.try_emplace(pack::checksum(outline(*piece)));
        shapes.push_back(&entry->second);
        if (!fresh) continue;
        awaited.push_back(&entry->second);
        // The slot is chosen before the job is added, so job i fills found[i], which belongs to
        // awaited[i]. With outlines A, B, A, all new, there are two jobs.
        jobs.emplace_back(
            [this, piece, &result = found[jobs.size()]] { result = bake::measure(*piece, servers()); });
    }
    runApart("measuring " + name_, jobs);
    // Rounded as the cache rounds them, so that a picture has the same id on a cold bake and a warm one.
    for (std::size_t i = 0; i < awaited.size(); ++i) *awaited[i] = fromLine(line(found[i]));
    if (!jobs.empty()) writeMeasurements(path, known);

    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The cached box comes before matrix and reach, so both are applied here. An empty box
        // leaves the piece's bounds as they were.
        if (!shapes[i]->empty())
            pieces[i]->bounds = pieces[i]->matrix.apply(*shapes[i]).grown(pieces[i]->reach);
    }
}

void Workshop::commission(const Painting& painting, Jobs& jobs) {
    const auto path = pathOf(identify(painting));
    // The path is recorded before the disk is checked, so that sweep also spares pictures that
    // were cached already.
    if (!commissioned_.insert(path).second || exists(path)) return;
    // The job keeps a reference to the painting, which must outlive it.
    jobs.emplace_back([this, &painting, path] {
        const Painted painted = paint(painting, expander_.servers());
        writeFile(path, line(painted.rect) + painted.webp);
    });
}

Painted Workshop::fetch(stage::PictureId id) const {
    const std::string bytes = readFile(pathOf(id));
    // The first newline ends the box; later ones belong to the image bytes.
    const auto end = bytes.find('\n');
    return {fromLine(bytes.substr(0, end)), bytes.substr(end + 1)};
}

void Workshop::sweep() const {
    // With nothing commissioned, the loop below would empty the whole cache.
    if (commissioned_.empty()) return;
    for (const auto& file : std::filesystem::directory_iterator(cache_ / "pictures")) {
        if (!commissioned_.contains(file.path())) remove(file.path());
    }
}

std::filesystem::path Workshop::pathOf(stage::PictureId id) const {
    return cache_ / "pictures" / hex(id);
}

}  // namespace bake
