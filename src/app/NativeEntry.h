// The library's way in, called once the host has loaded it.
#pragma once

namespace pell {

// Installs a new application delegate. One that was there before is deleted, and its game with it.
void nativeEntry();

}  // namespace pell
