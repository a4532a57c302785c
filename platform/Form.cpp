#include "Form.h"

#include "CommandButton.h"

#include <algorithm>

namespace platform {
namespace {

AnnouncementListener announcementListener;

} // namespace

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

void Form::announce(const std::string& words)
{
    if (announcementListener)
        announcementListener(*this, words);
    tellScreenReader(words);
}

void setAnnouncementListener(AnnouncementListener listener)
{
    announcementListener = std::move(listener);
}

void Form::setFocusRing(std::initializer_list<CommandButton*> ring, CommandButton* otherwise)
{
    focusRing_.assign(ring.begin(), ring.end());
    focusAfterRing_ = otherwise;
}

CommandButton* Form::focusHeir(const CommandButton& disabled) const
{
    const auto found = std::find(focusRing_.begin(), focusRing_.end(), &disabled);
    if (found == focusRing_.end())
        return nullptr;
    const std::size_t count = focusRing_.size();
    const std::size_t start = std::size_t(found - focusRing_.begin());
    for (std::size_t step = 1; step < count; ++step) {
        CommandButton* next = focusRing_[(start + step) % count];
        if (next->Enabled())
            return next;
    }
    return focusAfterRing_ && focusAfterRing_->Enabled() ? focusAfterRing_ : nullptr;
}

} // namespace platform
