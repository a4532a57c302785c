// A plain QMainWindow with the game's client size, five push buttons and six labels at the game's
// pixel places in the game's fonts: what any Qt window of this kind costs to start.
#pragma once

#include <QMainWindow>

namespace bench {

class BareWindow {
public:
    BareWindow();
    void show();
    QWidget* window() { return &window_; }

private:
    void addButtons(QWidget* client);
    void addLabels(QWidget* client);

    QMainWindow window_;
};

} // namespace bench
