// How a decoration tells the edit mode why it can't be put away.
#pragma once

#include <string>

namespace pell {

// Builds the message box and answers false, for `canDelete` to pass on.
bool refuse(const std::string& title, const std::string& text);
// The same, under the usual title, with the text of a key of korean.json.
bool refuseWithNotice(const std::string& textKey);

}  // namespace pell
