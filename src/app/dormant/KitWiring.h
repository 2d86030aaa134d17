// Hands the frame manager the code-built popups and the world operations that no screen asks for.
#pragma once

namespace pell {

class CFrameMgr;

void wireKit(CFrameMgr& frames);

}  // namespace pell
