#pragma once

// A character that taps can drive. The input manager reaches every character through this.
class ICharacterController {
public:
    virtual ~ICharacterController() = default;
    // One thrust: sound, tilt up, a fixed upward impulse, then the tilt back down.
    virtual void AddUpwardForce() = 0;
    // Stop and return to the origin, untilted.
    virtual void ResetCharacter() = 0;
    // Reset, then glide to the start position and start again.
    virtual void ReviveCharacter() = 0;
};
