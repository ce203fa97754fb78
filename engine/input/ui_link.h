#pragma once

namespace stagor {

/// Feeds the UI with the input's fingers and gives the input the UI's control look-up and hit test.
/// Call after Input::Install, so that the input's frame work runs before the UI's.
void LinkInputToUi();

}  // namespace stagor
