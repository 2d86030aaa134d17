// The end of the game's managers.
#pragma once

namespace pell {

// Deletes the managers that exist, users before what they use. The bridge, the publisher link, the
// skeleton cache and the sign-in record stay until the process ends.
void destroyGame();
// The same, and the engine forgets the game's pictures and puts the keyboard away.
void resetGame();

}  // namespace pell
