#pragma once

#include "ui/ui_customlist.h"
#include "widgets/panel.h"

namespace velmora {

/// A help panel about the sporeling: a scrolling list of pictures and texts over everything in its parent.
class ManualPanel : public Panel {
public:
    struct Row {
        std::string icon;      ///< A frame of the item sheet.
        std::string tileIcon;  ///< A frame set on the icon's corner; empty for none.
        std::string caption;   ///< Empty for none.
        std::string text;
        double fontSize = 12;
    };

protected:
    ManualPanel(Display& display, Widgets& widgets);

    void fill(const std::vector<Row>& rows);
    void setTitle(const std::string& title) { label("lblTitle").setText(title); }

private:
    TuiObject* makeRow(ListView& list, const Row& row);
};

/// Tells what each of the nine stats does.
class PropertiesManual final : public ManualPanel {
public:
    PropertiesManual(Display& display, Widgets& widgets);
};

/// Lists the stored sporeling's skills, with the numbers that its stats give them.
class SkillManual final : public ManualPanel {
public:
    SkillManual(Display& display, Widgets& widgets, const TaughtSkills& skills);

private:
    Row rowOf(const SkillDefinition& skill, const Stats& stats) const;
};

/// Each manual opens once at a time: these are empty while it is closed.
struct ManualFlags {
    Handle<PropertiesManual> properties;
    Handle<SkillManual> skills;
};

/// Open a manual above everything in `parent`; false, opening nothing, while it is open already.
bool showPropertiesManual(Widgets& widgets, Group& parent, ManualFlags& shown);
bool showSkillManual(Widgets& widgets, Group& parent, ManualFlags& shown, const TaughtSkills& skills);

}  // namespace velmora
