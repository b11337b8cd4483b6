#pragma once

#include <string>
#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace ic {

class RectTransform;
class SceneObject;
class Text;

// A button that shows the chosen option and, when clicked, opens a list of
// all options built from `listTemplate`: an inactive object holding one item
// (a Toggle with the label `itemText` under it). Choosing an item, or touching
// anywhere outside the list, closes it. A submit opens the list with the
// chosen item selected; a cancel closes it.
class Dropdown : public Selectable, public IPointerClickHandler {
    IC_COMPONENT(Dropdown)
public:
    struct OptionData {
        std::string text;
        void Fields(FieldVisitor& f);
    };

    Ref<RectTransform> listTemplate;
    Ref<Text> captionText;
    Ref<Text> itemText;
    std::vector<OptionData> options;
    UiEvent<int> onValueChanged;

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit() override;
    bool OnCancel() override;

    int value() const { return value_; }
    // Clamped to the options; listeners hear of a change.
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    // Writes the chosen option's text into the caption.
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    void Show();
    void Hide();
    bool isExpanded() const { return static_cast<bool>(list_); }

private:
    void Set(int v, bool notify);

    int value_ = 0;
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
};

}  // namespace ic
