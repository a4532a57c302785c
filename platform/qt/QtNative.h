// The Qt objects behind the layer's controls, forms and menu items. Known to the Qt backend and
// to the tests that look at Qt itself; never to the game.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "a backend's headers are the forms layer's own: the game includes only the headers in platform/"
#endif

#include "Control.h"
#include "Form.h"
#include "MenuItem.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace platform {

struct NativeControl {
    explicit NativeControl(QWidget* view) : widget(view) {}
    ~NativeControl() { delete widget; }

    QWidget* widget;
};

// The top-level window of a form. It is made anew after every close, so that the system places
// it as a new window again; the client area with its controls moves over into the new one.
class FormWindow : public QMainWindow {
public:
    explicit FormWindow(std::function<void()> closedByUser) : closedByUser_(std::move(closedByUser)) {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> closedByUser_;
};

struct NativeForm {
    std::unique_ptr<FormWindow> window;
    QWidget* client = nullptr;
    bool closed = false;  // by the user: the next Show makes the window anew
};

struct NativeMenuItem {
    QAction* action = nullptr;
    QMenu* menu = nullptr;
};

inline QWidget* widgetOf(const Control& control)
{
    return control.native().widget;
}

inline FormWindow* windowOf(const Form& form)
{
    return form.native().window.get();
}

inline QWidget* clientOf(const Form& form)
{
    return form.native().client;
}

inline QAction* actionOf(const MenuItem& item)
{
    return item.native().action;
}

} // namespace platform
