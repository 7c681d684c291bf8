// Linked into the start-up benchmarks only: when KORVELIN_FIRST_FRAME_FD names a pipe, the
// moment the first frame of the program's windows has been painted and handed to the window
// system is written there (CLOCK_MONOTONIC nanoseconds) and the program ends at once, so that
// its peak memory is the one of start-up.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

void reportAndEnd(int fd) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t moment = static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
    const bool written = write(fd, &moment, sizeof moment) == static_cast<ssize_t>(sizeof moment);
    _exit(written ? 0 : 1);
}

// Paint events of one update are sent together, and the painted window is flushed to the
// window system right after them; a zero timer fires once that is done.
class FirstFrameWatch : public QObject {
  public:
    explicit FirstFrameWatch(int fd) : QObject(QCoreApplication::instance()), fd_(fd) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen_ = true;
            const int fd = fd_;
            QTimer::singleShot(0, [fd] { reportAndEnd(fd); });
        }
        return false;
    }

  private:
    int fd_;
    bool seen_ = false;
};

void watchForTheFirstFrame() {
    const char* fd = std::getenv("KORVELIN_FIRST_FRAME_FD");
    if (fd == nullptr) {
        return;
    }
    QCoreApplication::instance()->installEventFilter(new FirstFrameWatch(std::atoi(fd)));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheFirstFrame)
