// Runs the application in a visible window until it quits or the window is closed. The mouse is a
// finger, Escape is the back key, and a minimised window is the background.
#pragma once

namespace engine {

class Display;
class Runtime;

void runEventLoop(Runtime& runtime, Display& display);

}  // namespace engine
