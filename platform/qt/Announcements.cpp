// The game's words for a screen reader. Qt 6.4 has no announcement of its own, and Orca 43 says
// nothing of a label's new text; what it does speak as it shows is an object in the role of a
// notification (docs/accessibility.md). Each form keeps a few such objects, hidden, and shows one
// with the words as its name: the reader asks for the name when it comes to the event, so each
// object keeps its words until the others have been used in turn.
#include "Form.h"

#include "QtNative.h"
#include "QtSupport.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t NoticeCount = 16;

// Draws nothing and takes no input: it is there for the screen reader alone.
class NoticeView : public QWidget {
public:
    explicit NoticeView(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        hide();
    }
};

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(NoticeView* view) : QAccessibleWidget(view, QAccessible::Notification) {}
};

QAccessibleInterface* accessibleForNotice(const QString&, QObject* object)
{
    if (auto* notice = dynamic_cast<NoticeView*>(object))
        return new NoticeAccessible(notice);
    return nullptr;
}

} // namespace

// Words told while the window is not the active one wait until it is, and are told once the
// reader has heard the window and its focus: after the window has become the active one and the
// focus has come to one of its controls, whichever the system does last.
class Announcer : public QObject {
public:
    explicit Announcer(QWidget* client) : QObject(client), client_(client)
    {
        static const bool factoryInstalled = (QAccessible::installFactory(accessibleForNotice), true);
        Q_UNUSED(factoryInstalled);
        connect(qApp, &QApplication::focusChanged, this, &Announcer::tellSoon);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &Announcer::tellSoon);
    }

    void tell(const QString& words)
    {
        waiting_.push_back(words);
        tellWaiting();
    }

private:
    void tellSoon()
    {
        if (!waiting_.empty())
            QTimer::singleShot(0, this, [this] { tellWaiting(); });
    }

    void tellWaiting()
    {
        if (!client_->isActiveWindow())
            return;
        while (!waiting_.empty()) {
            show(waiting_.front());
            waiting_.pop_front();
        }
    }

    void show(const QString& words)
    {
        if (notices_.size() < NoticeCount)
            notices_.push_back(new NoticeView(client_));
        QWidget* notice = notices_[next_];
        next_ = (next_ + 1) % NoticeCount;
        notice->setAccessibleName(words);
        notice->show();
        notice->hide();
    }

    QWidget* client_;
    std::vector<QWidget*> notices_;
    std::size_t next_ = 0;
    std::deque<QString> waiting_;
};

void Form::tellScreenReader(const std::string& words)
{
    if (!native_->announcer)
        native_->announcer = new Announcer(native_->client);  // the client area's, and goes with it
    native_->announcer->tell(toQt(words));
}

} // namespace platform
