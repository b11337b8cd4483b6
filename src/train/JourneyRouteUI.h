#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace ic {

class RectTransform;
class Text;
class UiImage;

// The trip as a strip of station dots joined by lines: passed, next and waiting
// stations in their colours, the next one pulsing and an arrow running along the
// line towards it. The delivery job says which station was reached.
class JourneyRouteUI : public Component {
    IC_COMPONENT(JourneyRouteUI)
public:
    struct StationUI {
        Ref<Transform> root;
        Ref<UiImage> circle;
        Ref<Text> text;
    };
    struct LineUI {
        Ref<Transform> root;
        Ref<UiImage> image;
        Ref<RectTransform> arrow;
    };

    Ref<Transform> content;
    Ref<SceneObject> stationPrefab;
    Ref<SceneObject> linePrefab;
    Color passedColor{0.0f, 1.0f, 0.0f, 1.0f};
    Color nextColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    Color waitingColor{1.0f, 1.0f, 1.0f, 1.0f};
    float pulseSpeed = 3.0f;
    float pulseScale = 1.25f;
    float arrowSpeed = 1.5f;
    float arrowStartX = -40.0f;
    float arrowEndX = 40.0f;

    void Fields(FieldVisitor& f) override;
    void Start() override;
    void Update() override;

    // position counts from 0 at the departure along the route.
    void SetCurrentStation(int index);

    const std::vector<std::string>& cities() const { return cities_; }
    int currentIndex() const { return currentIndex_; }
    int nextIndex() const { return nextIndex_; }
    const std::vector<StationUI>& stations() const { return stations_; }
    const std::vector<LineUI>& lines() const { return lines_; }

private:
    void BuildStrip();
    void Refresh();
    bool IsStation(int index) const { return index >= 0 && index < static_cast<int>(stations_.size()); }

    std::vector<std::string> cities_;
    int currentIndex_ = 0;
    int nextIndex_ = 1;
    std::vector<StationUI> stations_;
    std::vector<LineUI> lines_;
};

}  // namespace ic
