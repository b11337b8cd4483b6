#pragma once

#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace ic {

class SceneObject;
class Text;

// Tells the player, on a panel over everything, that progress is not being
// saved and why: the prefs store's own trouble, and whatever a game part
// reports (a wallet that cannot check its balance). Each problem is shown once;
// the player closes the panel and plays on.
class SaveProblemNotice final : public EngineSystem {
public:
    // Over the consent question, which the player may answer after reading this.
    static constexpr int kSortingOrder = 32000;

    // One sentence or two, in the player's words.
    void Report(const std::string& problem);

    void PollInput() override;

    bool showing() const { return static_cast<bool>(panel_); }
    void Close();

private:
    void Show();

    std::vector<std::string> shown_;
    std::vector<std::string> waiting_;
    Ref<SceneObject> panel_;
    Ref<Text> body_;
};

}  // namespace ic
