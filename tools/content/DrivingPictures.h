#pragma once

#include <glm/vec2.hpp>

namespace ic::author {

struct AuthoringContext;

// The driving screen's pictures, drawn here: resources/UI/Driving/*.png
// (the steering wheel, arrows, pedals, handbrake sign, gauge faces and needle).
class DrivingPictures {
public:
    // The marks of a gauge face, placed where the speedometer turns its needle.
    struct GaugeScale {
        float zeroAngle;  // needle Euler z at 0
        float fullAngle;  // and at fullScale
        float fullScale;
        float lastMark;  // the marks stop before the sweep comes round to the start
        float majorStep;
        float minorStep;
        float redFrom;  // marks from here on are red

        // Where the needle points at this reading, from the centre, y up.
        glm::vec2 Direction(float value) const;
    };
    static GaugeScale RevScale();
    static GaugeScale SpeedScale();

    static bool Build(AuthoringContext& context);
};

}  // namespace ic::author
