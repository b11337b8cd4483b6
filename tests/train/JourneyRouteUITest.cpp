/*
 * Tests the journey strip, which reads a route of city names from Prefs and fills a content object
 * with dots and lines. Strip builds the canvas, the templates and the component, then runs one
 * frame so the entries exist. The tests move the current station and read the result as short
 * letter strings, with exact formulas for the pulse and the arrow.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"
#include "support/EngineFixture.h"
#include "train/JourneyRouteUI.h"

namespace ic::test {
namespace {

class JourneyStrip : public EngineFixture {
protected:
    // A strip on a canvas with hidden entry templates: a dot with a name, a line with an arrow.
    JourneyRouteUI* Strip(const std::string& path, bool withLines = true) {
        Prefs::SetString("Route_Path", path);
        Transform& canvas = UiBuilder::MakeCanvas("Canvas").transform();
        SceneObject* holder = SceneObject::Create("Journey", &canvas);
        // Kept inactive while its fields are filled, so the component does not start before the
        // saved route, the content and the templates are in place.
        holder->SetActive(false);
        auto* strip = holder->AddComponent<JourneyRouteUI>();
        content_ = &UiBuilder::MakeRect(canvas, "Content").transform();
        // Stands for an old child, to show whether a build clears the content first.
        SceneObject::Create("Leftover", content_);
        strip->content = content_;

        RectTransform& station = UiBuilder::MakeRect(canvas, "Station", UiRectSpec::At({0.5f, 0.5f}, {36, 36}));
        UiBuilder::MakePanel(station.transform(), "Dot", Color::White());
        UiBuilder::MakeLabel(station.transform(), "Name", "", 18);
        station.sceneObject().SetActive(false);
        strip->stationPrefab = &station.sceneObject();
        if (withLines) {
            UiImage& line = UiBuilder::MakePanel(canvas, "Line", Color::White(), UiRectSpec::At({0.5f, 0.5f}, {80, 6}));
            UiBuilder::MakePanel(line.transform(), "Arrow", Color::White(), UiRectSpec::At({0.5f, 0.5f}, {16, 16}, {0, 3}));
            line.sceneObject().SetActive(false);
            strip->linePrefab = &line.sceneObject();
        }
        holder->SetActive(true);
        Step();
        return strip;
    }

    // One letter per station, a space, then one per line: P passed, N next, W any other colour, ?
    // for a missing image. "PNWW NWW" is four stations and three lines.
    static std::string Colours(const JourneyRouteUI& strip, const Color& passed, const Color& next) {
        auto letter = [&](const UiImage* image) {
            if (!image) return '?';
            return image->color == passed ? 'P' : image->color == next ? 'N' : 'W';
        };
        std::string out;
        for (const auto& station : strip.stations()) out += letter(station.circle.get());
        out += ' ';
        for (const auto& line : strip.lines()) out += letter(line.image.get());
        return out;
    }
    static std::string ArrowsShown(const JourneyRouteUI& strip) {
        std::string out;
        for (const auto& line : strip.lines()) out += line.arrow && line.arrow->sceneObject().activeSelf() ? '>' : '-';
        return out;
    }

    Transform* content_ = nullptr;
};

TEST_F(JourneyStrip, BuildsADotPerCityAndALineBetweenEach) {
    JourneyRouteUI* strip = Strip("Harbourside| Millbrook |Stonebridge|Kingsford");
    ASSERT_EQ(strip->stations().size(), 4u);
    ASSERT_EQ(strip->lines().size(), 3u);
    // The saved name has spaces around it, so this also checks that names are trimmed.
    EXPECT_EQ(strip->stations()[1].text->text, "Millbrook");
    EXPECT_EQ(strip->stations()[3].text->text, "Kingsford");
    // Station, line, station... in the content, the old children going at the frame's end.
    EXPECT_EQ(content_->Find("Leftover"), nullptr);
    // Four stations and three lines make seven; a leftover child would be an eighth.
    ASSERT_EQ(content_->childCount(), 7);
    EXPECT_EQ(content_->children()[1], strip->lines()[0].root.get());
    EXPECT_TRUE(strip->stations()[0].root->sceneObject().activeSelf());
    // On the way from the departure to the first stop.
    EXPECT_EQ(Colours(*strip, strip->passedColor, strip->nextColor), "PNWW NWW");
    EXPECT_EQ(ArrowsShown(*strip), ">--");
}

TEST_F(JourneyStrip, ColoursPassedNextAndWaitingAndRunsTheArrow) {
    JourneyRouteUI* strip = Strip("A|B|C|D");
    strip->SetCurrentStation(1);
    EXPECT_EQ(strip->nextIndex(), 2);
    EXPECT_EQ(Colours(*strip, strip->passedColor, strip->nextColor), "PPNW PNW");
    EXPECT_EQ(ArrowsShown(*strip), "->-");
    // No frame has run since the change, so the arrow is still at its start.
    EXPECT_FLOAT_EQ(strip->lines()[1].arrow->anchoredPosition().x, strip->arrowStartX);

    Step(7);
    const float t = static_cast<float>(Time::time());
    // The sine is mapped from -1 .. 1 to 0 .. 1, so the next station's scale swings between 1 and
    // 1.25.
    const float wave = (std::sin(t * strip->pulseSpeed) + 1.0f) / 2.0f;
    EXPECT_NEAR(strip->stations()[2].root->localScale().x, 1.0f + 0.25f * wave, 1e-4f);
    EXPECT_FLOAT_EQ(strip->stations()[1].root->localScale().x, 1.0f);
    const float runs = t * strip->arrowSpeed;
    // Only the fraction of the runs counts, so the arrow crosses the 80 unit line from -40 to 40
    // and starts again: 2.25 runs put it at -20.
    EXPECT_NEAR(strip->lines()[1].arrow->anchoredPosition().x, -40.0f + 80.0f * (runs - std::floor(runs)), 1e-3f);
    EXPECT_FLOAT_EQ(strip->lines()[1].arrow->anchoredPosition().y, 3.0f);

    // At the last station everything is passed and nothing points on.
    strip->SetCurrentStation(3);
    EXPECT_EQ(strip->nextIndex(), -1);
    EXPECT_EQ(Colours(*strip, strip->passedColor, strip->nextColor), "PPPP PPP");
    EXPECT_EQ(ArrowsShown(*strip), "---");
    // The station that was pulsing must return to its normal size.
    for (const auto& station : strip->stations()) EXPECT_FLOAT_EQ(station.root->localScale().x, 1.0f);
}

TEST_F(JourneyStrip, NoSavedRouteNoStripAndNoLineTemplateOnlyDots) {
    EXPECT_TRUE(Strip("")->stations().empty());
    // With an empty route the content is left as it was. This must be checked before the next
    // Strip call, which points content_ at a new object.
    EXPECT_NE(content_->Find("Leftover"), nullptr);

    JourneyRouteUI* dotsOnly = Strip("A|B", false);
    EXPECT_EQ(dotsOnly->stations().size(), 2u);
    EXPECT_TRUE(dotsOnly->lines().empty());
    // Without a line template, moving on and stepping must still work out the next station.
    dotsOnly->SetCurrentStation(0);
    Step();
    EXPECT_EQ(dotsOnly->nextIndex(), 1);
}

}  // namespace
}  // namespace ic::test
