// What every visible control shares: a place on its form, visibility and an accessible name.
#pragma once

#include "Units.h"

#include <string>

class QWidget;

namespace platform {

class Form;

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    void place(const TwipsRect& twips);

    bool Visible() const;
    void setVisible(bool visible);

    // Brings the control in front of its siblings; the layout calls this back to front.
    void bringToFront();

    std::string accessibleName() const;
    void setAccessibleName(const std::string& name);
    // What the control is for, read after its name.
    void setAccessibleDescription(const std::string& description);

    // The Qt widget behind the control, for the layer itself and for tests.
    QWidget* widget() const { return widget_; }

protected:
    explicit Control(QWidget* widget);

private:
    QWidget* widget_;
};

} // namespace platform
