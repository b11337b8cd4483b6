#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/NavigationInput.h"

namespace ic {

class Canvas;
class Component;
class DebugGui;
class EventSystem;
class Fonts;
class Texture;

// The UI's part of the frame loop. In PollInput (after the input hub has its
// frame) it lays the canvases out and hands the pointers and the navigation
// keys to the event system, so every Update sees this frame's clicks. In Render it fills one draw list:
// the canvases in sorting order, then the debug GUI on top. Add it before the
// renderer so the renderer draws this frame's list.
class UiSystem final : public EngineSystem {
public:
    // The window size used until the input hub reports one.
    static constexpr glm::ivec2 kDefaultScreenSize{1280, 720};

    UiSystem();
    ~UiSystem() override;

    // A picture of the resource store as a texture, shared while the UI system
    // runs (loaded afresh each time without one); none, with a warning, when missing.
    static std::shared_ptr<Texture> LoadTexture(std::string_view resourceName);

    void PollInput() override;
    void Render() override;

    // What the renderer draws over the 3D picture this frame.
    const UiDrawList& drawList() const { return drawList_; }

    glm::ivec2 screenSize() const { return screenSize_; }
    // Tests without a window set it; PollInput takes the input hub's.
    void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }

    // An immediate-mode callback, run every frame while its owner is active and
    // enabled, dropped once the owner is destroyed.
    using GuiCallback = std::function<void(DebugGui&)>;
    void AddGui(Component& owner, GuiCallback callback);

    Fonts& fonts();

    // Kept by the components as they are enabled and disabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddEventSystem(EventSystem& events);
    void RemoveEventSystem(EventSystem& events);
    // Root canvases that are on, lowest sorting order first (ties in the order enabled).
    std::vector<Canvas*> SortedCanvases() const;
    // The most recently enabled event system.
    EventSystem* eventSystem() const;

    // Layout groups and size fitters of every canvas, parents first.
    void RunLayout();
    // Fills the draw list from the canvases and the debug GUI calls of this frame.
    void BuildDrawList();

private:
    struct GuiEntry {
        Ref<Component> owner;
        GuiCallback callback;
    };

    std::shared_ptr<Texture> CachedTexture(std::string_view name);
    void DrawCanvases();
    void DrawGui();

    glm::ivec2 screenSize_ = kDefaultScreenSize;
    std::unique_ptr<Fonts> fonts_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<EventSystem>> eventSystems_;
    std::vector<GuiEntry> gui_;
    std::unique_ptr<DebugGui> guiFrame_;
    std::vector<Touch> touches_;
    // Kept here rather than in an event system: a held key keeps its repeat
    // pace when a panel with an event system of its own opens.
    NavigationInput navigation_;
    std::map<int, glm::vec2> guiPresses_;
    UiDrawList drawList_;
};

}  // namespace ic
