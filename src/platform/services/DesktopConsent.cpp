/*
 * Keeps one yes-or-no answer about ads in a JSON file and puts up a modal question while there is
 * none. A loaded form's Show leads to Ask, a button leads to Answer, and Answer stores the choice
 * and posts the waiting callback. Callbacks go through queue_, so callers hear back when PollInput
 * next runs it, not inside their own call. A non-empty dismissed_ marks a question as open.
 */
#include "platform/services/DesktopConsent.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"

namespace ic {

// Holds only a reference, so the service must outlive the forms it hands out.
class DesktopConsent::QuestionForm final : public IConsent::Form {
public:
    explicit QuestionForm(DesktopConsent& owner) : owner_(owner) {}
    void Show(std::function<void(std::optional<std::string> error)> dismissed) override {
        owner_.Ask(std::move(dismissed));
    }

private:
    DesktopConsent& owner_;
};

DesktopConsent::DesktopConsent(std::filesystem::path dataDir) : file_(std::move(dataDir) / "consent.json") {
    std::ifstream in(file_);
    // With no file both flags stay false, and the question is still to be asked.
    if (!in) return;
    try {
        const nlohmann::json saved = nlohmann::json::parse(in);
        // A missing key or a value that is not a boolean throws just as malformed JSON does.
        // answered_ is set last, so a failure here leaves the question unanswered.
        agreed_ = saved.at("agreed").get<bool>();
        answered_ = true;
    } catch (const nlohmann::json::exception&) {
        Log::Warning("The saved ad consent could not be read; the game asks again");
    }
}

void DesktopConsent::RequestInfoUpdate(const Request& /*request*/, ErrorCallback done) {
    queue_.Post([done = std::move(done)] { done(std::nullopt); });
}

void DesktopConsent::LoadForm(FormCallback done) {
    queue_.Post([this, done = std::move(done)] { done(std::make_shared<QuestionForm>(*this), std::nullopt); });
}

void DesktopConsent::Ask(std::function<void(std::optional<std::string> error)> dismissed) {
    // Once answered, or while another question is open, the caller is simply told the form was
    // dismissed; a second panel would overwrite the first one's callback.
    if (answered_ || dismissed_) {
        queue_.Post([dismissed = std::move(dismissed)] { dismissed(std::nullopt); });
        return;
    }
    dismissed_ = std::move(dismissed);
    UiImage& card = UiBuilder::MakeModal("AdConsent", 31000, {1200.0f, 560.0f});
    SceneObject& root = card.transform().root()->sceneObject();
    // Keeps the question up across scene loads, since dismissed_ stays set until Answer runs.
    DontDestroyOnLoad(root);
    Transform& inside = card.transform();
    UiBuilder::MakeLabel(inside, "Title", "<b>Ads in Intercity</b>", 64, UiRectSpec::At({0.5f, 1.0f}, {1100, 110}, {0, -40}));
    UiBuilder::MakeLabel(inside, "Question",
                         "Intercity is free. It shows short ads for the game itself, and rewarded ones that earn "
                         "you money. May it show them? You can play either way.",
                         36, UiRectSpec::Centered({0.5f, 0.5f}, {1060, 200}, {0, 20}));
    Button& yes = UiBuilder::MakeButton(inside, "Allow", "Allow ads", UiRectSpec::Centered({0.3f, 0.0f}, {380, 90}, {0, 95}));
    yes.onClick.AddListener([this] { Answer(true); });
    Button& no = UiBuilder::MakeButton(inside, "Refuse", "No, thanks", UiRectSpec::Centered({0.7f, 0.0f}, {380, 90}, {0, 95}),
                                       Color(0.35f, 0.38f, 0.45f, 1.0f));
    no.onClick.AddListener([this] { Answer(false); });
    panel_ = &root;
}

// The choice takes effect in memory before the file is written, so it holds for this session even
// if the file cannot be opened.
void DesktopConsent::Answer(bool agreed) {
    answered_ = true;
    agreed_ = agreed;
    std::ofstream out(file_, std::ios::trunc);
    out << nlohmann::json{{"agreed", agreed}}.dump() << "\n";
    if (!out) Log::Warning("Could not keep the ad consent in " + file_.string());
    if (panel_) Destroy(panel_.get());
    panel_ = nullptr;
    // Answer is public and may run with no question open. A moved-from std::function has an
    // unspecified value, so it is cleared explicitly; asking() and Ask depend on that.
    if (dismissed_) {
        auto dismissed = std::move(dismissed_);
        dismissed_ = nullptr;
        queue_.Post([dismissed = std::move(dismissed)] { dismissed(std::nullopt); });
    }
}

}  // namespace ic
