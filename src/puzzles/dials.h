#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rooms/script.h"

/// Tiles that turn one face at each tap, and open something when all show the right one.
namespace puzzles {

using Tiles = std::vector<std::string>;

/// PREFIX1 to PREFIXcount.
Tiles numbered(const std::string& prefix, int count);

/// A face for each tile: written out, or shared with whatever works it out during play.
class Faces {
public:
    Faces(std::initializer_list<int> faces) : faces_(std::make_shared<std::vector<int>>(faces)) {}
    explicit Faces(std::shared_ptr<const std::vector<int>> faces) : faces_(std::move(faces)) {}

    const std::vector<int>& operator*() const { return *faces_; }

private:
    std::shared_ptr<const std::vector<int>> faces_;
};

/// The mechanism. A tile has as many faces as its clip has frames, and only a tap runs the test.
struct TileLock {
    Tiles tiles;
    Tiles decoys;  ///< These turn like the others, and decide nothing.
    Faces solution;
    rooms::Condition gate;                           ///< Until the clue has been seen, nothing opens it.
    std::optional<rooms::Milliseconds> testedAfter;  ///< At once if empty.
    std::optional<stage::Gesture> gesture;           ///< The template's own if empty.
    bool staysLive = false;                          ///< The tiles still turn once it has opened.
    rooms::Actions solved;
};

/// Opens the lock if its tiles, below the acting clip, show the solution and its gate allows.
bool tryToOpen(const TileLock& lock, const rooms::Context& context);

/// Wires the tiles below the acting clip.
rooms::Action wire(TileLock lock);

/// The lock of levels 3 to 6, on tiles z1 onwards: it wakes a moment after it appears, asks for an advert at
/// the solving press, and takes effect 300 ms later.
struct Dial {
    int tiles;
    Faces solution;
    rooms::Condition gate;
    rooms::Actions effect;
    bool outlivesView = false;  ///< The effect is then the level's, and comes even if the view has been left.
    rooms::Milliseconds wiredAfter{300};
    bool dropsHandCursor = false;  ///< At the solving press. Solved tiles otherwise keep it.
};

rooms::Action wire(const Dial& dial);

rooms::Action showFaces(Tiles tiles, Faces faces);

/// Deals the faces 1 to N over N tiles at random.
rooms::Action shuffle(Tiles tiles);

}  // namespace puzzles
