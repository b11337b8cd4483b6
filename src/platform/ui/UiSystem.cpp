/*
 * Turns the live canvases and the registered debug callbacks into one draw list, and passes input
 * to the event system in use. PollInput lays the canvases out before handing over pointers, so
 * hits are tested against current rectangles; Render lays them out again to pick up what changed
 * since. Render also runs the debug callbacks before building, because the build may go over the
 * same recorded operations several times. Canvases and event systems are held by Ref and tested
 * before use.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DebugGui.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/MeshModifier.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextGenerator.h"
#include "platform/ui/UiDrawListWriter.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiWalker.h"
#include "platform/ui/Utf8.h"

namespace ic {

namespace {

// A new glyph may grow the atlas and move the ones placed before it; the list
// is then built again, which settles at once in practice.
constexpr int kMaxBuildPasses = 3;
constexpr float kGuiPadding = 4.0f;

std::shared_ptr<Texture> LoadUncached(std::string_view name) {
    std::shared_ptr<const Image> image = Resources::LoadImage(name);
    if (!image) {
        Log::Warning("[UI] No picture \"" + std::string(name) + "\" in the resource store.");
        return nullptr;
    }
    std::shared_ptr<Texture> texture = Texture::FromImage(*image, false, std::string(name));
    // Clamping keeps filtering at one edge of the picture from blending in texels of the opposite
    // edge.
    texture->SetWrap(WrapMode::Clamp);
    return texture;
}

}  // namespace

UiSystem::UiSystem() = default;

UiSystem::~UiSystem() = default;

std::shared_ptr<Texture> UiSystem::LoadTexture(std::string_view resourceName) {
    UiSystem* ui = FindSystem<UiSystem>();
    return ui ? ui->CachedTexture(resourceName) : LoadUncached(resourceName);
}

std::shared_ptr<Texture> UiSystem::CachedTexture(std::string_view name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    // A failed load is stored as null too, so a missing picture is searched for and warned about
    // once, not at each request.
    return textures_.emplace(std::string(name), LoadUncached(name)).first->second;
}

Fonts& UiSystem::fonts() {
    if (!fonts_) fonts_ = std::make_unique<Fonts>();
    return *fonts_;
}

void UiSystem::AddGui(Component& owner, GuiCallback callback) { gui_.push_back({&owner, std::move(callback)}); }

void UiSystem::AddCanvas(Canvas& canvas) {
    // Refs to destroyed canvases are swept out here. A canvas already listed keeps its place,
    // which settles ties in SortedCanvases.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.emplace_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&canvas](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

void UiSystem::AddEventSystem(EventSystem& events) {
    // Removing first moves an event system that is added again to the back, where eventSystem()
    // looks first.
    RemoveEventSystem(events);
    eventSystems_.emplace_back(&events);
}

void UiSystem::RemoveEventSystem(EventSystem& events) {
    std::erase_if(eventSystems_, [&events](const Ref<EventSystem>& e) { return !e || e.get() == &events; });
}

EventSystem* UiSystem::eventSystem() const {
    // With A added before B, B is returned while it is on; once B is disabled or destroyed, A
    // takes over again.
    for (auto it = eventSystems_.rbegin(); it != eventSystems_.rend(); ++it) {
        if (*it && (*it)->isActiveAndEnabled()) return it->get();
    }
    return nullptr;
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> sorted;
    for (const Ref<Canvas>& c : canvases_) {
        // Nested canvases are left out because the walk from their root already reaches them;
        // listed here, they would be drawn twice.
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) sorted.push_back(c.get());
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return sorted;
}

void UiSystem::PollInput() {
    const glm::ivec2 size = Input::screenSize();
    // An empty size is ignored, so the last usable one stays in force.
    if (size.x > 0 && size.y > 0) screenSize_ = size;
    touches_ = Input::touches();
    // A debug button needs where its press began, kept until the finger is gone.
    std::erase_if(guiPresses_, [this](const auto& press) {
        return std::none_of(touches_.begin(), touches_.end(),
                            [&press](const Touch& t) { return t.fingerId == press.first; });
    });
    for (const Touch& t : touches_) {
        // Assignment lets a finger id that is used again replace its earlier starting point.
        if (t.phase == TouchPhase::Began) guiPresses_[t.fingerId] = t.position;
    }
    RunLayout();
    const NavigationRequest navigation = navigation_.Read(Time::unscaledTime());
    if (EventSystem* events = eventSystem()) {
        events->ProcessPointers(touches_);
        // Hover follows the mouse only while there are no touches; scrolling is passed on either
        // way.
        if (touches_.empty()) events->ProcessHover(Input::mousePosition());
        events->ProcessScroll(Input::mousePosition(), Input::mouseScrollDelta());
        events->Navigate(navigation);
    }
}

void UiSystem::Render() {
    guiFrame_.reset(new DebugGui(screenSize_, touches_, guiPresses_));
    std::erase_if(gui_, [](const GuiEntry& e) { return !e.owner; });
    // The loop runs over a copy because a callback may call AddGui, which could reallocate gui_.
    // An entry added that way first runs at the next Render.
    const std::vector<GuiEntry> entries = gui_;
    for (const GuiEntry& e : entries) {
        // Looked up again for each entry, since an earlier callback may have destroyed or disabled
        // this owner.
        Component* owner = e.owner.get();
        if (owner && owner->isActiveAndEnabled()) Guarded(*owner, "OnGui", [&] { e.callback(*guiFrame_); });
    }
    RunLayout();
    BuildDrawList();
}

void UiSystem::RunLayout() {
    for (Canvas* canvas : SortedCanvases()) ui_layout::Run(canvas->rectTransform());
}

void UiSystem::BuildDrawList() {
    GlyphAtlas& atlas = fonts().atlas();
    for (int pass = 0; pass < kMaxBuildPasses; ++pass) {
        // If a pass starts at generation 4 and ends at 5, its glyph coordinates may be stale and
        // the list is rebuilt; a pass that starts and ends at 5 stops the loop.
        const uint64_t generation = atlas.generation();
        drawList_.Clear();
        DrawCanvases();
        DrawGui();
        if (atlas.generation() == generation) break;
    }
    atlas.Flush();
}

void UiSystem::DrawCanvases() {
    UiDrawListWriter writer(drawList_);
    for (Canvas* canvas : SortedCanvases()) {
        const UiMeshContext context{this, canvas->scaleFactor()};
        WalkCanvas(*canvas, [&](Graphic& g, const UiWalkState& state) {
            // These tests come before PopulateMesh, so a graphic that would not show costs no
            // mesh.
            if (!state.drawn || state.group.alpha <= 0.0f || g.drawColor().a <= 0.0f) return;
            if (state.clip && !g.rectTransform().ScreenRect().Overlaps(*state.clip)) return;
            UiMesh mesh;
            Guarded(g, "PopulateMesh", [&] {
                g.PopulateMesh(mesh, context);
                // Modifiers run in component order, each working on the mesh the previous one
                // left.
                for (const auto& c : g.sceneObject().components()) {
                    auto* modifier = dynamic_cast<IMeshModifier*>(c.get());
                    if (modifier && c->enabled()) modifier->ModifyMesh(mesh);
                }
            });
            writer.Add(mesh, g.transform().localToWorldMatrix(), state.group.alpha, state.clip, state.shape);
        });
    }
}

void UiSystem::DrawGui() {
    // BuildDrawList can be called before the first Render, when there is no frame yet.
    if (!guiFrame_ || guiFrame_->ops().empty()) return;
    UiDrawListWriter writer(drawList_);
    FontFace* regular = fonts().Face("", false);
    FontFace* bold = fonts().Face("", true);
    for (const DebugGui::Op& op : guiFrame_->ops()) {
        UiMesh mesh;
        // The fill goes in before the text so that the text lies over it.
        if (op.fill.a > 0.0f) mesh.PartFor(nullptr, false).AddQuad(op.rect, {0.0f, 0.0f, 1.0f, 1.0f}, op.fill);
        if (!op.text.empty() && regular) {
            TextStyle style;
            style.regular = op.style.bold && bold ? bold : regular;
            style.bold = bold;
            style.fontSize = static_cast<float>(op.style.fontSize);
            style.alignment = op.style.alignment;
            style.wrap = op.style.wordWrap;
            style.colour = op.style.textColor;
            // A rectangle 100 wide at x 10 leaves a text box 92 wide at x 14.
            const UiRect inner{op.rect.x + kGuiPadding, op.rect.y + kGuiPadding, op.rect.width - 2.0f * kGuiPadding,
                               op.rect.height - 2.0f * kGuiPadding};
            const TextLayout layout = LayoutText(ParseRichText(utf8::Decode(op.text), true), style, inner);
            EmitText(layout, style.fontSize, 1.0f, fonts().atlas(), mesh);
        }
        // The identity matrix keeps the operation's rectangle as it stands; no canvas scale, group
        // alpha or clip applies.
        writer.Add(mesh, glm::mat4(1.0f), 1.0f, std::nullopt);
    }
}

}  // namespace ic
