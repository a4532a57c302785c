// What every visible control shares: a place on its form, visibility and an accessible name.
#pragma once

#include "Units.h"

#include <memory>
#include <string>

namespace platform {

// The toolkit's own object behind a control. Each backend defines it; the game never looks inside.
struct NativeControl;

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

    void setAccessibleName(const std::string& name);
    // What the control is for, read after its name.
    void setAccessibleDescription(const std::string& description);

    // For the backend and for the backend's own tests.
    NativeControl& native() const { return *native_; }

protected:
    explicit Control(std::unique_ptr<NativeControl> native);

private:
    std::unique_ptr<NativeControl> native_;
};

} // namespace platform
