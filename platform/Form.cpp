#include "Form.h"

namespace platform {

void Form::Show()
{
    if (!loaded_) {
        loaded_ = true;
        raiseEvent([this] { Load(); });
    }
    showWindow();
}

void Form::setCloseHandler(Handler handler)
{
    closeHandler_ = std::move(handler);
}

} // namespace platform
