#pragma once

namespace ic {

// The player's display settings (a static hub); the window applies them each frame.
class QualitySettings {
public:
    // 0: frames are shown as soon as they are drawn; 1: each waits for the
    // display's refresh. Other values are clamped to 0..1.
    static int vSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : (count > 1 ? 1 : count); }

private:
    static int vSyncCount_;
};

}  // namespace ic
