/*
 * Draws the journey as a strip of stations joined by lines and animates the way to the next one.
 * Start reads the route and builds the entries, SetCurrentStation moves the two indices, and
 * Refresh repaints from them. Update then changes just the pulse of the next station and the arrow
 * on the current line, so colours and visibility hold until the next Refresh.
 */
#include "train/JourneyRouteUI.h"

#include <cmath>

#include <glm/common.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TextPieces.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace ic {

IC_REGISTER_COMPONENT(JourneyRouteUI);

void JourneyRouteUI::Fields(FieldVisitor& f) {
    f("content", content);
    f("stationPrefab", stationPrefab);
    f("linePrefab", linePrefab);
    f("passedColor", passedColor);
    f("nextColor", nextColor);
    f("waitingColor", waitingColor);
    f("pulseSpeed", pulseSpeed);
    f("pulseScale", pulseScale);
    f("arrowSpeed", arrowSpeed);
    f("arrowStartX", arrowStartX);
    f("arrowEndX", arrowEndX);
}

void JourneyRouteUI::Start() {
    const std::string path = Prefs::GetString("Route_Path", "");
    if (path.empty()) return;
    // City names are separated by "|", so a stored "A|B|C" yields three stations and two lines.
    cities_ = SplitAndTrim(path, "|");
    BuildStrip();
    Refresh();
}

void JourneyRouteUI::BuildStrip() {
    if (!content) return;
    // Both lists point into the old entries, so they are emptied before those are destroyed.
    stations_.clear();
    lines_.clear();
    for (Transform* child : content->children()) Destroy(&child->sceneObject());
    // The entries' templates may be hidden objects of the scene rather than stored templates.
    auto make = [this](const SceneObject& prefab) {
        SceneObject* entry = Instantiate(prefab, content.get());
        entry->SetActive(true);
        return entry;
    };
    for (size_t i = 0; i < cities_.size(); ++i) {
        if (stationPrefab) {
            SceneObject* entry = make(*stationPrefab);
            StationUI station{&entry->transform(), entry->GetComponentInChildren<UiImage>(true),
                              entry->GetComponentInChildren<Text>(true)};
            if (station.text) station.text->text = cities_[i];
            stations_.push_back(station);
        }
        // No line follows the last city. With both templates set, line i therefore joins station i
        // to station i + 1, which the index comparisons in Refresh rely on.
        if (i + 1 == cities_.size() || !linePrefab) continue;
        SceneObject* entry = make(*linePrefab);
        LineUI line{&entry->transform(), entry->GetComponent<UiImage>(), nullptr};
        if (Transform* arrow = entry->transform().Find("Arrow")) {
            line.arrow = arrow->sceneObject().GetComponent<RectTransform>();
            // The arrow stays hidden until Refresh finds that its line leads to the next station.
            arrow->sceneObject().SetActive(false);
        }
        lines_.push_back(line);
    }
}

void JourneyRouteUI::SetCurrentStation(int index) {
    currentIndex_ = index;
    // An index that is no station becomes -1, which stops the pulse and the arrow.
    nextIndex_ = IsStation(index + 1) ? index + 1 : -1;
    Refresh();
}

void JourneyRouteUI::Refresh() {
    for (size_t i = 0; i < stations_.size(); ++i) {
        const StationUI& station = stations_[i];
        // Clears a pulse that was caught in mid-swing when the next station changed; Update scales
        // only the current choice.
        if (station.root) station.root->SetLocalScale(glm::vec3(1.0f));
        if (!station.circle) continue;
        const int at = static_cast<int>(i);
        // With station 1 current and 2 next, stations 0 and 1 are passed, 2 is next and 3 waits.
        station.circle->color = at <= currentIndex_ ? passedColor : at == nextIndex_ ? nextColor : waitingColor;
    }
    for (size_t i = 0; i < lines_.size(); ++i) {
        const LineUI& line = lines_[i];
        const int at = static_cast<int>(i);
        const bool leadsToNext = at == currentIndex_ && nextIndex_ >= 0;
        if (line.image) line.image->color = at < currentIndex_ ? passedColor : leadsToNext ? nextColor : waitingColor;
        if (!line.arrow) continue;
        line.arrow->sceneObject().SetActive(leadsToNext);
        if (leadsToNext) line.arrow->SetAnchoredPosition({arrowStartX, line.arrow->anchoredPosition().y});
    }
}

void JourneyRouteUI::Update() {
    const double t = Time::time();
    if (IsStation(nextIndex_) && stations_[static_cast<size_t>(nextIndex_)].root) {
        // Shifts the sine from -1..1 to 0..1, so a pulseScale of 1.2 swings the station between
        // its normal size and 1.2 times that.
        const float wave = glm::clamp((std::sin(static_cast<float>(t) * pulseSpeed) + 1.0f) / 2.0f, 0.0f, 1.0f);
        stations_[static_cast<size_t>(nextIndex_)].root->SetLocalScale(glm::vec3(1.0f + (pulseScale - 1.0f) * wave));
    }
    // Before the first station there can be a next station to pulse but no line for an arrow.
    const bool onALine = currentIndex_ >= 0 && currentIndex_ < static_cast<int>(lines_.size());
    if (nextIndex_ < 0 || !onALine) return;
    RectTransform* arrow = lines_[static_cast<size_t>(currentIndex_)].arrow.get();
    if (!arrow) return;
    // Worked out in double so the fraction stays fine after a long run. At time 10.25 with speed
    // 2, runs is 20.5 and p is 0.5, halfway along; on reaching the end the arrow jumps back to the
    // start.
    const double runs = t * static_cast<double>(arrowSpeed);
    const float p = static_cast<float>(runs - std::floor(runs));
    arrow->SetAnchoredPosition({arrowStartX + (arrowEndX - arrowStartX) * p, arrow->anchoredPosition().y});
}

}  // namespace ic
