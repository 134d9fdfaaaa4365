#pragma once
// alsa-lib prints its own lines to standard error when there is no sound card, before SDL reports
// the failure; the player should see one line that sound is off, not ten of ALSA's.

namespace engine {

// Sends alsa-lib's error lines nowhere, when SDL has loaded alsa-lib; does nothing otherwise.
void silenceAlsaErrors();

}  // namespace engine
