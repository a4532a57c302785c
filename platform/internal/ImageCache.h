// The composed images of cells and lamps, each made once and shared by every control that shows
// it: a reel shows its four pictures in turn, and the nine cells of one size show the same four.
// Used by the backends only.
#pragma once

#ifndef ROTAMO_FORMS_LAYER
#error "platform/internal/ is the forms layer's own: the game includes only the headers in platform/"
#endif

#include "CellPainting.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace platform {

// Look: what an image is made from, ordered, with sameFamily(a, b) true where a control that
// shows a may come back to b (CellLook, LampLook). Kept: what the backend keeps of an image (its
// pixels, or the key the page keeps them under).
//
// An image is kept while a control that has shown it may come back to it: until the control asks
// for a look of another family (another size, background or frame) or goes.
template <typename Look, typename Kept>
class ImageCache {
public:
    // Told of each kept image as it goes, before it is destroyed.
    explicit ImageCache(std::function<void(Kept&)> forgotten = {}) : forgotten_(std::move(forgotten)) {}
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The image of the look for the control, made by make() the first time any control asks for it.
    // The reference holds until the control asks for another family or is forgotten.
    template <typename Make>
    Kept& image(const void* control, const Look& look, Make&& make)
    {
        std::vector<Look>& shown = shownBy_[control];
        if (!shown.empty() && !sameFamily(shown.front(), look))
            release(shown);
        auto found = images_.find(look);
        if (found == images_.end())
            found = images_.emplace(look, Held{make(), 0}).first;
        if (std::find(shown.begin(), shown.end(), look) == shown.end()) {
            shown.push_back(look);
            ++found->second.controls;
        }
        return found->second.kept;
    }

    // The control goes: the images that no other control may come back to go with it.
    void forget(const void* control)
    {
        const auto found = shownBy_.find(control);
        if (found == shownBy_.end())
            return;
        release(found->second);
        shownBy_.erase(found);
    }

    std::size_t size() const { return images_.size(); }

private:
    struct Held {
        Kept kept;
        int controls;
    };

    void release(std::vector<Look>& shown)
    {
        for (const Look& look : shown) {
            const auto held = images_.find(look);
            if (--held->second.controls > 0)
                continue;
            if (forgotten_)
                forgotten_(held->second.kept);
            images_.erase(held);
        }
        shown.clear();
    }

    std::function<void(Kept&)> forgotten_;
    std::map<Look, Held> images_;
    std::map<const void*, std::vector<Look>> shownBy_;
};

} // namespace platform
