/*
 * Bakes named content folders into pack files in four stages: every pack is planned, then laid
 * out, then all paintings are painted as one pool of jobs, then each pack is written. A Bake
 * carries one pack's workshop and draft through these stages. The order matters, since layout
 * settles the paintings and writing fetches the painted pictures by an id computed from them.
 */
#include "bake/packs.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <deque>
#include <iostream>

#include "bake/arranger.h"
#include "bake/composer.h"
#include "bake/files.h"
#include "bake/music.h"
#include "pack/pack.h"

namespace bake {
namespace {

using Blobs = std::map<pack::BlobId, std::string>;

/// The file of an installed font. The renderer would fall back on another without a word.
std::string fontFile(const std::string& family, const std::string& style = "Regular") {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const std::string query = family + ":style=" + style;
    const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str())), &FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(
        FcObjectSetBuild(FC_FILE, nullptr), &FcObjectSetDestroy);
    // FcFontList returns only fonts that satisfy the pattern, where a match query would settle for
    // the nearest one. An empty list therefore means the font is missing.
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), wanted.get()), &FcFontSetDestroy);
    FcChar8* file = nullptr;
    if (fonts->nfont == 0 || FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error("the font " + family + " is not installed");
    }
    // The path belongs to the font set, so it is copied into the returned string before the set is
    // destroyed.
    return reinterpret_cast<const char*>(file);
}

// Turns a draft into the symbol the game reads, keeping the layers in order. Nested drafts recurse
// with the same blobs, so a picture used at several depths is stored once. A painting that came
// out without bytes adds neither a layer nor a blob.
stage::Symbol finish(const Draft& draft, const Workshop& workshop, Blobs& blobs) {
    stage::Symbol symbol = draft.symbol;
    for (const auto& [frames, content, screen] : draft.layers) {
        if (const auto* child = std::get_if<Draft>(&content)) {
            symbol.layers.push_back({frames, finish(*child, workshop, blobs)});
        } else if (const auto* wash = std::get_if<stage::Wash>(&content)) {
            symbol.layers.push_back({frames, *wash});
        } else if (Painted painted = workshop.fetch(identify(std::get<Painting>(content)));
                   !painted.webp.empty()) {
            // Named by its bytes, so that paintings which came out the same are one picture in the game.
            const stage::PictureId id = pack::checksum(painted.webp);
            symbol.layers.push_back({frames, stage::Picture{id, painted.rect}});
            blobs[id] = std::move(painted.webp);
        }
    }
    return symbol;
}

/// What the whole game needs besides pictures travels in the shell's pack.
void addShellFiles(const Folders& folders, Blobs& blobs) {
    blobs[pack::kFont] = readFile(fontFile("Linux Libertine O", "Bold"));
    blobs[pack::kMusic] = cachedMusic(folders.content / "music/gravelune.abc", folders.build / "music");
}

/// The desktop's icon, which lies beside the packs.
void writeIcon(const Folders& folders, Workshop& workshop) {
    const Node icon = workshop.expand("app-icon");
    const Piece piece{.source = icon.source, .markup = markup(icon, icon.matrix), .bounds = {0, 0, 256, 256}};
    writePng(piece, workshop.servers(), folders.build / "packs/gravelune.png");
}

struct Bake {
    Workshop workshop;
    Draft draft;

    Bake(const Folders& folders, const std::string& name) : workshop(folders, name) {}

    void plan() {
        draft = compose(workshop.expand(workshop.name()));
        workshop.checkLabels(draft.symbol.labels);
    }

    void layOut() {
        workshop.measure(draft);
        arrange(draft);
    }

    void write(const Folders& folders) {
        Blobs blobs;
        const stage::Symbol root = finish(draft, workshop, blobs);
        if (workshop.name() == "shell") addShellFiles(folders, blobs);
        const std::string bytes = pack::encode(root, blobs);
        writeFile(folders.build / "packs" / (workshop.name() + ".pack"), bytes);
        if (workshop.name() == "shell") writeIcon(folders, workshop);
        workshop.sweep();
        std::cerr << workshop.name() + ".pack: " + std::to_string(blobs.size()) + " pictures, " +
                         std::to_string(bytes.size() / 1024) + " KB\n";
    }
};

/// The largest first, so that no core is left with a backdrop when the others have finished.
Jobs commission(std::deque<Bake>& bakes) {
    // These pointers reach into the drafts and workshops inside bakes, so neither may be moved or
    // rebuilt until the jobs have run.
    std::vector<std::pair<Painting*, Workshop*>> all;
    for (Bake& bake : bakes) {
        std::vector<Painting*> paintings;
        gather(bake.draft, paintings);
        for (Painting* painting : paintings) all.emplace_back(painting, &bake.workshop);
    }
    std::ranges::sort(all, std::greater{}, [](const auto& entry) { return entry.first->bounds.area(); });
    Jobs jobs;
    for (const auto& [painting, workshop] : all) workshop->commission(*painting, jobs);
    return jobs;
}

}  // namespace

// Subfolders kit and music hold shared material and make no pack. The names are sorted because a
// directory is listed in no set order.
std::vector<std::string> allPacks(const Folders& folders) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folders.content)) {
        const std::string name = entry.path().filename();
        if (entry.is_directory() && name != "kit" && name != "music") names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

void bakePacks(const Folders& folders, const std::vector<std::string>& names) {
    // The result is dropped: the call is made for its exception, so that a missing font stops the
    // bake before any work is done.
    for (const char* family : {"Noto Sans Egyptian Hieroglyphs", "Linux Libertine O"}) fontFile(family);

    // A deque leaves its elements in place when it grows at the end. The jobs below hold
    // references to them, which a vector would break on reallocating.
    std::deque<Bake> bakes;
    Jobs planning;
    Jobs writing;
    for (const auto& name : names) {
        Bake& bake = bakes.emplace_back(folders, name);
        planning.emplace_back([&bake] { bake.plan(); });
        writing.emplace_back([&bake, &folders] { bake.write(folders); });
    }
    runTogether(planning);
    // Bounds must be final from here on. They are part of the hash in identify, by which write
    // looks each picture up, so a later change would ask for a different picture.
    for (Bake& bake : bakes) bake.layOut();
    runApart("painting", commission(bakes));
    runTogether(writing);
}

}  // namespace bake
