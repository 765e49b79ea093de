#pragma once

#include "puzzles/dials.h"

/// Tiles of which any two, tapped one after the other, exchange their faces.
namespace puzzles {

void swapFaces(stage::Clip& one, stage::Clip& other);

/// Deals and wires the tiles below the acting clip. The lock is tested at every tap, or, if it has a
/// `testedAfter`, that long after every exchange. Once open, its tiles lose the hand cursor.
rooms::Action wireSwap(TileLock lock);

}  // namespace puzzles
