#pragma once

#include "ui/mgr_popup.h"
#include "ui/ui_text.h"

namespace velmora {

/// What the text-input dialog is opened with. The callbacks run once it has gone.
struct InputDialogParams {
    std::string title;
    std::string msg;
    std::function<void(const std::string&)> onOk;
    std::function<void()> onCancle;
};

/// Asks the player for one line of text: `mgr_popup.newDlgScene<InputDialog>(core, mgr_popup, params)`.
class InputDialog : public DialogScene {
public:
    InputDialog(Display& display, Core& core, PopupManager& mgr_popup, InputDialogParams params)
        : DialogScene(display), core(core), mgr_popup(mgr_popup), params(std::move(params)) {}

    Handle<ui_text::InputText> inputText;

    /// Removes the text field and its keyboard.
    void clearRes();

protected:
    void create() override;
    void afterExit() override;

private:
    Group& addPanel();
    void addButton(Group& panel, const std::string& buttonId, std::string label, double centreX);
    void close(const std::string& buttonId);

    Core& core;
    PopupManager& mgr_popup;
    InputDialogParams params;
    std::string strInputText;
    std::string exitByButtonName;
};

}  // namespace velmora
