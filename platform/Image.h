// An image control: shows a shared picture stretched inside an optional single-line frame.
#pragma once

#include "Control.h"

#include <memory>

namespace platform {

class Form;
class Picture;

class Image : public Control {
public:
    Image(Form& form);  // implicit, so that a form can fill an array of them
    ~Image() override;

    // The picture is shared, never copied; null shows nothing.
    const Picture* picture() const { return picture_; }
    void setPicture(const Picture* picture);

    // Loads one of the program's embedded pictures ("bear.gif"), owned and shown by this image.
    void loadPicture(const std::string& resourceName, const std::string& description);

    void setFramed(bool framed);

    // Screen readers hear "<prefix><what the picture shows>". A new picture is not told to them
    // as it shows, which on a turning reel would be many times a second: they hear of it when
    // told here, as the reel stops. Asked, the desktop's read the picture of the moment; the page's
    // name stays that of the last stop while the reel turns, since the browser tells every change.
    void setAccessiblePrefix(const std::string& prefix);
    void tellNewName();

private:
    // The backend's: shows the new picture_, which differs from the one shown, and names it anew.
    void showPicture();

    const Picture* picture_ = nullptr;
    std::unique_ptr<Picture> owned_;
};

} // namespace platform
