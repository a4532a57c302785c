// Counts the paint events of a window's client area and of every control in it, by kind of widget.
#pragma once

#include <QObject>
#include <map>
#include <string>

class QWidget;

namespace bench {

class RepaintCounter : public QObject {
public:
    struct Tally {
        long paints = 0;
        long long pixels = 0;  // area of the painted regions
    };

    // Watches the client itself and every widget inside it at the time of the call.
    explicit RepaintCounter(QWidget* client);

    void reset() { tallies_.clear(); }
    Tally total() const;

    // One line per kind of widget: paints and painted pixels per tick.
    void print(double ticks) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* client_;
    std::map<std::string, Tally> tallies_;
};

} // namespace bench
