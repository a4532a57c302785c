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

void Form::placeClientOnScreen(int leftTwips, int topTwips)
{
    clientScreenPlace_ = TwipsPoint{leftTwips, topTwips};
}

void Form::setCloseHandler(Handler handler)
{
    closeHandler_ = std::move(handler);
}

} // namespace platform
