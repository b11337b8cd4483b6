/*
 * Gathers problem texts and puts them on one modal panel. Report only adds to waiting_; PollInput,
 * once a frame, also asks the prefs store, then either builds the panel or extends the open one.
 * Texts then move from waiting_ to shown_, which is what stops them from coming back.
 */
#include "platform/services/SaveProblemNotice.h"

#include <algorithm>

#include "platform/core/ObjectLifetime.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"

namespace ic {

void SaveProblemNotice::Report(const std::string& problem) {
    const auto known = [&](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), problem) != list.end();
    };
    // Compares the exact text, so the store can return the same problem every frame without
    // filling the list; a reworded one counts as new.
    if (problem.empty() || known(shown_) || known(waiting_)) return;
    waiting_.push_back(problem);
}

void SaveProblemNotice::PollInput() {
    if (Prefs::Installed()) {
        if (const std::optional<std::string> problem = Prefs::Store().SaveProblem()) Report(*problem);
    }
    if (waiting_.empty()) return;
    if (!panel_) {
        Show();
    } else if (body_) {
        // A problem that comes up while the panel is open joins it.
        for (const std::string& problem : waiting_) body_->text += "\n\n" + problem;
        shown_.insert(shown_.end(), waiting_.begin(), waiting_.end());
        waiting_.clear();
    }
}

void SaveProblemNotice::Show() {
    UiImage& card = UiBuilder::MakeModal("SaveProblem", kSortingOrder, {1300.0f, 640.0f});
    // The root is kept in panel_, not the card, so that Close removes the whole modal.
    SceneObject& root = card.transform().root()->sceneObject();
    DontDestroyOnLoad(root);
    Transform& inside = card.transform();
    UiBuilder::MakeLabel(inside, "Title", "<b>Progress cannot be saved</b>", 64,
                         UiRectSpec::At({0.5f, 1.0f}, {1200, 110}, {0, -40}), TextAnchor::MiddleCenter,
                         Color(1.0f, 0.85f, 0.3f, 1.0f));
    std::string text;
    // The separator goes only between texts: two problems give one blank line between them and
    // none at the top.
    for (const std::string& problem : waiting_) text += (text.empty() ? "" : "\n\n") + problem;
    body_ = &UiBuilder::MakeLabel(inside, "Problem", text, 34, UiRectSpec::Centered({0.5f, 0.5f}, {1180, 300}, {0, 10}));
    Button& close = UiBuilder::MakeButton(inside, "Close", "Play anyway", UiRectSpec::Centered({0.5f, 0.0f}, {420, 90}, {0, 95}));
    close.onClick.AddListener([this] { Close(); });
    panel_ = &root;
    shown_.insert(shown_.end(), waiting_.begin(), waiting_.end());
    waiting_.clear();
}

// Leaves shown_ alone, so only a problem not yet shown opens a new panel.
void SaveProblemNotice::Close() {
    if (panel_) Destroy(panel_.get());
    panel_ = nullptr;
    body_ = nullptr;
}

}  // namespace ic
