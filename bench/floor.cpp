// A bare Qt 6 analog clock: a frameless 96 x 96 window, antialiased face and three hands,
// repainted every 500 ms. What any Qt clock of that size costs at the least; scripts/bench
// measures the program against it.
#include <QApplication>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace {

class FloorClock : public QWidget
{
public:
    FloorClock() : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setWindowTitle(QStringLiteral("floor"));
        setFixedSize(96, 96);
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        timer->start(500);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::black);
        p.translate(48, 48);
        p.setPen(QPen(Qt::white, 2));
        p.drawEllipse(QPointF(0, 0), 45, 45);
        const QTime now = QTime::currentTime();
        const auto hand = [&p](qreal degrees, qreal length, qreal width) {
            p.save();
            p.rotate(degrees);
            p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(0, 0), QPointF(0, -length));
            p.restore();
        };
        hand(30.0 * (now.hour() % 12) + now.minute() / 2.0, 24, 3);
        hand(6.0 * now.minute(), 34, 2);
        hand(6.0 * now.second(), 40, 1);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    FloorClock clock;
    clock.show();
    return app.exec();
}
