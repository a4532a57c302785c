#include "RepaintCounter.h"

#include <QPaintEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace bench {
namespace {

// The class's own name: the game's painted controls carry no meta-object of their own.
std::string kindOf(const QObject* object)
{
    const char* mangled = typeid(*object).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? std::string(name.get()) : std::string(mangled);
}

long long areaOf(const QRegion& region)
{
    long long area = 0;
    for (const QRect& rect : region)
        area += (long long)rect.width() * rect.height();
    return area;
}

} // namespace

RepaintCounter::RepaintCounter(QWidget* client) : QObject(client), client_(client)
{
    client->installEventFilter(this);
    for (QWidget* child : client->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool RepaintCounter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        const std::string kind = watched == client_ ? "client area" : kindOf(watched);
        Tally& tally = tallies_[kind];
        ++tally.paints;
        tally.pixels += areaOf(static_cast<QPaintEvent*>(event)->region());
    }
    return QObject::eventFilter(watched, event);
}

RepaintCounter::Tally RepaintCounter::total() const
{
    Tally sum;
    for (const auto& [kind, tally] : tallies_) {
        sum.paints += tally.paints;
        sum.pixels += tally.pixels;
    }
    return sum;
}

void RepaintCounter::print(double ticks) const
{
    const double perTick = ticks > 0 ? 1.0 / ticks : 0.0;
    for (const auto& [kind, tally] : tallies_)
        std::printf("    %-24s %8ld paints  %6.2f paints/tick  %9.0f px/tick\n", kind.c_str(), tally.paints,
                    double(tally.paints) * perTick, double(tally.pixels) * perTick);
    const Tally sum = total();
    std::printf("    %-24s %8ld paints  %6.2f paints/tick  %9.0f px/tick\n", "all", sum.paints,
                double(sum.paints) * perTick, double(sum.pixels) * perTick);
}

} // namespace bench
